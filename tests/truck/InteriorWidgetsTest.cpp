/*
 * Checks three cab widgets: a touch area that turns drags into camera rotation, a button that asks
 * for a light colour, and a navigation screen that depends on the mission type. The first two
 * speak through bus events, which a listener component records in order, so tests compare what was
 * sent and how often. The navigation screen is judged by its renderer after one frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerData.h"
#include "models/profile/ProfileGame.h"
#include "support/EngineTest.h"
#include "truck/InteriorLightButton.h"
#include "truck/InteriorNavTexture.h"
#include "truck/InteriorTouchArea.h"

namespace {

namespace UIGamePlay = Jov::Events::UIGamePlay;
namespace M = MAVO3::Server::Domain::Models;
using engine::Vector2;

// What the cab's widgets ask for on the bus.
class CabWidgetsHeard : public engine::Component {
public:
    // Subscribing and unsubscribing mirror each other, so the bus holds no handler of a listener
    // that is disabled.
    void OnEnabled() override {
        UIGamePlay::CustomizeInteriorCameraRotated += {this, &CabWidgetsHeard::Rotated};
        UIGamePlay::RGBLight += {this, &CabWidgetsHeard::Colour};
    }
    void OnDisabled() override {
        UIGamePlay::CustomizeInteriorCameraRotated -= {this, &CabWidgetsHeard::Rotated};
        UIGamePlay::RGBLight -= {this, &CabWidgetsHeard::Colour};
    }
    void Rotated(Vector2 v) { rotations.push_back(v); }
    void Colour(engine::Color c) { colours.push_back(c); }
    std::vector<Vector2> rotations;
    std::vector<engine::Color> colours;
};

class InteriorWidgetsTest : public testing_support::EngineTest {
protected:
    // The listener exists before any widget, so it also hears what a widget sends in its first
    // frame.
    InteriorWidgetsTest() { heard = NewObject("Heard")->Add<CabWidgetsHeard>(); }
    CabWidgetsHeard* heard = nullptr;
};

TEST_F(InteriorWidgetsTest, ADragLooksAroundEveryFrameAndTheReleaseStopsTheLookOnce) {
    auto* area = NewObject("TouchArea")->Add<Jov::InteriorTouchArea>();
    // Two frames yet one zero rotation: the stop is sent once, not repeated while idle.
    Step(2);
    // The very first frame stops a look nobody started.
    EXPECT_EQ(heard->rotations, (std::vector<Vector2>{Vector2{0, 0}}));
    heard->rotations.clear();

    engine::PointerData press;
    press.position = {100, 100};
    area->OnPointerDown(press);
    engine::PointerData drag;
    drag.position = {300, 50};
    area->OnBeginDrag(drag);
    area->OnDrag(drag);
    Step(2);
    // The drag is (200, -50) from the press point, and divided by 200 that gives (1, -0.25). It is
    // sent again in each frame although the finger moved only once.
    EXPECT_EQ(heard->rotations, (std::vector<Vector2>{Vector2{1, -0.25f}, Vector2{1, -0.25f}}));
    area->OnPointerUp(drag);
    Step(3);
    // Three frames after the release add a single entry to the two from the drag, and it is the
    // zero that stops the look.
    EXPECT_EQ(heard->rotations.size(), 3u);
    EXPECT_EQ(heard->rotations.back(), (Vector2{0, 0}));
}

TEST_F(InteriorWidgetsTest, TheLightButtonAsksForItsColourWhileEnabled) {
    engine::GameObject* object = NewObject("LightButton");
    // Kept inactive until its fields are set, so the component is first enabled with its button
    // and colour in place.
    object->SetActive(false);
    auto* button = object->Add<engine::Button>();
    auto* colour = object->Add<Jov::InteriorLightButton>();
    colour->selectButton = button;
    colour->color = engine::Color::blue();
    object->SetActive(true);
    button->Click();
    EXPECT_EQ(heard->colours, (std::vector<engine::Color>{engine::Color::blue()}));
    // Only the colour component is disabled. The button can still be clicked, but nothing more may
    // reach the bus.
    colour->setEnabled(false);
    button->Click();
    EXPECT_EQ(heard->colours.size(), 1u);
}

TEST_F(InteriorWidgetsTest, TheNavigationScreenStaysDarkInAFreeDriveOnly) {
    // Must come before the screens, because the helper below reaches the profile through
    // PlayFabManager::Instance.
    auto* backend = NewObject("Backend")->Add<Jov::PlayFabManager>();
    backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
    // Sets the mission before making the screen, as the screen decides when it starts. Each call
    // makes a new one, so no earlier result carries over.
    const auto screenAfterStart = [this](M::MissionType mission) {
        Jov::PlayFabManager::Instance->pfProfile.profileGame->MissionType = mission;
        engine::GameObject* screen = NewObject("NavScreen");
        auto* renderer = screen->Add<engine::MeshRenderer>();
        screen->Add<Jov::InteriorNavTexture>();
        Step();
        return renderer->enabled();
    };
    EXPECT_FALSE(screenAfterStart(M::MissionType::FreeDrive));
    EXPECT_TRUE(screenAfterStart(M::MissionType::None));
}

}  // namespace
