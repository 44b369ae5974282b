/*
 * Turns short taps on the map picture into actions on the map's objects. Touch events mostly just
 * store state; while a touch is held, each frame converts its position into an offset from the
 * camera and adds to its duration. The release then checks that duration and casts a ray from the
 * last offset, so the handlers and the frame step share these fields.
 */
#include "presentation/MinimapCamera.h"

#include <string>

#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "gameplay/CityName.h"
#include "liveops/GetProButton.h"
#include "models/json/ModelEnum.h"
#include "ui/menu/FastTravelCityName.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void MinimapCamera::OnEnabled() {
    if (!camera) camera = gameObject().Get<engine::Camera>();
    _hooks.Add(Events::UIMenu::TouchMap, {this, &MinimapCamera::TouchMap});
    _hooks.Add(Events::UIMenu::TouchMapDown, {this, &MinimapCamera::TouchMapDown});
    _hooks.Add(Events::UIMenu::TouchMapUp, {this, &MinimapCamera::TouchMapUp});
}

void MinimapCamera::OnDisabled() { _hooks.RemoveAll(); }

void MinimapCamera::TouchMap(bool touched, engine::Vector2 position) {
    mapTouched = touched;
    touchPosition = position;
}

void MinimapCamera::TouchMapDown(bool, engine::Vector2) { touchedDown = true; }

void MinimapCamera::TouchMapUp(bool, engine::Vector2) {
    // A touch held for kTapSeconds or longer picks nothing.
    touchedDown = false;
    // The release has cleared the touch already, but the time and offsets still hold its last frame's.
    if (touchedTime >= kTapSeconds) return;
    Pick();
}

void MinimapCamera::OnFrame() {
    screenPosition = {touchPosition.x, touchPosition.y, 0};
    if (!mapTouched) {
        // The duration is cleared here, on the first frame without a touch, and not in the release
        // handler, which still needs it.
        touchedTime = 0;
        return;
    }
    x = screenPosition.x / static_cast<float>(engine::App::ScreenWidth());
    y = screenPosition.y / static_cast<float>(engine::App::ScreenHeight());
    // The offsets grow with the camera's height, since a higher camera covers more ground.
    const float h = transform().position().y;
    // Across the screen the picture shows twice as much of the map as it does from bottom to top.
    x2 = 2 * rayMultiplier * (x - 0.5f) * h;
    // The screen's centre gives 0. At height 100, a touch three quarters up gives 25 *
    // rayMultiplier, and one three quarters across gives 50 * rayMultiplier.
    y2 = rayMultiplier * (y - 0.5f) * h;
    touchedTime += static_cast<float>(engine::Time::frameDelta());
}

void MinimapCamera::Pick() {
    const engine::Vector3 at = transform().position();
    // The ray starts over the touched spot, at a fixed height instead of the camera's, and runs
    // along the camera's view direction, hitting only the layers in layerMask.
    const auto hit = engine::Physics::Ray({at.x + x2, kRayHeight, at.z + y2}, transform().forward(),
                                          engine::Mathf::Infinity, layerMask);
    if (!hit || !hit->transform) return;
    engine::GameObject& object = hit->transform->gameObject();
    engine::Log::Info("LayerMask : " + std::to_string(layerMask.value));
    engine::Log::Info("HitData : " + object.name());
    // The three checks are independent, so an object carrying several of these components triggers
    // each of them.
    if (auto* city = object.Get<CityName>()) {
        Events::UIInitialize::SelectFirstGarage.Call(city->cityType);
        engine::Log::Info("CityName : " + std::string(M::ModelEnum::Name(city->cityType)));
    }
    if (auto* pro = object.Get<GetProButton>()) {
        engine::Log::Info("HitData:Get Pro Button");
        pro->OpenProPackPanel();
    }
    // A fast-travel city that is not available ignores the tap.
    if (auto* fastTravel = object.Get<FastTravelCityName>(); fastTravel && fastTravel->available) {
        Events::UIMenu::FreeTravelSet.Call(fastTravel->cityType, &object.transform());
        engine::Log::Info("FreeTravelName : " + std::string(M::ModelEnum::Name(fastTravel->cityType)));
    }
}

}  // namespace Jov
