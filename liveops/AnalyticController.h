#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/analytics/Analytics.h"

namespace Jov {

// The game's product-analytics events, sent to the hosted analytics service: six on bus events, the rest
// called by the screens through Instance. None is sent while the player's consent is withdrawn.
class AnalyticController : public engine::Component {
public:
    static inline engine::Ref<AnalyticController> Instance;

    // The first copy stays the one the screens reach.
    void OnCreated() override {
        if (!Instance) Instance = this;
    }
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }

    void SendEventButtonClick(const std::string& buttonName);
    void SendCustomizationClick(const std::string& type, const std::string& itemID);
    void SendLoginType(const std::string& type);
    void TutorialSkipped();

private:
    static void Track(const std::string& name, platform::analytics::EventProperties properties = {});

    EventHooks _hooks;
};

}  // namespace Jov
