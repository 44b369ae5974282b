/*
 * Holds the camera, speed unit and gear options of the player and maps them to JSON. The camera
 * values form a nested object; the other two sit directly in the record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/settings/GearShifting.h"
#include "models/settings/SpeedUnit.h"

namespace MAVO3::Server::Domain::Models {

// Player data "GeneralSettings". A group missing from the backend keeps these defaults, which are the game's
// factory settings.
struct GeneralSettings {
    // A record of its own, with its own schema, registration and codec line.
    struct CameraSettings {
        float CameraSensitivity = 1.0f;
        float ViewDistance = 1.0f;

        static constexpr auto JsonFields() {
            return JsonSchema(JsonKey("CameraSensitivity", &CameraSettings::CameraSensitivity),
                              JsonKey("ViewDistance", &CameraSettings::ViewDistance));
        }
    };

    GeneralSettings();

    // Shared by copies of GeneralSettings: a change made through one copy shows in the other.
    Shared<CameraSettings> cameraSettings;
    // Both enum fields bear their type's name, hence the Models:: qualifier.
    Models::SpeedUnit SpeedUnit = Models::SpeedUnit::KM;
    Models::GearShifting GearShifting = Models::GearShifting::Auto;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("cameraSettings", &GeneralSettings::cameraSettings),
                          JsonKey("SpeedUnit", &GeneralSettings::SpeedUnit),
                          JsonKey("GearShifting", &GeneralSettings::GearShifting));
    }
};
MODELS_JSON_RECORD(GeneralSettings::CameraSettings);
MODELS_JSON_RECORD(GeneralSettings);

}  // namespace MAVO3::Server::Domain::Models
