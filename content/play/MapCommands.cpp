#include "content/play/MapCommands.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "content/PhysicsLayers.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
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
    for (engine::Transform* transform : engine::World::FindAll<engine::Transform>())
        if (engine::GameObject& object = transform->gameObject();
            object.name() == name && object.layer() == kMapWorldLayer && object.activeInHierarchy())
            return &object;
    return nullptr;
}

bool OnTheMap(const engine::GameObject* hit) {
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
    if (!camera) return "there is no map camera";
    const engine::GameObject* target = MapWorldObject(name);
    if (!target) return "the map world has nothing called " + name;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
    const auto width = static_cast<float>(engine::App::ScreenWidth());
    const auto height = static_cast<float>(engine::App::ScreenHeight());
    if (screen.z < 0 || screen.x < 0 || screen.y < 0 || screen.x > width || screen.y > height)
        return name + " is not in the shown part of the map";
    const engine::Vector2 point{screen.x, screen.y};
    engine::GameObject* under = engine::EventSystem::Current().HitAt(point);
    if (!OnTheMap(under))
        return "the tap at " + name + " lands on " + (under ? under->name() : std::string("nothing")) +
               ", not on a shown map";

    // Only the game's own lines: the backend's worker logs meanwhile too, and may still reach the sink after its
    // removal, so what it touches is shared with it.
    struct Hits {
        std::mutex mutex;
        std::vector<std::string> names;
        std::thread::id mainThread = std::this_thread::get_id();
    };
    auto hits = std::make_shared<Hits>();
    const int sink = engine::Log::AddSink([hits](const std::string& message, const std::string&, engine::LogType) {
        if (std::this_thread::get_id() != hits->mainThread || !message.starts_with(kHitLine)) return;
        const std::lock_guard lock(hits->mutex);
        hits->names.push_back(message.substr(kHitLine.size()));
    });
    engine::EventSystem::Test::Drag(point, point, 1);
    bool running = true;
    for (int f = 0; f < kTapFrames && running; ++f) running = frame();
    engine::Log::RemoveSink(sink);
    const std::lock_guard lock(hits->mutex);
    if (hits->names.empty()) return "the tap at " + name + " picked nothing on the map";
    if (hits->names.front() != name) return "the tap at " + name + " picked " + hits->names.front();
    return {};
}

}  // namespace content::play
