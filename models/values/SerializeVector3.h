/*
 * Carries three floats to and from JSON; SpawnPointReference uses it for both position and angles.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A position or a set of Euler angles.
struct SerializeVector3 {
    // The type does not record which meaning applies; the field holding the vector decides.
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("X", &SerializeVector3::X),
                          JsonKey("Y", &SerializeVector3::Y),
                          JsonKey("Z", &SerializeVector3::Z));
    }
};
MODELS_JSON_RECORD(SerializeVector3);

}  // namespace MAVO3::Server::Domain::Models
