#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Trois and Rivieres are two members of their own.
MODELS_ENUM(CityType,
            None, Moscow, Bucharest, Belgrade, Kyiv, Prague, Budapest, Berlin, Odessa, Venice, Minsk, Warsaw, Rome,
            Florence, Milano, Brussels, Amsterdam, London, Calais, Dover, Zurich, Rotterdam, Paris, Bern, Lyon,
            Madrid, Strasbourg, Istanbul, Adana, AddisAbaba, Amman, Ankara, Ashgabat, Asmara, Baghdad, Beirut, Bolu,
            Cairo, Doha, Dubai, Islamabad, Kabul, Khartoum, KuwaitCity, Manama, Mecca, Nevsehir, Riyadh, Tehran,
            TelAviv, Sivas, Malatya, KahramanMaras, Hatay, AbuSimbel, Minya, Atlanta, Boston, Charlotte, FlinFlon,
            Miami, Montreal, NewYork, Orlando, Ottawa, QuebecCity, Regina, StLouis, ThunderBay, Toronto, Washington,
            Winnipeg, Trois, Rivieres, Dryden);

}  // namespace MAVO3::Server::Domain::Models
