#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Curve.h"
#include "engine/tween/Tween.h"
#include "models/Nullable.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}

namespace Jov {

// Turns the lucky wheel to the prize the backend has already granted. The wheel only presents it: a turn
// always ends on the slice the angle names, `kTurnSeconds` of game time later, clockwise with ten full turns
// and a random place inside the slice, and then says so on the bus (the screen's lock lifts, the
// congratulations come, the top bar rewrites the balances). A turn starts where the last one stopped.
class LuckyWheelManager : public engine::Component {
public:
    static constexpr float kTurnSeconds = 12;
    static constexpr float kExtraTurnDegrees = 3600;
    // The random place inside the slice, in whole degrees, both ends included.
    static constexpr int kMaxOffsetDegrees = 35;

    void OnEnabled() override;
    void OnDisabled() override;

    // The end of a spin as the bus hears it: the ad spin's or the ticket spin's unlock, the congratulations
    // for the prize, the top bar's balances. Also for a prize no slice shows, which turns nothing.
    static void Announce(const MAVO3::Server::Domain::Models::AdPlacementData* ad, const std::string& itemId);

    // A turn is under way.
    bool IsTurning() const { return _turn.IsActive(); }

    engine::Ref<engine::Transform> Circle;
    engine::Curve Curve;
    engine::Ref<engine::AudioSource> spinAudioSource;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> adPlacementData;
    float finalAngle = 0;

private:
    void TurnLuckyWheelRewarded(int angle, MAVO3::Server::Domain::Models::AdPlacementData& apd);
    void TurnLuckyWheelIAP(int angle, const std::string& grantedItemId);
    void Turn(int angle, std::function<void()> onStopped);

    engine::Tween _turn;
    EventHooks _hooks;
};

}  // namespace Jov
