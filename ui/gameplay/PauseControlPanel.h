#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/GeneralSettings.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Jov {

// The pause menu's general page: the control type, gear shifting and speed unit as toggle groups, and the
// player's driven distance and playing time.
class PauseControlPanel : public engine::Component {
public:
    static constexpr float kMilesPerKilometre = 0.62f;

    void OnEnabled() override;
    void OnDisabled() override;

    // The page shown: the readouts filled and the toggles of the player's choices switched on.
    void ShowPauseControlSettingsPanel();
    // Bound in the scene: the control and general records saved.
    void SaveSettingsPanel();

    // "12.5 KM": metres driven in the unit, one decimal.
    static std::string DistanceText(float metres, bool mph);
    // Minutes played as "59m 30s", or with the total hours in front once there is an hour: "24h 05m 00s".
    static std::string PlayTimeText(float minutes);

    engine::Ref<engine::Toggle> steeringTog, tiltTog, arrowsTog, mphToggle, kmToggle, autoShiftingToggle,
        manuelShiftingToggle;
    engine::Ref<engine::Text> drivenDistanceText, timeTakenText;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ControlSettings> controlSettings;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::GeneralSettings> generalSettings;

private:
    // A toggle turned off writes nothing: the one its group turns on says what was chosen.
    void OnSteering(bool on);
    void OnTilt(bool on);
    void OnArrows(bool on);
    void OnMph(bool on);
    void OnKm(bool on);
    void OnAutoShifting(bool on);
    void OnManuelShifting(bool on);

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
