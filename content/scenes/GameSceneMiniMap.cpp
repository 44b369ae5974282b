/*
 * Builds the minimap's frame on the driving screen and hands its gauges, icons and texts to the
 * panel component, which keeps pointers to them. The weather sprites are registered and loaded
 * through one path helper and one name table, so the two sides cannot drift apart. Registration
 * has to come before the frame is built for the sprites to be found.
 */
#include "content/scenes/GameSceneMiniMap.h"

#include <memory>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/MiniMapPanel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using menu_widgets::Placed;

// The name is joined on without a slash: "Rainy" gives "MiniMap/WeatherRainy".
std::string WeatherIconPath(const char* name) { return std::string("MiniMap/Weather") + name; }

engine::Image* Gauge(const char* name, GameObject* parent, Vector2 offset, float fill) {
    auto* image = Placed(name, parent, offset, {20, 160})->Add<engine::Image>();
    image->setFill(fill);
    return image;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 offset, const char* text) {
    auto* label = Placed(name, parent, offset, {80, 40})->Add<engine::Text>();
    label->setText(text);
    return label;
}

}  // namespace

Jov::MiniMapPanel* BuildMiniMapFrame(GameObject& hud) {
    GameObject* frameObject = Placed("MiniMapFrame", &hud, {-680, 60}, {300, 200});
    auto* frame = frameObject->Add<Jov::MiniMapPanel>();
    // The map picture itself: a tap on it opens the full map.
    GameObject* picture = Placed("MapButton", frameObject, {0, 0}, {240, 200});
    picture->Add<engine::Image>();
    // The listener captures nothing and only raises the event, so the frame does not need to know
    // who opens the map.
    picture->Add<engine::Button>()->onClick.AddPersistentListener(
        [] { Jov::Events::UIGamePlay::ShowMiniMapPanel.Call(true); });

    frame->temperatureImage = Gauge("TemperatureGauge", frameObject, {-140, 0}, 0);
    frame->fuelImage = Gauge("FuelGauge", frameObject, {140, 0}, 1);
    frame->fuelImageFull = Placed("FuelFull", frameObject, {140, 90}, {20, 20})->Add<engine::Image>();
    frame->fuelImageLow = Placed("FuelLow", frameObject, {140, 90}, {20, 20})->Add<engine::Image>();
    // The full and low pictures share one place, so only one may be enabled; the low one starts
    // off to match the full gauge.
    frame->fuelImageLow->setEnabled(false);
    frame->weatherImage = Placed("WeatherIcon", frameObject, {-110, 120}, {40, 40})->Add<engine::Image>();
    // The order of loading is the index: the name at index 2, "Rainy", becomes sprite 2.
    // Reordering the table changes which icon an index shows.
    for (const char* name : kWeatherIconNames)
        frame->weatherSprites.push_back(engine::BuiltIn::Load<engine::Sprite>(WeatherIconPath(name)));
    frame->maxLimitSpeedText = Label("SpeedLimitText", frameObject, {110, 120}, "120");
    GameObject* distance = Placed("RemainingDistance", frameObject, {0, -120}, {160, 40});
    // Parent of both distance texts, so the number and its unit can be hidden together.
    frame->kmParent = distance;
    frame->kmValueText = Label("KmValueText", distance, {-40, 0}, "");
    frame->kmText = Label("KmText", distance, {40, 0}, "KM");
    // From cold to its running half in ten seconds.
    frame->temperatureSpeed = 0.05f;
    return frame;
}

void RegisterMiniMapAssets() {
    for (const char* name : kWeatherIconNames)
        engine::BuiltIn::Register<engine::Sprite>(WeatherIconPath(name), [name] {
            // The name is captured as a pointer to a string literal, which lives as long as the
            // program, so the factory may run at a later time.
            return std::make_unique<engine::Sprite>(std::string("Weather") + name, nullptr, engine::Rect{});
        });
}

}  // namespace content
