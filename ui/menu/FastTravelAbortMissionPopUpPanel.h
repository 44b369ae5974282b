#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}

namespace Jov {

// Asked when a new trip is wanted while a drive runs: give the running mission up (also against the
// leave-mission video), or close.
class FastTravelAbortMissionPopUpPanel : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> cancelButton, closeButton;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> adPlacementData;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnRewardedVideoAdClosed(MAVO3::Server::Domain::Models::AdPlacementData& placement);
    void OnLeaveMissionAdReady();
    void FadeOut();
    void OnShowFastTravelAbortMissionPopUpPanel() {}
    void OnCancel();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
