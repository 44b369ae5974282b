#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/TextMesh.h"
#include "engine/resources/Template.h"
#include "models/world/CityType.h"

namespace Jov {

struct TruckPool;
class VehicleController;

namespace Nested::GarageController {
// How far the player's company has grown; a door's level picks how it opens.
enum class LevelGarage : int { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Level5 = 4 };
}  // namespace Nested::GarageController

// A company garage in the world: where the spawner may place the truck and the driver, its interior light
// (on while the truck is inside this garage), its night lights and glowing walls that follow sunset and
// sunrise, its lock object and the company's logos. The garage triggers (layer 15) the truck enters are
// found below it by the truck's hub, which names the garage it entered.
class GarageController : public engine::Component {
public:
    using LevelGarage = Nested::GarageController::LevelGarage;

    // The physics layer of garage triggers.
    static constexpr int kTriggerLayer = 15;
    // A garage trigger with this tag lights the two-light garage.
    static constexpr const char* kTwoLightTag = "GarageTwoLight";
    // The asset key of the lock object.
    static constexpr const char* GARAGE_LOCK_TEMPLATE_KEY = "GarageLock";
    // Only materials of this shader glow at night.
    static constexpr const char* kNightShader = "StandardBuildings";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    std::vector<engine::Ref<engine::Transform>> characterSpawnPointList;
    std::vector<engine::Ref<engine::Transform>> truckSpawnPointList;
    engine::Ref<engine::Transform> garageLight;
    // Each carries a GarageDoor and a box collider.
    std::vector<engine::Ref<engine::Transform>> frontDoors;
    // Shown at night only.
    std::vector<engine::Ref<engine::Transform>> lightGroundTransform;
    engine::Ref<VehicleController> truck;
    bool isnight = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> insideCompanyLogo;
    std::vector<engine::Ref<engine::SpriteRenderer>> outsideCompanyLogo;
    // The logo the first play-through shows.
    engine::Ref<engine::SpriteRenderer> tutorialCompanyLogo;
    std::vector<engine::Ref<engine::Material>> GarageMaterialsForNight;
    MAVO3::Server::Domain::Models::CityType cityType{};
    engine::Ref<engine::GameObject> _garageLockObject;
    // Kept for templates that set them; nothing reads them.
    engine::Ref<engine::Template> lightTemplate;
    engine::Ref<engine::Transform> lightPosition;
    LevelGarage currentLevel = LevelGarage::Level1;
    std::vector<engine::Ref<engine::TextMesh>> insideCompanyNameTexts;
    float value = 0.5f;

    // Every garage is the player's own.
    bool IsGarageMine() const { return true; }
    void SetCityType(MAVO3::Server::Domain::Models::CityType type) { cityType = type; }
    // Asks for every front door to open, once: each door's trigger is switched off.
    void FrontDoorOpener();
    // Complete once the lock object exists; it is made only once.
    engine::Task<> InstantiateGarageLockObject();
    // Complete once every logo surface has asked for the sprite of `itemId`.
    engine::Task<> CompanyLogoSelectedTask(std::string itemId);
    // Night lights on and walls glowing at night; off and dark by day.
    void CheckLights();

    ENGINE_COPYABLE_DECLARED;

private:
    // A garage event that names another garage leaves this one as it is.
    bool Concerns(const GarageController* garage) const { return !garage || garage == this; }
    void OnGarageEntered(bool entered, GarageController* garage);
    void OnGarageEnteredTwoLight(bool entered, GarageController* garage);
    void OnGameTruckSpawned(TruckPool& truckPool);
    void OnSunset();
    void OnSunrise();
    void SetGarageLight(bool on);

    EventHooks _hooks;
};

}  // namespace Jov
