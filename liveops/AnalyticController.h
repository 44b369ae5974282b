#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// Analytics events of the game. For now it keeps the button names a "button_click" would carry; sending them
// comes with the analytics service.
class AnalyticController : public engine::Component {
public:
    static inline engine::Ref<AnalyticController> Instance;

    void OnCreated() override { Instance = this; }

    void SendEventButtonClick(const std::string& buttonName) { buttonClicks.push_back(buttonName); }

    std::vector<std::string> buttonClicks;
};

}  // namespace Jov
