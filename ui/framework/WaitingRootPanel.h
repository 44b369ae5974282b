#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/ControlHooks.h"
#include "world/JovSceneType.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Jov {

class JovPanel;

// Covers the screen while a backend call, a store purchase or a sign-in the player started is under way, so
// nothing else is pressed meanwhile; a few background checks get a smaller info panel instead. A close event
// of the backend, the store or the lobby takes the cover away; a call that never answers gets a close button
// after a while.
class WaitingRootPanel final : public engine::Component {
public:
    enum class timerType { normal = 0, iap = 1 };

    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<JovPanel> waitingPanelFull;
    engine::Ref<JovPanel> waitingPanelInfo;
    engine::Ref<engine::Button> closeButton;
    JovSceneType currentSceneType = JovSceneType::None;
    engine::RoutineHandle closeTimer;
    bool animationCompleted = false;
    timerType _timerType = timerType::normal;
    engine::Ref<engine::GameObject> connectingText;

    void ShowFullPanel();
    void ShowInfoPanel();
    void HideAllPanels();
    // Ignored until the player's profile has been read; the argument does not matter.
    void WaitingProcessClose(bool open);
    engine::Routine CloseTimer();

    // Seconds before the close button of a call that never answers: after a shop purchase, after anything else.
    static constexpr double kPurchaseCloseSeconds = 60;
    static constexpr double kCloseSeconds = 30;
    // Real seconds before a sign-in that has not read the profile yet offers its close button.
    static constexpr double kSignInEscapeSeconds = 60;

    ENGINE_COPYABLE_DECLARED;

private:
    static bool ProfileRead();
    void OnCloseButton();
    void EndSignInEscape();
    engine::Routine SignInEscape();
    void ShowCloseButton(bool show);

    EventHooks _hooks;
    ControlHooks _controls;
    bool _closeTimerStarted = false;
    engine::RoutineHandle _signInEscape;
    // Set when a sign-in's time-out has run out: its close button then hides whatever the profile state.
    bool _escapeOffered = false;
};

}  // namespace Jov
