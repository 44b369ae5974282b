/*
 * Creates the four settings groups with their defaults and supplies their codecs. The constructor
 * leaves no group null.
 */
#include "models/settings/DisplaySettings.h"

#include <memory>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

DisplaySettings::DisplaySettings()
    : generalSettings(std::make_shared<GeneralSettings>()),
      performanceSettings(std::make_shared<PerformanceSettings>()),
      languageSettings(std::make_shared<LanguageSettings>()),
      otherSettings(std::make_shared<OtherSettings>()) {}

// Each nested group has a codec line of its own beside the outer one; a new group needs the same.
MODELS_JSON_CODEC(DisplaySettings::GeneralSettings);
MODELS_JSON_CODEC(DisplaySettings::PerformanceSettings);
MODELS_JSON_CODEC(DisplaySettings::LanguageSettings);
MODELS_JSON_CODEC(DisplaySettings::OtherSettings);
MODELS_JSON_CODEC(DisplaySettings);

}  // namespace MAVO3::Server::Domain::Models
