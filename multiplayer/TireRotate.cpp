#include "multiplayer/TireRotate.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "net/data/DataExtensions.h"
#include "truck/RimKeeper.h"

namespace TorvenNet_::Components {

using TorvenNet::Data::DataExtensions;

namespace {

void SwitchCalipersOff(engine::Transform& wheel) {
    const Jov::RimKeeper* rim = wheel.gameObject().FindBelow<Jov::RimKeeper>(true);
    if (!rim) return;
    for (engine::Transform* caliper : {rim->caliperTransformFront.get(), rim->caliperTransformRear.get()})
        if (caliper) caliper->gameObject().SetActive(false);
}

}  // namespace

void TireRotate::Init(const std::vector<engine::Transform*>& right, const std::vector<engine::Transform*>& left,
                      TorvenNet::Client::Component::NetworkTransform* networkTransform) {
    RightWheels.assign(right.begin(), right.end());
    LeftWheels.assign(left.begin(), left.end());
    _networkTransform = networkTransform;
    if (networkTransform) networkTransform->DataApplied += {this, &TireRotate::OnDataApplied};
    for (const auto* wheels : {&RightWheels, &LeftWheels})
        for (const auto& wheel : *wheels)
            if (wheel) SwitchCalipersOff(*wheel);
}

void TireRotate::OnDataApplied(TorvenNet::Data::DataTypes::TransformData prev,
                               TorvenNet::Data::DataTypes::TransformData next) {
    // A paused game steps with no time: dividing by it would leave the wheels at infinite angles for good.
    const float dt = static_cast<float>(engine::Time::frameDelta());
    if (!(dt > 0)) return;
    // The first state follows the empty record the copy began with: a jump from the origin, not motion.
    if (TorvenNet::Client::Component::NetworkTransform::IsEmpty(prev)) return;
    Velocity = (DataExtensions::ToUVector3(next.Position) - DataExtensions::ToUVector3(prev.Position)) * (0.5f / dt);
}

// A turn of the local x Euler angle, applied as a turn about the wheel's own x axis: the same for an upright
// wheel, but a read-back of Euler angles folds at 90 degrees and would rock the wheel instead of spinning it.
void TireRotate::OnFrame() {
    const engine::Quaternion forward = engine::Quaternion::AngleAxis(Velocity.x, engine::Vector3::right());
    const engine::Quaternion back = engine::Quaternion::AngleAxis(-Velocity.x, engine::Vector3::right());
    for (const auto& wheel : RightWheels)
        if (engine::Transform* t = wheel.get()) t->setLocalRotation(t->localRotation() * forward);
    for (const auto& wheel : LeftWheels)
        if (engine::Transform* t = wheel.get()) t->setLocalRotation(t->localRotation() * back);
    const float dt = static_cast<float>(engine::Time::frameDelta());
    Velocity = Velocity + (engine::Vector3::zero() - Velocity) * std::clamp(dt * 3.f, 0.f, 1.f);
}

void TireRotate::OnDestroyed() {
    if (auto* networkTransform = _networkTransform.get()) networkTransform->DataApplied -= {this, &TireRotate::OnDataApplied};
}

}  // namespace TorvenNet_::Components
