#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct ControlSettings;
}

namespace Jov {

// The settings screen's control tab: how the truck is steered (steering wheel, tilt or arrow buttons), written
// into the backend client's control record and stored when the screen asks its tabs to save. A marker shows
// the kind chosen; the toggles' own states are never set from the record.
class ControlSettingsPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Hides the three markers, then shows the one of the stored kind; none while the record is not taken.
    void CheckSelectedButtons();
    void HideAllSelectedImage();

    engine::Ref<engine::Toggle> steeringTog, tiltTog, arrowsTog;
    engine::Ref<engine::GameObject> steeringSelectedImg, tiltSelectedImg, arrowsSelectedImg;

    // The live record of the backend client, taken when the tab is shown; unset until then.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ControlSettings> controlSettings;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowControlSettingsPanel();
    void SaveSettingsPanel();
    void OnSteering(bool on);
    void OnTilt(bool on);
    void OnArrows(bool on);

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
