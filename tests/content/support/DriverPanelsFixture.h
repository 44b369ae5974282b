#pragma once

#include <functional>
#include <memory>

#include "content/scenes/GameSceneDriverPanels.h"
#include "core/events/EventHooks.h"
#include "core/localization/LocalizationManager.h"
#include "core/support/DriveFixture.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManager.h"

namespace driver_panels_testing {

// The drive's small screens as the game scene lays them out, on a canvas of their own over a shown driving
// screen, beside a signed-in player, the UI singleton and a localisation table with the texts they look up.
class DriverPanelsFixture : public drive_testing::DriveFixture {
protected:
    static constexpr const char* kTable = "DriverPanelsText";

    DriverPanelsFixture() {
        engine::Localization::RegisterLocale("en", "en");
        engine::Localization::RegisterTable(kTable, "en",
                                            R"({"truck_red": "Red Hauler", "Welcome_to_Berlin": "Willkommen in Berlin",
                                                "Welcome_to_Dresden": "Willkommen in Dresden",
                                                "violation_panel_redlight": "Red light violation"})");
        engine::GameObject* root = NewObject("Services");
        engine::World::KeepAcrossLoads(root);
        root->Add<Jov::LocalizationManager>()->tableReference = kTable;
        root->Add<Jov::UIManager>();
        counter = root;
        LoadScene("DriverPanels", [this](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateRoot("GamePlayCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            engine::GameObject* driving = engine::GameObject::Create("GamePlayPanel", canvas);
            driving->Add<engine::RectTransform>();
            drivingScreen = driving->Add<engine::PanelGroup>();
            content::BuildDriverPanels(canvas, drivingScreen);
        });
        Step(2);
    }

    template <class T>
    static T* Find() {
        return engine::World::FindFirst<T>(true);
    }

    // A finger on the button's centre; true when the button took the click.
    static bool Tap(const engine::Ref<engine::Button>& button) {
        if (!button) return false;
        const engine::EventSystem::PressResult press = engine::EventSystem::Test::Tap(button->gameObject());
        return press.pressed.get() == &button->gameObject() && press.clicked;
    }

    // Counts the raises of an event without arguments for as long as the fixture lives.
    std::shared_ptr<int> Count(Jov::Event<>& event) {
        auto count = std::make_shared<int>(0);
        hooks.AddLinked(counter, event, [count] { ++*count; });
        return count;
    }

    ~DriverPanelsFixture() override { hooks.RemoveAll(); }

    engine::PanelGroup* drivingScreen = nullptr;
    Jov::EventHooks hooks;
    // The owner of the counting handlers.
    engine::GameObject* counter = nullptr;
};

}  // namespace driver_panels_testing
