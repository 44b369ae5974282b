#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/DeveloperTestScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/InitializeScene.h"
#include "content/scenes/MenuScene.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// A press a screen gives to another element on purpose.
struct DeliberateOverlap {
    const char* scene;
    const char* screen;
    const char* button;
    const char* caughtBy;
    const char* reason;
};
constexpr DeliberateOverlap kDeliberateOverlaps[] = {
    {content::kMenuScene, "CharacterPanel", "BuyButton", "SelectButton",
     "one place for the card's one action: buy for a character not owned, select for one owned; the card "
     "switches the other off"},
};

bool Deliberate(const std::string& scene, const std::string& screen, const std::string& button, const std::string& caughtBy) {
    for (const DeliberateOverlap& overlap : kDeliberateOverlaps)
        if (scene == overlap.scene && screen == overlap.screen && button == overlap.button && caughtBy == overlap.caughtBy)
            return true;
    return false;
}

// A full-canvas screen is a page: pages take turns, the other screens (the top bar, the truck card) lie over
// whichever page is shown.
bool IsPage(const GameObject& screen) {
    const auto* rect = screen.Get<engine::RectTransform>();
    return rect && screen.Get<engine::PanelGroup>() && rect->anchorMin() == engine::Vector2{0, 0} &&
           rect->anchorMax() == engine::Vector2{1, 1};
}

// Puts an object and its group as they were when the test took them.
class Saved {
public:
    explicit Saved(GameObject& object) : object_(&object), active_(object.activeSelf()) {
        if (auto* group = object.Get<engine::PanelGroup>())
            group_ = State{group->opacity(), group->interactable(), group->blocksInput()};
    }
    void Put(bool active, bool shown) const {
        object_->SetActive(active);
        if (auto* group = object_->Get<engine::PanelGroup>()) {
            group->setOpacity(shown ? 1.f : 0.f);
            group->setInteractable(shown);
            group->setBlocksInput(shown);
        }
    }
    void Restore() const {
        if (auto* group = object_->Get<engine::PanelGroup>()) {
            group->setOpacity(group_.opacity);
            group->setInteractable(group_.interactable);
            group->setBlocksInput(group_.blocksInput);
        }
        object_->SetActive(active_);
    }

private:
    struct State {
        float opacity = 0;
        bool interactable = false;
        bool blocksInput = false;
    };
    GameObject* object_;
    bool active_;
    State group_;
};

// A button a group inside its screen keeps hidden is not on the screen.
bool Visible(const engine::Button& button, const GameObject& screen) {
    for (const GameObject* object = button.gameObject().parent(); object && object != &screen; object = object->parent())
        if (const auto* group = object->Get<engine::PanelGroup>(); group && group->opacity() <= 0) return false;
    return true;
}

bool Below(const GameObject* hit, const GameObject& target) {
    for (; hit; hit = hit->parent())
        if (hit == &target) return true;
    return false;
}

class ButtonReachTest : public testing_support::EngineTest {
protected:
    // Every button a screen of the scene shows, tapped at its centre with that screen shown over the scene as
    // built; the presses that land elsewhere, as "screen/button caught by element".
    std::vector<std::string> Misses(const char* scene) {
        std::vector<std::string> misses;
        for (engine::Canvas* canvas : engine::World::FindAll<engine::Canvas>(true)) {
            GameObject& root = canvas->gameObject();
            std::vector<Saved> saved;
            for (GameObject* object = &root; object; object = object->parent()) saved.emplace_back(*object);
            for (GameObject* object = &root; object; object = object->parent()) object->SetActive(true);
            Walk(scene, root, true, misses);
            for (auto it = saved.rbegin(); it != saved.rend(); ++it) it->Restore();
        }
        return misses;
    }

    // Each screen under `parent` (every child of a canvas; below, every child with a group of its own) shown in
    // turn, over its sibling screens as built with its sibling pages hidden; then the screens inside it the same
    // way.
    void Walk(const char* scene, GameObject& parent, bool canvas, std::vector<std::string>& misses) {
        std::vector<GameObject*> screens, pages;
        for (const auto& child : parent.children()) {
            if (!canvas && !child->Get<engine::PanelGroup>()) continue;
            screens.push_back(child.get());
            if (IsPage(*child)) pages.push_back(child.get());
        }
        for (GameObject* screen : screens) {
            std::vector<Saved> saved;
            for (GameObject* page : pages) saved.emplace_back(*page);
            if (!IsPage(*screen)) saved.emplace_back(*screen);
            for (GameObject* page : pages) Saved(*page).Put(page->activeSelf(), false);
            Saved(*screen).Put(true, true);
            for (engine::Button* button : screen->FindAllBelow<engine::Button>()) {
                const auto* rect = button->gameObject().Get<engine::RectTransform>();
                if (!rect || !Visible(*button, *screen)) continue;
                const GameObject* hit = engine::EventSystem::Current().HitAt(rect->ScreenRect().center());
                if (Below(hit, button->gameObject())) continue;
                const std::string caughtBy = hit ? hit->name() : "nothing";
                if (Deliberate(scene, screen->name(), button->gameObject().name(), caughtBy)) continue;
                misses.push_back(screen->name() + "/" + button->gameObject().name() + " caught by " + caughtBy);
            }
            Walk(scene, *screen, false, misses);
            for (auto it = saved.rbegin(); it != saved.rend(); ++it) it->Restore();
        }
    }
};

TEST_F(ButtonReachTest, EveryButtonOfEveryScreenTakesAPressOnItsCentre) {
    content::RegisterAll();
    struct Case {
        const char* scene;
        engine::Scenes::Builder builder;
    };
    for (const Case& c : {Case{content::kStartupScene, &content::BuildInitializeScene},
                          Case{content::kMenuScene, &content::BuildMenuScene},
                          Case{content::kGameScene, &content::BuildGameScene},
                          Case{content::kDeveloperTestScene, &content::BuildDeveloperTestScene}}) {
        SCOPED_TRACE(c.scene);
        RestartRuntime();
        LoadScene(c.scene, c.builder);
        Step();
        for (const std::string& miss : Misses(c.scene)) ADD_FAILURE() << miss;
    }
}

}  // namespace
