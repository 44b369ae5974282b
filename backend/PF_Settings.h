#pragma once

#include <string>

#include "backend/PF_Part.h"
#include "models/Nullable.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/DisplaySettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/settings/SoundSettings.h"

namespace Jov {

// The player's settings records, one user-data key each. Read once during the backend start-up; the settings
// screens, the camera, the sound and the controls read and change the fields directly and then raise a save
// command, which writes the whole current record back.
class PF_Settings : public PF_Part {
public:
    // Every record starts with its defaults; a key the account does not hold keeps them.
    PF_Settings();

    static constexpr const char* kGeneralSettingsKey = "GeneralSettings";
    static constexpr const char* kDisplaySettingsKey = "DisplaySettings";
    static constexpr const char* kSoundSettingsKey = "SoundSettings";
    static constexpr const char* kControlSettingsKey = "ControlSettings";

    // Stores the owner and reads the four settings keys; the part is ready once that read has answered.
    void Init(PlayFabManager* pm);
    void GetSettingsData();

    // Each writes one record whole under its key; a failure leaves the changed record in place.
    void UpdateGeneralSettings();
    void UpdateSoundSettings();
    void UpdateControlSettings();
    // The pause menu's button size lives here; without this write it would be lost at every restart.
    void UpdateDisplaySettings();
    // A new account starts with the general, sound and control records stored; the display record is stored
    // the first time the player changes it.
    void CreateProfile();

    // The JSON text of the whole part.
    std::string ToJson() const;

    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::GeneralSettings> generalSettings;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::DisplaySettings> displaySettings;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::SoundSettings> soundSettings;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ControlSettings> controlSettings;
};

}  // namespace Jov
