/*
 * Two script commands for the map screens, both answering with a reason text that is empty on
 * success. One raises the event that shows a map. The other turns a named object in the map world
 * into a screen point, checks that the touch would land on a map picture, sends the touch through
 * the event system and then reads from the game's log what the map pick hit.
 */
#include "content/play/MapCommands.h"

#include <vector>

#include "content/PhysicsLayers.h"
#include "content/play/GameLogLines.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "presentation/CameraManager.h"
#include "ui/gameplay/MapPanel.h"

namespace content::play {

namespace {

constexpr const char* kPlayerBuild = "open-map is only there in a developer build (truckgame --developer)";
constexpr std::string_view kHitLine = "HitData : ";
// The finger stays down one frame; the pick waits a frame or two more at most.
constexpr int kTapFrames = 4;

// The pickable map-world object of that name, among every loaded scene's.
engine::GameObject* MapWorldObject(const std::string& name) {
    // The layer test matters because an object elsewhere in the loaded scenes may share the name.
    // With several matches the first one found is used.
    for (engine::Transform* transform : engine::World::FindAll<engine::Transform>())
        if (engine::GameObject& object = transform->gameObject();
            object.name() == name && object.layer() == kMapWorldLayer && object.activeInHierarchy())
            return &object;
    return nullptr;
}

bool OnTheMap(const engine::GameObject* hit) {
    // The hit may be a child of the map picture, so the parents are searched too. A null hit skips
    // the loop and gives false.
    for (const engine::GameObject* at = hit; at; at = at->parent())
        if (at->Get<Jov::MapPanel>()) return true;
    return false;
}

}  // namespace

std::string MapCommands::OpenMap(const std::string& which) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    if (which == "first-garage")
        Jov::Events::UIInitialize::ShowFirstGarageMapPanel.Call();
    else
        Jov::Events::UIMenu::ShowFreeDrivePanel.Call(true);
    return {};
}

std::string MapCommands::TapMap(const std::string& name, const std::function<bool()>& frame) {
    const engine::Camera* camera =
        Jov::CameraManager::Instance ? Jov::CameraManager::Instance->minimapWorldCamera.get() : nullptr;
    // Checked on its own, so the script can tell a missing camera from an unknown name.
    if (!camera) return "there is no map camera";
    const engine::GameObject* target = MapWorldObject(name);
    if (!target) return "the map world has nothing called " + name;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
    const auto width = static_cast<float>(engine::App::ScreenWidth());
    const auto height = static_cast<float>(engine::App::ScreenHeight());
    // A negative z lies behind the camera, where x and y could still look valid. Points exactly on
    // the screen's edge are accepted.
    if (screen.z < 0 || screen.x < 0 || screen.y < 0 || screen.x > width || screen.y > height)
        return name + " is not in the shown part of the map";
    const engine::Vector2 point{screen.x, screen.y};
    engine::GameObject* under = engine::EventSystem::Current().HitAt(point);
    if (!OnTheMap(under))
        return "the tap at " + name + " lands on " + (under ? under->name() : std::string("nothing")) +
               ", not on a shown map";

    // Set up before the touch, so that the line the pick logs during the following frames is
    // collected.
    GameLogLines hits([](const std::string& line) { return line.starts_with(kHitLine); });
    // Start and end are the same point, so the finger does not travel.
    engine::EventSystem::Test::Drag(point, point, 1);
    bool running = true;
    for (int f = 0; f < kTapFrames && running; ++f) running = frame();
    const std::vector<std::string> picked = hits.Take();
    if (picked.empty()) return "the tap at " + name + " picked nothing on the map";
    // The first logged pick decides. "HitData : Oslo" loses its ten leading characters and leaves
    // "Oslo", which must equal the name asked for.
    if (const std::string hit = picked.front().substr(kHitLine.size()); hit != name)
        return "the tap at " + name + " picked " + hit;
    return {};
}

}  // namespace content::play
