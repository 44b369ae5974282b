#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace menu_canvas_testing {

// The menu scene's canvas with its manager and the main menu screen (bare: no buttons, shown), for one builder of
// the menu's pages to lay its screens on.
struct MenuCanvas {
    engine::GameObject* canvas = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MainMenuPanel* mainMenu = nullptr;
};

inline MenuCanvas BuildMenuCanvas(engine::Scene& scene) {
    MenuCanvas built;
    built.canvas = scene.CreateRoot("MenuCanvas");
    built.canvas->Add<engine::Canvas>();
    built.canvas->Add<engine::RectTransform>();
    built.menu = built.canvas->Add<Jov::UIManagerMenu>();
    engine::GameObject* screen = engine::GameObject::Create("MainMenuPanel", built.canvas);
    auto* rect = screen->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    built.mainMenu = screen->Add<Jov::MainMenuPanel>();
    return built;
}

// A scene of the menu's canvas with one builder's pages laid on it.
using PagesBuilder = void (*)(Jov::UIManagerMenu&, Jov::MainMenuPanel&, engine::GameObject*);
using PagesAndWorldBuilder = void (*)(Jov::UIManagerMenu&, Jov::MainMenuPanel&, engine::GameObject*, engine::Scene&);

inline engine::Scenes::Builder MenuPagesScene(PagesBuilder build) {
    return [build](engine::Scene& scene) {
        const MenuCanvas built = BuildMenuCanvas(scene);
        build(*built.menu, *built.mainMenu, built.canvas);
    };
}

inline engine::Scenes::Builder MenuPagesScene(PagesAndWorldBuilder build) {
    return [build](engine::Scene& scene) {
        const MenuCanvas built = BuildMenuCanvas(scene);
        build(*built.menu, *built.mainMenu, built.canvas, scene);
    };
}

}  // namespace menu_canvas_testing
