#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct GeneralSettings;
}

namespace Jov {

// The settings screen's first tab: speed unit, gear shifting and camera sensitivity, edited in the backend
// client's own record and stored only when the screen asks its tabs to save; the sign-in accounts linked,
// with the Google link offered; the maker's pages; and the way into the delete-account, legal-notice and
// store-review flows.
class GeneralSettingsPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    // Apple sign-in is not offered here; a player signed in with Google has nothing left to link.
    void OnStarted() override;

    engine::Ref<engine::Button> loginFacebookButton, loginGoogleButton, loginAppleButton;
    engine::Ref<engine::Text> loginFacebookText, loginGoogleText, loginAppleText;
    engine::Ref<engine::Image> connectedWithAppleImage, connectedWithGoogleImage;
    engine::Ref<engine::Toggle> MPHToggle, KMToggle, autoShiftingToggle, manuelShiftingToggle;
    engine::Ref<engine::Slider> cameraSensitivitySlider;
    engine::Ref<engine::Button> websiteCommunityButton, instagramCommunityButton, youtubeCommunityButton,
        restorePurchaseButton, moreGamesButton, deleteAccountButton, legalButton, rateUsButton;
    // The maker's pages, set by the scene.
    std::string websiteLink, instagramLink, youtubeLink, moreGamesLink;

    // The live record of the backend client, taken each time the tab is shown.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::GeneralSettings> generalSettings;

    // Each account button takes presses only while its account is not linked; a linked one shows the id.
    void RefreshAccountButtons();

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowGeneralSettingsPanel();
    void SaveSettingsPanel();
    void OnAppleLink();
    void OnGoogleLink();
    void ShowLinkedBadge(bool google);

    void OnLoginGoogle();
    void OnLoginApple();
    void OnMPH(bool on);
    void OnKM(bool on);
    void OnAutoShifting(bool on);
    void OnManuelShifting(bool on);
    void OnCameraSensitivity(float value);
    void OnWebsite();
    void OnInstagram();
    void OnYoutube();
    void OnMoreGames();
    void OnDeleteAccount();
    void OnLegal();
    void OnRateUs();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
