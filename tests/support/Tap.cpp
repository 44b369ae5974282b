/*
 * Sends a tap through the event system's hit test and checks which object received it.
 */
#include "support/Tap.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace testing_support {

bool Tap(const engine::Component* control) {
    if (!control || !control->gameObject().activeInHierarchy()) return false;
    engine::GameObject& object = control->gameObject();
    const engine::EventSystem::PressResult press = engine::EventSystem::Test::Tap(object);
    // If another object takes the press, the pointers differ and the tap counts as failed.
    return press.pressed.get() == &object && press.clicked;
}

}  // namespace testing_support
