#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
struct AzureFunctionError;
struct LuckyWheelReward;
}  // namespace MAVO3::Server::Domain::Models

namespace platform::backend {
struct FunctionExecutionError;
struct PlayFabError;
struct PurchaseReceiptFulfillment;
}  // namespace platform::backend

namespace Jov {

class JovUIButton;
class LuckyWheelManager;
class WheelPieRewardItem;

// The lucky-wheel screen in place of the main menu: eight slices of the backend's reward set for the
// lucky-wheel ad placement, and three ways to spin. The ad spin is free once per backend reset time (its
// countdown shows until then); the ticket spin uses an owned spin ticket, bought in packs through the store.
// The backend decides and grants the prize first; the wheel then turns to the slice that shows it and a
// congratulations pop-up names it.
//
// The screen stores nothing: it reads the backend client's caches each time it is shown. From the moment a
// prize is known until the wheel stops it takes no touches. It is never left so: a ticket press without a
// ticket changes nothing, a failed draw, grant or store purchase unlocks it, and so does showing it again
// (unless the wheel still turns). A prize that no slice shows turns nothing: the pop-up names it at once.
// Missing content leaves parts off instead: no spin pack, no buy button; no reward set, an empty wheel; no
// ad placement, no ad spin. Its object is active only while it is open. Times are UTC.
class LuckyWheelPanel : public JovPanel {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    using Span = std::chrono::milliseconds;

    static constexpr float kCongratulationsFadeSeconds = 0.2f;
    static constexpr int kSliceDegrees = 45;
    // The pointer leans one degree per this much distance to the nearest peg.
    static constexpr float kPointerDistancePerDegree = 2.5f;
    // The ticket count shown while the first ticket reads no uses (before its set-up call has answered).
    static constexpr const char* kUnknownSpinCountText = "20";
    static constexpr const char* kBigRewardSpriteKey = "daily_login_DM";

    void OnEnabled() override;
    void OnDisabled() override;
    // The pointer, and the countdown while it runs.
    void OnFrame() override;

    void ShowLuckyPanel();
    // Time left until the ad spin is free again: the last ad reward plus the rule's minutes, less now.
    Span RemainingTime() const;
    // The ad spin is free again.
    bool IsAdSpinAvailable() const { return RemainingTime() < Span::zero(); }

    engine::Ref<engine::Button> backButton;
    engine::Ref<JovUIButton> spinNowVideoButton, spinNowIAPBuyButton, spinNowIAPFreeButton;
    engine::Ref<engine::Image> spinNowVideoButtonFilter;
    engine::Ref<engine::Text> spinRealMoneyText, remainingSpinText;
    engine::Ref<engine::RectTransform> countdownField;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Image> bigRewardImage;
    engine::Ref<WheelPieRewardItem> wheelPieRewardItem;
    engine::Ref<engine::Transform> wheelPieParent;
    // The slices made so far; the list grows and never shrinks.
    std::vector<engine::Ref<WheelPieRewardItem>> wheelPieRewardItemList;
    engine::Ref<engine::PanelGroup> congratulationsPanel;
    engine::Ref<engine::Transform> arrowPivot;
    std::vector<engine::Ref<engine::Transform>> objectsToMeasure;
    // The wheel's turner, asked whether a turn is under way.
    engine::Ref<LuckyWheelManager> luckyWheelManager;

    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::LuckyWheelReward> luckyWheelReward;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> adPlacementData;
    std::string luckyIAPId;
    // Now, in UTC; the system clock unless set.
    std::function<DateTime()> utcNow;

private:
    void ShowCongratulations(bool state, const std::string& itemId);
    void OnLuckyWheelRewarded();
    void LuckyWheelAdReady();
    void OnRewardAd(MAVO3::Server::Domain::Models::AdPlacementData& apd);
    void OnFreeSpin(const std::string& grantedItemId);
    void OnLuckyWheelIAP();
    void OnIAPValidateSuccess(std::vector<platform::backend::PurchaseReceiptFulfillment>& fulfilments);
    void OnServiceError(platform::backend::PlayFabError& error);
    void OnFunctionError(platform::backend::FunctionExecutionError& error);
    void OnContextError(MAVO3::Server::Domain::Models::AzureFunctionError& error);
    void OnStoreFailed();

    void CloseButtonClick();
    void BackButtonClick();
    void OnAdButton();
    void OnBuyButton();
    void OnTicketButton();

    void CountdownStatus();
    void SetIAPButton();
    void BuildSlices();
    void SetWheelPieColor(std::size_t slice);
    void SetInteractable(bool interactable);
    // A failure ends a draw that was waited for; a wheel already turning carries on.
    void UnlockUnlessTurning();
    bool IsTurning() const;
    // The slice of the reward set for that placement, or -1.
    int SliceOf(const std::string& placementName, const std::string& itemId);
    // Turns to the slice, or for a prize no slice shows ends the spin at once.
    void Spin(int slice, const MAVO3::Server::Domain::Models::AdPlacementData* ad, const std::string& itemId);
    void PointerFollowsPegs();
    bool HasTicket() const;
    DateTime Now() const;

    bool _isCountdownActive = false;
    EventHooks _hooks;
    ControlHooks _controls;
    BackKeyHooks _backKey;
};

}  // namespace Jov
