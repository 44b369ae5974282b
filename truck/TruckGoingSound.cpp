#include "truck/TruckGoingSound.h"

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "truck/TruckProperties.h"

namespace Jov {

void TruckGoingSound::OnStarted() {
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* truck = parent ? parent->parent() : nullptr;
    // Placed anywhere but two levels below a truck, the sound has no truck to follow and stays as it is.
    if (!truck) return;
    truckRigidbody = truck->Get<engine::Rigidbody>();
    if (auto* properties = truck->Get<TruckProperties>()) properties->truckGoingAudioSource = &gameObject();
}

void TruckGoingSound::OnFrame() {
    if (!truckRigidbody || !audioSource) return;
    audioSource->setVolume(engine::Mathf::Clamp01(truckRigidbody->velocity().Magnitude() / kFullVolumeSpeed));
}

}  // namespace Jov
