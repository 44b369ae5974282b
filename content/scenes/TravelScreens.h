#pragma once

#include "engine/math/Vector3.h"
#include "models/world/CityType.h"

namespace engine {
class GameObject;
}

namespace Jov {
class MainMenuPanel;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The menu's free-drive map with its city pop-up, the fast-travel truck list and its don't-have-truck pop-up,
// and the pop-ups around an interrupted mission (continue, give up, the on-truck question). All start hidden.
void BuildMenuTravelScreens(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas);

// An available city marker of the map world at `at`, with the look it wears while the truck stands in a
// fast-travel station.
void BuildFastTravelCityMarker(engine::GameObject* parent, const char* name,
                               MAVO3::Server::Domain::Models::CityType city, engine::Vector3 at);

// The parking choice at the delivery point, on the game scene's delivery screen.
void BuildTravelDeliveryPanel(engine::GameObject* screen);

}  // namespace content
