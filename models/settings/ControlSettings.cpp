/*
 * Supplies the JSON codec for the steering settings.
 */
#include "models/settings/ControlSettings.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ControlSettings);

}  // namespace MAVO3::Server::Domain::Models
