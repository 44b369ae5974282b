#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class MainMenuPanel;
class TruckPropertiesCard;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The company garage: its root (off until the main menu's company button opens it) holding the carousel's
// screen, the menu manager's company group, with the arrows at the sides, the way to the upgrade screen and the
// hub along the bottom, the change-location button in the bottom-left corner and the properties card; the
// main menu's company button with its badge; and the garage's template "CompanyShowroomParent" with the spot
// "SpawnPoint" where the shown truck stands.
void BuildCompanyGarage(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas);

// A truck properties card's parts on its own object: the logo and the name across the top, then the torque,
// comfort and fuel-tank rows, each a picture and a text.
void BuildTruckPropertiesCard(Jov::TruckPropertiesCard& card);

// The upgrade screen's six rows (level, five bar segments, and the upgrade button carrying the price, its
// currency, the upgrade and maximum labels), the fuel tank's pro badge and the properties card, on the screen's
// object.
void BuildUpgradeRows(engine::GameObject* screen);

// The hub's stance page: the camber and height sliders with their percentages, and the confirm button. Its
// group is returned for the hub.
engine::GameObject* BuildTuningStancePage(engine::GameObject* hub);

}  // namespace content
