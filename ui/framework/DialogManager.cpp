/*
 * Runs one dialog that persists across scene loads: OpenDialog fills in the texts and portrait,
 * starts the typing routine and animates the panel in, and ClosePanel animates it out and
 * deactivates it. Text and panel animate independently, so typing goes on after the opening has
 * ended.
 */
#include "ui/framework/DialogManager.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/TextCharacters.h"

namespace Jov {

void DialogManager::OnCreated() {
    if (Instance && Instance.get() != this) {
        // A duplicate, such as one from a scene loaded again, removes itself and leaves the
        // registered dialog untouched.
        engine::World::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::World::KeepAcrossLoads(&gameObject());
}

void DialogManager::OnEnabled() { _controls.Click(okButton, {this, &DialogManager::OnOkButton}); }

void DialogManager::OnDisabled() { _controls.RemoveAll(); }

void DialogManager::OpenDialog(const std::string& character, const std::string& textHeadline,
                               const std::string& textContent) {
    if (headlineText) headlineText->setText(textHeadline);
    StartRoutine(TypeText(textContent));
    if (managerImage) {
        // Any other name, or "Manager" without imageManager set, leaves the previous portrait in
        // place.
        if (character == "Manager" && imageManager)
            managerImage->setSprite(imageManager.get());
        else if (character == "MechanicGirl")
            managerImage->setSprite(engine::BuiltIn::Load<engine::Sprite>(kMechanicGirlPortrait).get());
    }
    if (!dialogPanel) return;
    // Made transparent before it is activated, so the panel does not flash at full opacity.
    dialogPanel->setOpacity(0);
    // ClosePanel leaves the pivot scaled to kCloseScale, so a reopened dialog needs its full size
    // back.
    if (dialogPivot) dialogPivot->transform().setLocalScale({1, 1, 1});
    dialogPanel->gameObject().SetActive(true);
    GroupFade::To(dialogPanel, 1, kOpenSeconds).SetEase(engine::Ease::OutQuad);
    if (dialogPivot) {
        engine::Transform& pivot = dialogPivot->transform();
        pivot.setLocalPosition({0, kOpenDrop, 0});
        engine::Tween::MoveLocal(&pivot, {0, 0, 0}, kOpenSeconds).SetEase(engine::Ease::OutQuad);
    }
}

// The text is taken by value because the routine runs on after OpenDialog has returned and its
// argument may be gone.
engine::Routine DialogManager::TypeText(std::string fullText) {
    if (contentText) contentText->setText("");
    for (std::size_t at = 0; at < fullText.size();) {
        // Steps by whole characters, which may span several bytes. "Hi" shows "H", waits, shows
        // "Hi" and waits once more; an empty text only clears the label.
        const std::size_t end = TextCharacters::NextEnd(fullText, at);
        if (contentText) contentText->setText(contentText->text() + fullText.substr(at, end - at));
        at = end;
        co_await engine::Wait::GameSeconds(kTypeSeconds);
    }
}

engine::Routine DialogManager::ClosePanel() {
    if (dialogPanel) GroupFade::To(dialogPanel, 0, kCloseFadeSeconds).SetEase(engine::Ease::OutQuad);
    if (dialogPivot)
        engine::Tween::Scale(&dialogPivot->transform(), {kCloseScale, kCloseScale, kCloseScale}, kCloseFadeSeconds)
            .SetEase(engine::Ease::OutQuad);
    // The panel stays active during this wait so the fade can be seen; rateUs also keeps its value
    // until the wait is over.
    co_await engine::Wait::GameSeconds(kCloseSeconds);
    if (dialogPanel) dialogPanel->gameObject().SetActive(false);
    rateUs = false;
}

ENGINE_COPYABLE_DEFINE(DialogManager, engine::Component, headlineText, contentText, dialogPanel, dialogPivot,
                       managerImage, imageManager, okButton, rateUs);

}  // namespace Jov
