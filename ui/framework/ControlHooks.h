#pragma once

#include <functional>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine

namespace Jov {

// The listeners a screen adds to its controls when enabled, kept so that its disable step removes exactly
// those entries again, once each, however often the screen opens. A control that is missing or already gone
// is passed over.
class ControlHooks {
public:
    void Click(const engine::Ref<engine::Button>& button, engine::Delegate<> listener);
    void Changed(const engine::Ref<engine::Toggle>& toggle, engine::Delegate<bool> listener);
    void Changed(const engine::Ref<engine::Slider>& slider, engine::Delegate<float> listener);
    void Changed(const engine::Ref<engine::Dropdown>& dropdown, engine::Delegate<int> listener);

    // Removes every listener added since the last call.
    void RemoveAll();

private:
    std::vector<std::function<void()>> _removers;
};

}  // namespace Jov
