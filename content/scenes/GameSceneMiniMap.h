#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class MiniMapPanel;
}

namespace content {

// The frame around the minimap on the driving screen `hud` (the screen named "GamePlayPanel", which the frame
// counts distance on): the temperature and fuel gauges, the weather icon, the speed limit and the distance
// group, in the screen's upper left, and over the map picture the button that opens the full map.
Jov::MiniMapPanel* BuildMiniMapFrame(engine::GameObject& hud);
// The weather icons, one per icon index.
void RegisterMiniMapAssets();

// The weather icons' names, by icon index.
inline constexpr const char* kWeatherIconNames[] = {"Sunny",  "SunnyCloudy", "Rainy",  "LightRainy", "Snowy",
                                                    "Dusty",  "Cloudy",      "Foggy",  "NightSun"};

}  // namespace content
