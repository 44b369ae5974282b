/*
 * Supplies the mail message's constructor and JSON codec.
 */
#include "models/profile/JovNews.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

// A new message gets a default time record and not null.
JovNews::JovNews() : TimeData(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(JovNews);

}  // namespace MAVO3::Server::Domain::Models
