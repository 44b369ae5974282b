/*
 * Creates the camera group with its defaults, so it is not null after construction, and supplies
 * both codecs.
 */
#include "models/settings/GeneralSettings.h"

#include <memory>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

GeneralSettings::GeneralSettings() : cameraSettings(std::make_shared<CameraSettings>()) {}

MODELS_JSON_CODEC(GeneralSettings::CameraSettings);
MODELS_JSON_CODEC(GeneralSettings);

}  // namespace MAVO3::Server::Domain::Models
