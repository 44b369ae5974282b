#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct DailyLoginData;
}

namespace Jov {

class JovUIButton;

// The pop-up over the daily-login calendar after a claim: the day and its prize, and a close button. The
// calendar fades it in and out; this panel fills it, whether it is being shown or closed, and raises the close.
// With several prizes on a day, the last one filled is the one shown.
class DailyLoginCongratulationsPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> dayText, itemCount, itemName;
    // The background is optional.
    engine::Ref<engine::Image> itemBackground, itemImage;
    engine::Ref<JovUIButton> closeButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowDailyLoginRewardClaimPanel(bool state, MAVO3::Server::Domain::Models::DailyLoginData& day);

    EventHooks _hooks;
};

}  // namespace Jov
