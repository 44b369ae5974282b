/*
 * Builds a set of long-lived managers around the scene loader, for tests that load scenes and grid
 * cells and look at order, timing and state. A log component subscribes to the scene and grid
 * events and turns them into text lines with times; the fixture steps until an expected line turns
 * up and offers short checks of the truck and the loading panel. Managers, log, panel and truck
 * hang under one root that is kept across loads, so they outlast the scenes being swapped.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/GameScene.h"
#include "core/events/groups/JovScene.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/CharacterManager.h"
#include "liveops/MediationManager.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "truck/VehicleController.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/TruckPool.h"

namespace world_testing {

using Jov::JovSceneType;

// What the scene and grid events say, in the order they are raised, with the real time of each.
class SceneEventLog : public engine::Component {
public:
    // lines and times share their index: Add appends to both, and TimeOf finds a line in one and
    // reads its time from the other.
    std::vector<std::string> lines;
    std::vector<double> times;
    std::vector<engine::LoadHandle<engine::SceneInstance>> startedHandles;

    void OnEnabled() override {
        Jov::Events::JovScene::SceneLoadStarted += {this, &SceneEventLog::OnLoadStarted};
        Jov::Events::JovScene::SceneLoadCompleted += {this, &SceneEventLog::OnCompleted};
        Jov::Events::JovScene::SceneGridCurrentActivated += {this, &SceneEventLog::OnWorldReady};
        Jov::Events::JovScene::SceneGridLoadStarted += {this, &SceneEventLog::OnGridStarted};
        Jov::Events::JovScene::SceneGridLoadCompleted += {this, &SceneEventLog::OnGridCompleted};
        Jov::Events::JovScene::SceneGridUnloadStarted += {this, &SceneEventLog::OnGridUnloadStarted};
    }
    // Takes off the same six handlers that OnEnabled puts on. The two lists have to match: a
    // handler left on would go on logging while the component is disabled, and enabling it again
    // would add it a second time.
    void OnDisabled() override {
        Jov::Events::JovScene::SceneLoadStarted -= {this, &SceneEventLog::OnLoadStarted};
        Jov::Events::JovScene::SceneLoadCompleted -= {this, &SceneEventLog::OnCompleted};
        Jov::Events::JovScene::SceneGridCurrentActivated -= {this, &SceneEventLog::OnWorldReady};
        Jov::Events::JovScene::SceneGridLoadStarted -= {this, &SceneEventLog::OnGridStarted};
        Jov::Events::JovScene::SceneGridLoadCompleted -= {this, &SceneEventLog::OnGridCompleted};
        Jov::Events::JovScene::SceneGridUnloadStarted -= {this, &SceneEventLog::OnGridUnloadStarted};
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    // Gives the time of the first match. A line that was not logged gives -1, which sorts before
    // the logged times, so a comparison of two times first needs to know that both lines exist.
    double TimeOf(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return times[i];
        return -1;
    }

private:
    static std::string Cell(engine::Vector2Int c) { return std::to_string(c.x) + "." + std::to_string(c.y); }
    void Add(std::string line) {
        lines.push_back(std::move(line));
        times.push_back(engine::Time::realTime());
    }
    void OnLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle) {
        startedHandles.push_back(handle);
        Add("started " + std::string(Jov::JovSceneManager::SceneKey(type)));
    }
    void OnCompleted(JovSceneType type) { Add("completed " + std::string(Jov::JovSceneManager::SceneKey(type))); }
    void OnWorldReady() { Add("world ready"); }
    void OnGridStarted(engine::Vector2Int cell, engine::LoadHandle<engine::SceneInstance>) { Add("grid started " + Cell(cell)); }
    void OnGridCompleted(engine::Vector2Int cell) { Add("grid completed " + Cell(cell)); }
    void OnGridUnloadStarted(engine::Vector2Int cell, engine::LoadHandle<engine::SceneInstance>) {
        Add("grid unload started " + Cell(cell));
    }
};

// The persistent managers the loader works with, the world's scenes of content/, a menu scene with its UI
// manager, and a truck the gameplay manager holds.
class WorldTest : public testing_support::EngineTest {
protected:
    WorldTest() {
        content::RegisterWorldScenes();
        // Registrations are static and can still be there from an earlier test in the same
        // process, so the scene and its catalogue entry are each looked up first.
        if (!engine::Scenes::IsRegistered("MenuScene"))
            engine::Scenes::Register("MenuScene", [](engine::Scene& scene) {
                scene.CreateRoot("MenuCanvas")->Add<Jov::UIManagerMenu>();
            });
        if (!engine::AssetCatalogue::Find("MenuScene")) engine::AssetCatalogue::RegisterScene("MenuScene", "MenuScene");

        engine::GameObject* root = NewObject("GameManager");
        // The fixture's pointers lead into this tree and are used after top-level loads, so the
        // root has to survive them.
        engine::World::KeepAcrossLoads(root);
        mapLoading = root->Add<Jov::MapLoadingManager>();
        loader = root->Add<Jov::JovSceneManager>();
        gameplay = root->Add<Jov::GameplayManager>();
        camera = root->Add<Jov::CameraManager>();
        mediation = root->Add<Jov::MediationManager>();
        characters = root->Add<Jov::CharacterManager>();
        events = root->Add<SceneEventLog>();
        engine::GameObject* panel = engine::GameObject::Create("GridLoadingPanel", root);
        gridPanel = panel->Add<engine::PanelGroup>();
        // Transparent and inactive, so PanelShown is false until something brings the panel up.
        gridPanel->setOpacity(0);
        panel->SetActive(false);
        camera->gridLoadingPanel = panel;

        engine::GameObject* truck = engine::GameObject::Create("Truck", root);
        truckBody = truck->Add<engine::Rigidbody>();
        auto pool = std::make_shared<Jov::TruckPool>();
        pool->RCC = truck->Add<Jov::VehicleController>();
        gameplay->currentTruck = pool;
        Step();
    }

    // Loads a top-level scene and steps until its completion event.
    void LoadTopLevel(JovSceneType type) {
        // The log keeps earlier loads, so a scene loaded a second time already has its completion
        // line; the wait is for one more than before. Forget drops the load's result, which leaves
        // the log to tell of the end.
        const int before = events->Count("completed " + std::string(Jov::JovSceneManager::SceneKey(type)));
        loader->LoadSceneAsync(type).Forget();
        ASSERT_TRUE(StepUntil([&] {
            return events->Count("completed " + std::string(Jov::JovSceneManager::SceneKey(type))) > before;
        }));
    }

    // Both conditions count: a kinematic body without the frozen constraints is not held in this
    // sense.
    bool TruckHeld() const { return truckBody->kinematic && truckBody->constraints == engine::kFreezeAll; }
    // A panel in the middle of its fade does not count as shown.
    bool PanelShown() const { return gridPanel->gameObject().activeSelf() && gridPanel->opacity() == 1.f; }

    Jov::MapLoadingManager* mapLoading = nullptr;
    Jov::JovSceneManager* loader = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    Jov::CameraManager* camera = nullptr;
    Jov::MediationManager* mediation = nullptr;
    Jov::CharacterManager* characters = nullptr;
    SceneEventLog* events = nullptr;
    engine::PanelGroup* gridPanel = nullptr;
    engine::Rigidbody* truckBody = nullptr;
};

}  // namespace world_testing
