#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Player data "SoundSettings"; volumes from 0 to 1.
struct SoundSettings {
    float GeneralSound = 1.0f;
    float TrafficSound = 1.0f;  // the traffic source plays at half of it
    float RadioSound = 1.0f;
    float EffectsSound = 1.0f;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("GeneralSound", &SoundSettings::GeneralSound),
                          JsonKey("TrafficSound", &SoundSettings::TrafficSound),
                          JsonKey("RadioSound", &SoundSettings::RadioSound),
                          JsonKey("EffectsSound", &SoundSettings::EffectsSound));
    }
};
MODELS_JSON_RECORD(SoundSettings);

}  // namespace MAVO3::Server::Domain::Models
