/*
 * Runs the free-drive map: it answers menu and travel events, places two pop-ups over the map and
 * leads on to the next menu page. Opening lays the map out and records the panel name in
 * MainMenuPanel; a chosen city then arrives through FreeTravelSet, which fills, places and opens
 * the city pop-up. Both pop-ups are placed again after each frame from their stored world
 * positions. The continue button is brought back by the free-travel, fast-travel and
 * pop-up-closing events.
 */
#include "ui/menu/FreeDrivePanel.h"

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CameraManager.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/menu/FreeDriveFastTravelPanelGarage.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(FreeDrivePanel, engine::Component, mapPanel, continueButton, backButton, fastTravelPopup,
                       freeTravelPopup, fastTravelPopUpTempPos, freeTravelPopUpTempPos);

namespace {

// Shared by the continue and back buttons; does nothing when the menu manager or its drive panel
// is missing.
void HideDrivePanel() {
    if (UIManagerMenu::Instance && UIManagerMenu::Instance->drivePanel)
        UIManagerMenu::Instance->drivePanel->SetActive(false);
}

}  // namespace

// Both buttons lose their listeners on disable, so a map opened again runs each of them once per click.
void FreeDrivePanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowFreeDrivePanel, {this, &FreeDrivePanel::OnShowFreeDrivePanel});
    _hooks.Add(Events::UIMenu::FreeTravelSet, {this, &FreeDrivePanel::OnFreeTravelSet});
    _hooks.Add(Events::PlayFab::OnFreeTravel, {this, &FreeDrivePanel::ShowContinueButton});
    _hooks.Add(Events::PlayFab::OnFastTravel, {this, &FreeDrivePanel::OnFastTravel});
    _hooks.Add(Events::UICommon::CloseFastTravelPopUp, {this, &FreeDrivePanel::ShowContinueButton});
    _controls.Click(continueButton, {this, &FreeDrivePanel::OnContinueClicked});
    _controls.Click(backButton, {this, &FreeDrivePanel::OnBackClicked});
}

void FreeDrivePanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void FreeDrivePanel::OnAfterFrame() {
    Anchor(fastTravelPopup, fastTravelPopUpTempPos);
    Anchor(freeTravelPopup, freeTravelPopUpTempPos);
}

void FreeDrivePanel::Anchor(const engine::Ref<engine::PanelGroup>& popup, engine::Vector3 worldPosition) {
    // Without a camera manager or map camera the pop-up stays where it was last put.
    if (!popup || !CameraManager::Instance || !CameraManager::Instance->minimapWorldCamera) return;
    auto* rect = popup->gameObject().Get<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector3 viewport = CameraManager::Instance->minimapWorldCamera->WorldToViewportPoint(worldPosition);
    const auto width = static_cast<float>(engine::App::ScreenWidth());
    const auto height = static_cast<float>(engine::App::ScreenHeight());
    // The viewport runs from 0 to 1 starting at the lower left corner while the offset counts from
    // the centre, so half the screen is taken off. On a 1920 by 1080 screen, viewport (0.75, 0.5)
    // gives (1440 - 960, 540 - 540) = (480, 0), and (0, 0) gives (-960, -540).
    rect->setAnchorOffset({viewport.x * width - width / 2, viewport.y * height - height / 2});
}

// The map is laid out the same way whichever road opened it.
void FreeDrivePanel::OnShowFreeDrivePanel(bool) {
    if (SpawnManager::Instance) SpawnManager::Instance->fromMenuSameTruck = true;
    if (mapPanel) mapPanel->ShowFreeDrivePanel(true);
    if (MainMenuPanel::Instance) MainMenuPanel::Instance->currentPanel = kGameModesPanel;
}

void FreeDrivePanel::OnFreeTravelSet(M::CityType city, engine::Transform* marker) {
    auto* popup = freeTravelPopup ? freeTravelPopup->gameObject().Get<FreeDriveFastTravelPanelGarage>() : nullptr;
    if (!popup) return;
    popup->Set(city);
    // Without a marker the stored position is kept, so the pop-up opens where the last one stood.
    if (marker) freeTravelPopUpTempPos = marker->position();
    // Placed before it opens; otherwise it could show at its old place until OnAfterFrame runs.
    Anchor(freeTravelPopup, freeTravelPopUpTempPos);
    popup->OpenPanel();
}

void FreeDrivePanel::ShowContinueButton() {
    if (continueButton) continueButton->gameObject().SetActive(true);
}

void FreeDrivePanel::OnFastTravel() {
    ShowContinueButton();
    if (mapPanel) mapPanel->ShowFreeDrivePanel(false);
}

// Leaves the drive panel active; OnContinueClicked hides it after this call.
void FreeDrivePanel::ContinueButton() { Events::UIMenu::ShowGameTypeSelectionPanel.Call(); }

void FreeDrivePanel::OnContinueClicked() {
    ContinueButton();
    HideDrivePanel();
}

void FreeDrivePanel::OnBackClicked() {
    Events::UIMenu::ShowMainMenuPanel.Call();
    HideDrivePanel();
}

}  // namespace Jov
