#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}

namespace Jov {

class WatchToEarnButton;

// The watch-to-earn screen over the main menu: a ladder of rewarded ads, one slot per backend placement.
// The player can watch only the next slot; the ones before it show collected, the ones after it locked. A
// reward restarts the backend's reset time, shown as a countdown; once it has run out with a slot collected,
// the next opening starts the ladder at slot 0 again. After every reward a congratulations pop-up comes in.
//
// The ladder is the backend's: the screen reads the cached profile and placements and writes nothing but the
// reset, which zeroes the cache before it asks the backend. Its object is active only while it is open, so its
// handlers, its back button and its back-key entry exist only then. Times are UTC.
class WatchToEarnPanel : public JovPanel {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    using Span = std::chrono::milliseconds;

    // The pop-up's fades.
    static constexpr float kCongratulationsFadeSeconds = 0.2f;
    // The ladder index that marks every slot collected, as the backend writes it for a complete round.
    static constexpr int kAllCollectedIndex = 5;

    void OnEnabled() override;
    void OnDisabled() override;
    // The countdown, while it runs.
    void OnFrame() override;

    // The screen opens: the opening animation, the pop-up hidden, the reset time checked, the ladder built.
    void ShowWatchToEarnPanel();
    // The back key: only while this screen is visible.
    void BackButtonClick();

    // Time left until the reset: the last reward plus the rule's minutes, less now; negative once run out.
    Span RemainingTime() const;
    // The countdown's text: hours, minutes and seconds of the span, each of two digits ("02:03:04" for 1 day
    // 2 h 3 min 4 s); a negative span reads as zero.
    static std::string CountdownText(Span remaining);
    // A span as the log writes it: [-][d.]hh:mm:ss[.fffffff].
    static std::string SpanText(Span span);

    engine::Ref<WatchToEarnButton> watchToEarnButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Transform> watchToEarnButtonParent;
    // One per slot, by slot index.
    std::vector<engine::Ref<engine::Image>> lockImages, yellowPointImages, tickImages, greenArrowImages;
    // Line k joins slot k and slot k + 1.
    std::vector<engine::Ref<engine::Image>> barLines;
    engine::Ref<engine::PanelGroup> congratulationsPanel;
    // The slots made so far; the list grows and never shrinks.
    std::vector<engine::Ref<WatchToEarnButton>> watchToEarnButtonList;
    engine::Ref<engine::GameObject> countPanel, basePanel;
    // Now, in UTC; the system clock unless set.
    std::function<DateTime()> utcNow;

    ENGINE_COPYABLE_DECLARED;

private:
    void CloseWatchToEarnPanel();
    void ShowWatchToEarnCongratulationsPanel(MAVO3::Server::Domain::Models::AdPlacementData& apd);
    void CloseWatchToEarnCongratulationsPanel();
    void OnRewardAd(MAVO3::Server::Domain::Models::AdPlacementData& apd);
    void WatchToEarnAdReady();
    void OnBackButton();

    void ControlLastClaimDate();
    void SetWatchToEarnData();
    void CheckLineStatus(int availableIndex);
    void CountdownStatus();
    void DisableAllButtons();
    void SetAllToDefault();
    void ResetWatchToEarnData();
    void SetCountdown(bool active);
    // The slot's marks: arrow, lock, point and tick.
    void SetMarks(std::size_t slot, bool arrow, bool lock, bool point, bool tick);
    // The cached ladder index; a round completed within the reset time reads as every slot collected.
    int LadderIndex() const;
    int CachedAvailableIndex() const;
    // One past the highest placement index the backend delivered: the number of slots.
    std::size_t SlotCount() const;
    DateTime Now() const;

    bool _isCountdownActive = false;
    EventHooks _hooks;
    ControlHooks _controls;
    BackKeyHooks _backKey;
};

}  // namespace Jov
