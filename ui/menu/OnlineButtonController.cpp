/*
 * Drives a button's text, its two looks and its dimming filter from two flags. Creation first
 * fills the empty references and then applies the flags through the same setters that callers use.
 * Each control is optional: a missing one is skipped while the rest still update.
 */
#include "ui/menu/OnlineButtonController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

namespace {

// Null both when the child is missing and when it carries no image.
engine::Image* ChildImage(engine::GameObject& object, const char* name) {
    engine::GameObject* child = object.ChildNamed(name);
    return child ? child->Get<engine::Image>() : nullptr;
}

}  // namespace

void OnlineButtonController::OnCreated() {
    engine::GameObject& self = gameObject();
    if (!Button) Button = self.Get<engine::Button>();
    if (!Text) Text = self.FindBelow<engine::Text>(true);
    if (!ActiveImage) ActiveImage = ChildImage(self, "Active");
    if (!PassiveImage) PassiveImage = ChildImage(self, "Passive");
    if (!Filter) Filter = ChildImage(self, "Filter");
    // Flags set before creation are kept by the setters and reach the controls found above here.
    SetInteractable(IsInteractable);
    SetActive(IsActive);
}

void OnlineButtonController::SetActive(bool active) {
    IsActive = active;
    if (ActiveImage) ActiveImage->gameObject().SetActive(active);
    if (PassiveImage) PassiveImage->gameObject().SetActive(!active);
}

void OnlineButtonController::SetInteractable(bool interactable) {
    IsInteractable = interactable;
    if (Button) Button->setInteractable(interactable);
    // The filter object stays on and only its colour changes: fully transparent, or black at half
    // opacity.
    if (Filter) Filter->setColor(interactable ? engine::Color::clear() : engine::Color{0, 0, 0, 0.5f});
}

void OnlineButtonController::Set(const std::string& text, bool interactable, bool active) {
    Set(text);
    SetInteractable(interactable);
    SetActive(active);
}

void OnlineButtonController::Set(const std::string& text) {
    if (Text) Text->setText(text);
}

// Without a button the listener is dropped, not kept for later, so add it once the reference is
// filled.
void OnlineButtonController::AddListener(engine::Delegate<> listener) {
    if (Button) Button->onClick.AddListener(std::move(listener));
}

void OnlineButtonController::RemoveListener(const engine::Delegate<>& listener) {
    if (Button) Button->onClick.RemoveListener(listener);
}

// Also removes listeners that were added straight to the button's click event.
void OnlineButtonController::RemoveAllListeners() {
    if (Button) Button->onClick.RemoveAllListeners();
}

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
