#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/math/Color.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/GroupFade.h"

// Small steps every screen shares on screen parts the scene may leave out: each does nothing for a part that
// is not there.
namespace Jov::screen_parts {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the object a widget (an image, a button, a text ...) sits on.
template <class Widget>
void SetActive(const engine::Ref<Widget>& widget, bool active) {
    if (widget) widget->gameObject().SetActive(active);
}

// A group is shown by switching its object; its opacity is the fades' business.
inline void Show(const engine::Ref<engine::PanelGroup>& group, bool shown) {
    if (group) group->gameObject().SetActive(shown);
}

inline void SetOpacity(const engine::Ref<engine::PanelGroup>& group, float opacity) {
    if (group) group->setOpacity(opacity);
}

inline void Fade(const engine::Ref<engine::PanelGroup>& group, float to, float seconds) {
    if (group) GroupFade::To(group, to, seconds);
}

// Shows the group and fades it from `from` to `to`.
inline void ShowFading(const engine::Ref<engine::PanelGroup>& group, float from, float to, float seconds) {
    if (!group) return;
    group->gameObject().SetActive(true);
    group->setOpacity(from);
    GroupFade::To(group, to, seconds);
}

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// The screen group on an object, or none.
inline engine::PanelGroup* GroupOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->Get<engine::PanelGroup>() : nullptr;
}

// The screen group on the object a widget sits on, or none.
template <class Widget>
engine::PanelGroup* GroupOf(const engine::Ref<Widget>& widget) {
    return widget ? widget->gameObject().template Get<engine::PanelGroup>() : nullptr;
}

// Shows the object and fades its group from `from` to `to`.
inline void ShowFading(const engine::Ref<engine::GameObject>& object, float from, float to, float seconds) {
    if (!object) return;
    object->SetActive(true);
    if (engine::PanelGroup* group = GroupOf(object)) {
        group->setOpacity(from);
        GroupFade::To(group, to, seconds);
    }
}

inline void FadeTo(const engine::Ref<engine::GameObject>& object, float to, float seconds) {
    if (engine::PanelGroup* group = GroupOf(object)) GroupFade::To(group, to, seconds);
}

inline void SetOpacity(const engine::Ref<engine::GameObject>& object, float opacity) {
    if (engine::PanelGroup* group = GroupOf(object)) group->setOpacity(opacity);
}

// Sets the group's opacity to `from` and fades it to `to`; the object is left as it is.
inline void FadeFrom(const engine::Ref<engine::PanelGroup>& group, float from, float to, float seconds) {
    if (!group) return;
    group->setOpacity(from);
    GroupFade::To(group, to, seconds);
}

// The widget steps below are templates so that this header needs none of the widgets' own headers: a button,
// a toggle, an image, a slider ... each takes the step it has.
template <class Widget>
void SetInteractable(const engine::Ref<Widget>& widget, bool interactable) {
    if (widget) widget->setInteractable(interactable);
}

template <class Widget>
void Tint(const engine::Ref<Widget>& widget, engine::Color colour) {
    if (widget) widget->setColor(colour);
}

template <class Image>
void SetFill(const engine::Ref<Image>& image, float fill) {
    if (image) image->setFill(fill);
}

// As a player's press would: the toggle's and the slider's listeners hear the change.
template <class Toggle>
void SetOn(const engine::Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->setOn(on);
}

template <class Slider>
void SetValue(const engine::Ref<Slider>& slider, float value) {
    if (slider) slider->setValue(value);
}

// Destroys the object if it is there and lets go of it.
inline void DestroyIfPresent(engine::Ref<engine::GameObject>& object) {
    if (object) engine::World::Destroy(object.get());
    object = nullptr;
}

}  // namespace Jov::screen_parts
