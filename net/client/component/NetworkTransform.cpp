#include "net/client/component/NetworkTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "net/client/ClientEventHandler.h"
#include "net/data/DataExtensions.h"

namespace TorvenNet::Client::Component {

using Data::DataExtensions;
using Data::DataTypes::TransformData;

namespace {

// Game time as the phase sees it: a physics step reads its own step's time, so two steps of one frame are
// two moments and an interval of 0 lets each of them send.
double Now() {
    return engine::Runtime::Current().TimeData().inFixedStep ? engine::Time::fixedStepTime() : engine::Time::gameTime();
}

}  // namespace

float NetworkTransform::GetDistance(engine::Vector3 position1, engine::Vector3 position2) {
    return engine::Vector3::Distance(position1, position2);
}

float NetworkTransform::GetAngle(engine::Quaternion rotation1, engine::Quaternion rotation2) {
    const float x = rotation1.x - rotation2.x;
    const float y = rotation1.y - rotation2.y;
    const float z = rotation1.z - rotation2.z;
    return std::sqrt(x * x + y * y + z * z);
}

namespace {

// The pose of `target` in `space`; false for a space value that names neither. Inline, with the write below:
// every remote copy reads and writes its pose in every step.
inline bool PoseIn(NetworkTransformBase::Space space, const engine::Transform& target, engine::Vector3& position,
                   engine::Quaternion& rotation) {
    switch (space) {
        case NetworkTransformBase::Space::World: {
            engine::Vector3 scale;
            target.GetWorldPose(position, rotation, scale);
            return true;
        }
        case NetworkTransformBase::Space::Local:
            position = target.localPosition();
            rotation = target.localRotation();
            return true;
    }
    return false;
}

// Writes an eased pose; the rotation is an interpolation's, unit already.
inline void SetPoseIn(NetworkTransformBase::Space space, engine::Transform& target, engine::Vector3 position,
                      engine::Quaternion unitRotation) {
    if (space == NetworkTransformBase::Space::Local) {
        target.setLocalPosition(position);
        target.setLocalRotation(unitRotation);
    } else {
        target.SetPositionAndUnitRotation(position, unitRotation);
    }
}

}  // namespace

bool NetworkTransform::CurrentPose(engine::Vector3& position, engine::Quaternion& rotation) const {
    return PoseIn(TransformSpace, *TargetTransform, position, rotation);
}

void NetworkTransform::OnCreated() {
    if (auto* identity = gameObject().Get<NetworkIdentity>(); identity && !identity->NetworkTransform)
        identity->NetworkTransform = this;
}

// ---- the local side ----

void NetworkTransform::LocalPlayerInitialize(engine::Transform* targetTransform) {
    TargetTransform = targetTransform ? targetTransform : &transform();
    _transformData = DataExtensions::ToTransformData(*TargetTransform, 0);
    Identity->EntityData.TransformData = _transformData;
    ClientEventHandler::OnSendTransformData.Call(Identity.get());
    _initialBandwidthSaving = BandwidthSaving;
    _initialPositionThreshold = PositionThreshold;
    BandwidthSaving = false;
    IsInitialized = true;
    PositionThreshold = 0;
    StartRoutine(RestoreBandwidthSettings());
}

engine::Routine NetworkTransform::RestoreBandwidthSettings() {
    co_await engine::Wait::RealSeconds(1);
    BandwidthSaving = _initialBandwidthSaving;
    PositionThreshold = _initialPositionThreshold;
}

void NetworkTransform::SendDecision() {
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!CurrentPose(position, rotation)) return;
    const bool due = Now() > static_cast<double>(_lastSendTime) + SendInterval;
    if (due) {
        if (!BandwidthSaving ||
            GetDistance(position, DataExtensions::ToUVector3(_transformData.Position)) > PositionThreshold ||
            GetAngle(rotation, DataExtensions::ToUQuaternion(_transformData.Rotation)) > RotationThreshold) {
            SendTransform();
            return;
        }
    }
    // The record keeps the last state sent, whatever else wrote into it since.
    Identity->EntityData.TransformData = _transformData;
}

void NetworkTransform::SendTransform() {
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!CurrentPose(position, rotation)) return;
    _transformData = TransformData(DataExtensions::ToSVector3(position), DataExtensions::ToSQuaternion(rotation), 0);
    Identity->EntityData.TransformData = _transformData;
    ClientEventHandler::OnSendTransformData.Call(Identity.get());
    _lastSendTime = static_cast<float>(Now());
}

// ---- the remote side ----

void NetworkTransform::RemotePlayerInitialize(engine::Transform* targetTransform) {
    TargetTransform = targetTransform ? targetTransform : &transform();
    _transformData = Identity->EntityData.TransformData;
    // A record the spawner has just made is empty: the copy stays where it was put rather than gliding to
    // the world's origin while the owner's first state is on its way.
    if (IsEmpty(_transformData)) {
        CurrentPose(_currentPosition, _currentRotation);
    } else {
        _currentPosition = DataExtensions::ToUVector3(_transformData.Position);
        _currentRotation = DataExtensions::ToUQuaternion(_transformData.Rotation);
    }
    IsInitialized = true;
}

void NetworkTransform::DropEmptyState() {
    DataQueue.pop_front();
    CurrentPose(_currentPosition, _currentRotation);
}

void NetworkTransform::TakeStateAndTellHandlers() {
    // The state leaves the queue before the handlers run, so that one adding states cannot move it.
    const TransformData previous = std::exchange(_transformData, DataQueue.front());
    DataQueue.pop_front();
    DataApplied.Call(previous, _transformData);
}

void NetworkTransform::ApplyTransform() {
    const std::size_t waiting = DataQueue.size();
    if (waiting >= 4) {
        DataQueue.pop_front();
        DataQueue.pop_front();
        return;
    }
    // The target is eased towards from these locals rather than read back from the members just written: a
    // read wider than the pieces the writes left waits for them to reach the cache, in every copy's step.
    const float dt = static_cast<float>(engine::Time::frameDelta());
    engine::Vector3 targetPosition = _currentPosition;
    engine::Quaternion targetRotation = _currentRotation;
    if (waiting > 0) {
        const TransformData& state = DataQueue.front();
        if (IsEmpty(state)) return DropEmptyState();
        targetPosition = DataExtensions::ToUVector3(state.Position);
        targetRotation = DataExtensions::ToUQuaternion(state.Rotation);
        _currentPosition = targetPosition;
        _currentRotation = targetRotation;
        _lastServerTime = _lastServerTime == 0 ? state.ServerTime : _newServerTime;
        _newServerTime = state.ServerTime;
        if (!DataApplied.HasHandlers()) {
            _transformData = state;
            DataQueue.pop_front();
        } else {
            TakeStateAndTellHandlers();
        }
    }
    engine::Transform& target = *TargetTransform;
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!PoseIn(TransformSpace, target, position, rotation)) return;
    position = position + (targetPosition - position) * std::clamp(dt * PositionLerpSpeed, 0.f, 1.f);
    rotation = engine::Quaternion::Lerp(rotation, targetRotation, dt * RotationLerpSpeed);
    SetPoseIn(TransformSpace, target, position, rotation);
}

}  // namespace TorvenNet::Client::Component
