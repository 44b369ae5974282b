#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/Routine.h"
#include "net/client/component/NetworkTransformBase.h"

namespace TorvenNet::Client::Component {

// Moves a shared object's position and rotation between the players of a room.
//
// On the local player's object it decides in its phase whether the current pose is worth sending and hands
// the identity to ClientEventHandler::OnSendTransformData, whose handler sends the identity's entity record
// as it stands at that call. The first pose leaves at initialisation, and for the first second of real time
// every due call sends (bandwidth saving off, no position threshold) so that late-built copies see it.
//
// On a remote copy it takes received states from its queue, oldest first, and eases towards the newest
// target at the approach speeds; with four or more waiting it drops the two oldest instead, so a backlog
// never turns into a replay. An empty state (zero position with the identity or an all-zero rotation) never
// becomes a target: the copy keeps its own pose until the owner's first real state arrives.
class NetworkTransform final : public NetworkTransformBase {
public:
    // The straight-line distance between two positions.
    static float GetDistance(engine::Vector3 position1, engine::Vector3 position2);
    // The distance between the x, y and z components of two rotations (w is not used): not an angle in degrees.
    static float GetAngle(engine::Quaternion rotation1, engine::Quaternion rotation2);
    // Zero position with the identity or an all-zero rotation: what a record holds before its first state.
    static bool IsEmpty(const Data::DataTypes::TransformData& state) {
        return state.Position == Data::DataTypes::Vector3::zero() &&
               (state.Rotation == Data::DataTypes::Quaternion::identity() ||
                state.Rotation == Data::DataTypes::Quaternion());
    }

    // Links itself to an identity already on the object, whichever of the two was added first.
    void OnCreated() override;

    void LocalPlayerInitialize(engine::Transform* targetTransform) override;
    void RemotePlayerInitialize(engine::Transform* targetTransform) override;
    void LocalPlayerUpdate() override { SendDecision(); }
    void LocalPlayerFixedUpdate() override { SendDecision(); }
    void LocalPlayerLateUpdate() override { SendDecision(); }
    void RemotePlayerUpdate() override { ApplyTransform(); }
    void RemotePlayerFixedUpdate() override { ApplyTransform(); }
    void RemotePlayerLateUpdate() override { ApplyTransform(); }
    // One step of the remote side.
    void ApplyTransform() override;
    // Sends the current pose in TransformSpace.
    void SendTransform() override;

    ENGINE_COPYABLE(engine::Component, BandwidthSaving, SendInterval, SyncUpdateType, PositionThreshold,
                    RotationThreshold, PositionLerpSpeed, RotationLerpSpeed, TransformSpace);

private:
    void SendDecision();
    // The target transform's pose in TransformSpace; false for a space value that names neither.
    bool CurrentPose(engine::Vector3& position, engine::Quaternion& rotation) const;
    engine::Routine RestoreBandwidthSettings();
    // The remote step's rare outcomes, kept out of its common path: a state that is still empty, and a new
    // target with handlers listening to DataApplied.
    [[gnu::noinline]] void DropEmptyState();
    [[gnu::noinline]] void TakeStateAndTellHandlers();

    Data::DataTypes::TransformData _transformData;
    engine::Vector3 _currentPosition;
    engine::Quaternion _currentRotation;
    float _lastSendTime = 0;
    bool _initialBandwidthSaving = false;
    float _initialPositionThreshold = 0;
    std::int64_t _lastServerTime = 0;
    std::int64_t _newServerTime = 0;
};

}  // namespace TorvenNet::Client::Component
