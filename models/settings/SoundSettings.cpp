/*
 * Supplies the JSON codec for the volume settings.
 */
#include "models/settings/SoundSettings.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(SoundSettings);

}  // namespace MAVO3::Server::Domain::Models
