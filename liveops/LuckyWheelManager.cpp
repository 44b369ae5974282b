/*
 * Turns a granted spin into one tween of the wheel and one closing announcement. Both bus handlers
 * wrap their prize in a callback for the shared turn, which runs it when the tween completes, or
 * at once when there is no circle to turn. The callback holds copies, since the bus arguments may
 * be gone by then.
 */
#include "liveops/LuckyWheelManager.h"

#include <memory>

#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "models/profile/AdPlacementData.h"
#include "ui/menu/TopBarWithProfilePanel.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void LuckyWheelManager::OnEnabled() {
    _hooks.Add(Events::UICommon::TurnLuckyWheelRewarded, {this, &LuckyWheelManager::TurnLuckyWheelRewarded});
    _hooks.Add(Events::UICommon::TurnLuckyWheelIAP, {this, &LuckyWheelManager::TurnLuckyWheelIAP});
}

void LuckyWheelManager::OnDisabled() { _hooks.RemoveAll(); }

void LuckyWheelManager::Announce(const M::AdPlacementData* ad, const std::string& itemId) {
    if (ad)
        Events::UICommon::OnLuckyWheelRewarded.Call();
    else
        Events::UICommon::OnLuckyWheelIAP.Call();
    Events::UICommon::ShowLuckyWheelCongratulationsPanel.Call(true, itemId);
    if (TopBarWithProfilePanel::Instance) TopBarWithProfilePanel::Instance->SetVirtualCurrency();
}

void LuckyWheelManager::TurnLuckyWheelRewarded(int angle, M::AdPlacementData& apd) {
    adPlacementData = std::make_shared<M::AdPlacementData>(apd);
    Turn(angle, [ad = apd] { Announce(&ad, ad.RewardName.value_or("")); });
}

void LuckyWheelManager::TurnLuckyWheelIAP(int angle, const std::string& grantedItemId) {
    Turn(angle, [grantedItemId] { Announce(nullptr, grantedItemId); });
}

// The turn is not tied to the screen: closed mid-turn, the wheel still stops and the spin still ends, so the
// screen opened again is never left waiting for it.
void LuckyWheelManager::Turn(int angle, std::function<void()> onStopped) {
    if (spinAudioSource) spinAudioSource->Play();
    // The sign makes the turn clockwise. A slice angle of 90 with an offset of 20 gives -(90 +
    // 3600 + 20) = -3710; the + 1 lets the largest offset itself come up.
    finalAngle = -(static_cast<float>(angle) + kExtraTurnDegrees +
                   static_cast<float>(engine::Random::Int(0, kMaxOffsetDegrees + 1)));
    if (!Circle) {
        onStopped();
        return;
    }
    // The earlier tween is stopped before another takes over the same transform.
    _turn.Kill();
    _turn = engine::Tween::RotateLocalZ(Circle.get(), finalAngle, kTurnSeconds, engine::RotateMode::Euler)
                .OnComplete(std::move(onStopped));
    if (Curve.KeyCount() > 0) _turn.SetEase(Curve);
}

}  // namespace Jov
