/*
 * Lists the countries the game world can name, with None as the first member.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Values follow the listing order, so inserting a member in the middle renumbers those after it.
MODELS_ENUM(CountryType,
            None, Russia, France, Ukraine, Romania, Serbia, CzechRepublic, Hungary, Germany, Italy, Belarus, Poland,
            Belgium, Holland, England, Switzerland, Spain, Turkey, Syria, Libya, Lebanon, Israel, Jordan, Sweetcorn,
            Eritrea, Sudan, Ethiopia, SaudiArabia, India, Iraq, Iran, Kuwait, Bahrain, Qatar, UAE, Turkmenistan,
            Afghanistan, Pakistan, Egypt, Canada, UnitedStates);

}  // namespace MAVO3::Server::Domain::Models
