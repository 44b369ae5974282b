#include "ui/framework/ControlHooks.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Jov {

namespace {

// Adds `listener` to the control's event and returns how to take that entry out again; the control is
// reached through its reference, so a control destroyed meanwhile is left alone.
template <class Control, class Event, class Listener>
std::function<void()> Hook(const engine::Ref<Control>& control, Event Control::*event, Listener listener) {
    (control.get()->*event).AddListener(listener);
    return [control, event, listener = std::move(listener)] {
        if (Control* live = control.get()) (live->*event).RemoveListener(listener);
    };
}

}  // namespace

void ControlHooks::Click(const engine::Ref<engine::Button>& button, engine::Delegate<> listener) {
    if (button) _removers.push_back(Hook(button, &engine::Button::onClick, std::move(listener)));
}

void ControlHooks::Changed(const engine::Ref<engine::Toggle>& toggle, engine::Delegate<bool> listener) {
    if (toggle) _removers.push_back(Hook(toggle, &engine::Toggle::changed, std::move(listener)));
}

void ControlHooks::Changed(const engine::Ref<engine::Slider>& slider, engine::Delegate<float> listener) {
    if (slider) _removers.push_back(Hook(slider, &engine::Slider::changed, std::move(listener)));
}

void ControlHooks::Changed(const engine::Ref<engine::Dropdown>& dropdown, engine::Delegate<int> listener) {
    if (dropdown) _removers.push_back(Hook(dropdown, &engine::Dropdown::changed, std::move(listener)));
}

void ControlHooks::RemoveAll() {
    for (auto& remove : _removers) remove();
    _removers.clear();
}

}  // namespace Jov
