#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "engine/resources/Template.h"
#include "engine/resources/Texture.h"
#include "models/profile/WeatherCondition.h"

namespace platform::sky {
class Sky;
}

namespace Jov {

// The game-scene environment. Objects placed without a parent in the game world are gathered under its object.
// It holds the city's content roots, the road pieces that close the city towards the port, airport and
// offroad areas, and where the player comes out of each club.
class EnvironmentManagerGame : public engine::Component {
public:
    static inline engine::Ref<EnvironmentManagerGame> Instance;

    void OnCreated() override { Instance = this; }
    // Cleared so nothing re-parents under an environment that is gone.
    void OnDestroyed() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    bool showroomActivated = false;

    engine::Ref<engine::GameObject> cityParent;
    // Its parent object is the whole city detail block.
    engine::Ref<engine::GameObject> cityDetailsParent;
    engine::Ref<engine::GameObject> cityPortConnector;
    engine::Ref<engine::GameObject> cityAirportConnector;
    engine::Ref<engine::GameObject> cityOffroadConnector;
    engine::Ref<engine::Transform> club1ExitPosition;
    engine::Ref<engine::Transform> club2ExitPosition;
    // The main sky; its light is the sun.
    engine::Ref<platform::sky::Sky> skyMain;
    // The sky in use; the main menu's show switches its object on.
    engine::Ref<platform::sky::Sky> todSkyGame;
    MAVO3::Server::Domain::Models::WeatherCondition currentWeatherCondition =
        MAVO3::Server::Domain::Models::WeatherCondition::None;
    // Whether the sky clock is at night; the ambience at a game-scene start and the street lights follow it.
    bool isNight = false;
    // Whether the clock of the main sky reads night now; day without a sky or a clock.
    bool SkyClockAtNight() const;
    // The street-light pool: one real spot light per lamp shape, moved onto the lamp the player last entered.
    engine::Ref<engine::GameObject> spotSingleLight;
    engine::Ref<engine::GameObject> spotDoubleLight;
    engine::Ref<engine::GameObject> spotDoubleSecLight;
    engine::Ref<engine::GameObject> spotSingleSmallLight;
    engine::Ref<engine::GameObject> spotHighBeamLight;
    // The weather's particle object now shown (it carries the weather's sound), none in clear weather.
    engine::Ref<engine::GameObject> currentWeatherParticle;
    // The easing of a wiper's sweep, out and back.
    engine::Curve wiperAnimationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    // The seated passengers a cab can take, by passenger id from 1.
    std::vector<engine::Ref<engine::Template>> hitchHikingSittingPersons;
    // The truck wash: its foam (with its spray nozzles), its water, the foam bubbles, what the foam's rays may
    // land on, and the windscreen's dirt picture a wash puts back.
    engine::Ref<engine::Template> bubbleForWash;
    engine::Ref<engine::Template> waterRootTemplate;
    std::vector<engine::Ref<engine::Template>> bubbles;
    engine::LayerMask layerMaskCarWash;
    engine::Ref<engine::Texture> bugWindow1;
};

}  // namespace Jov
