/*
 * Stores the chosen steering input with a separate sensitivity for each kind, so switching the
 * input does not lose the other values.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/settings/ControlType.h"

namespace MAVO3::Server::Domain::Models {

// Player data "ControlSettings".
struct ControlSettings {
    // Arrows is the last member of ControlType, not its zero value, so this default has to be
    // written out.
    Models::ControlType ControlType = Models::ControlType::Arrows;
    float MouseSensitivity = 1.0f;  // arrow steering
    float SteeringWheelSensitivity = 1.0f;
    float TiltSensitivity = 1.0f;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ControlType", &ControlSettings::ControlType),
                          JsonKey("MouseSensitivity", &ControlSettings::MouseSensitivity),
                          JsonKey("SteeringWheelSensitivity", &ControlSettings::SteeringWheelSensitivity),
                          JsonKey("TiltSensitivity", &ControlSettings::TiltSensitivity));
    }
};
MODELS_JSON_RECORD(ControlSettings);

}  // namespace MAVO3::Server::Domain::Models
