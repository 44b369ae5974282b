#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"

namespace Jov {

// The tyres' rolling sound, on an object two levels below the truck's root: louder the faster the truck goes,
// full from 35 m/s.
class TruckGoingSound : public engine::Component {
public:
    static constexpr float kFullVolumeSpeed = 35.0f;

    engine::Ref<engine::Rigidbody> truckRigidbody;
    engine::Ref<engine::AudioSource> audioSource;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, audioSource);
};

}  // namespace Jov
