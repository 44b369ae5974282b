/*
 * Runs a timed retry: the button starts a routine that swaps the button for a spinning circle,
 * waits, publishes the current status and swaps them back.
 */
#include "core/splash/CheckInternetPanel.h"

#include "core/events/groups/Connection.h"
#include "core/splash/ConnectionManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Jov {
namespace {
constexpr double kCheckSeconds = 5;
constexpr double kSpinDegreesPerSecond = -500;
}  // namespace

void CheckInternetPanel::OnEnabled() {
    if (retryButton) retryButton->onClick.AddListener({this, &CheckInternetPanel::OnRetry});
}

void CheckInternetPanel::OnDisabled() {
    // This empties the whole click list, so listeners added elsewhere go too.
    if (retryButton) retryButton->onClick.RemoveAllListeners();
}

void CheckInternetPanel::OnRetry() { StartRoutine(Check()); }

// The timer counts game frame time, so a retry while the game is paused waits for it to resume.
engine::Routine CheckInternetPanel::Check() {
    // Hiding the button keeps it from starting a second check during the wait.
    if (retryButton) retryButton->gameObject().SetActive(false);
    if (circleImage) circleImage->gameObject().SetActive(true);
    double timer = 0;
    while (timer < kCheckSeconds) {
        co_await engine::Wait::EndOfFrame();
        const double delta = engine::Time::frameDelta();
        timer += delta;
        // A frame of 0.02 seconds turns the circle by -10 degrees.
        if (circleImage)
            circleImage->transform().Rotate({0, 0, static_cast<float>(delta * kSpinDegreesPerSecond)});
    }
    // The status is read after the wait, so a network that returned meanwhile counts.
    Events::Connection::OnFakeConnectionCheckCompleted.Call(ConnectionManager::CurrentStatus());
    if (retryButton) retryButton->gameObject().SetActive(true);
    if (circleImage) circleImage->gameObject().SetActive(false);
}

}  // namespace Jov
