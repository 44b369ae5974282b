#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Text;
}

namespace Jov {

// The truck data sheet inside the showroom and upgrade screens: whichever truck they ask for replaces every
// text. Its host screen shows and hides it.
class TruckSpecPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    // A truck the title content has no sheet for shows empty figures.
    void ShowTruckSpecPanel(const std::string& truckId);

    engine::Ref<engine::Text> wheelbaseText;
    engine::Ref<engine::Text> transmissionText;
    engine::Ref<engine::Text> axlesText;
    engine::Ref<engine::Text> lenghtText;
    engine::Ref<engine::Text> heightText;
    engine::Ref<engine::Text> widthText;
    engine::Ref<engine::Text> madeInText;
    engine::Ref<engine::Text> truckNameText;
    engine::Ref<engine::Text> truckHistoryText;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
