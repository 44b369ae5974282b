/*
 * Lists the smaller places of the world as an enum separate from CityType, with None as the zero
 * value.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// A number means different places in the two enums: 1 is Edirne here but Moscow in CityType.
MODELS_ENUM(VillageType,
            None, Edirne, Craiova, Galati, Chernihiv, Babruysk, Vyazma, Subotica, Miskolc, Poznan, Hannover, Dresden,
            Oderzo, Parma, Perugia, Turin, Lausanne, Winterthur, Nancy, Antwerp, Nijmegen, Dunkirk, Auxerre, Valence,
            Zaragoza, Abbeville, Dessie, Mashhad, Kassala, Rutba, Damascus, Sinop, Luxor, AbuDhabi, Lahore, Dongolo,
            Dammam, Dhalm, Hamedan, Djibouti, Herat, Kermanshah, Aswan, Ludhiana, Damghan, Tabriz, Nashville,
            Columbia, SwanRiver, Scranton, Jacksonville, Sudbury, SwiftCurrent, Buffalo, Philadelphia, Richmond,
            NewHaven, Pittsburg, Cleveland, Meridian);

}  // namespace MAVO3::Server::Domain::Models
