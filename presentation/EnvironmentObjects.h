#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"

namespace Jov {

// On the root of a piece of the world (a streamed world part, an area scene, the game scene's city): makes the
// piece follow day and night. At night its building materials glow, its night-only objects show, its light
// billboards turn towards the camera and the sun casts no shadows; a sunrise undoes that and gives soft
// shadows back, while a piece opened by day leaves the shadows alone. Offline, its first activation places
// hitchhikers at its spots, three spots in ten. One billboard loop runs per component: each StartCall (the
// arrest's return and the map openers call it again) replaces the running one. A spot whose template or area
// asset is missing is logged and skipped; the next spot is still served.
class EnvironmentObjects : public engine::Component {
public:
    static constexpr double kBillboardSeconds = 0.4;
    static constexpr double kFirstCallSettleSeconds = 2;
    static constexpr const char* kBeachFolder = "Hitchhikers/Beach/";
    static constexpr const char* kNormalFolder = "Hitchhikers/Normal/";
    static constexpr const char* kAreaAsset = "HitchhikerArea";
    static constexpr int kBeachTemplates = 8;
    static constexpr int kNormalTemplates = 9;

    std::vector<engine::Ref<engine::Material>> gridMaterials;
    std::vector<engine::Ref<engine::Material>> standartBuildingMaterials;
    std::vector<engine::Ref<engine::Transform>> gridNightObj;
    std::vector<engine::Ref<engine::Transform>> gridRotateObj;
    std::vector<engine::Ref<engine::GameObject>> hitchhikerPoints;
    bool isNight = false;
    bool active = false;
    engine::Ref<engine::Transform> _camera;

    // Kept for the world editor's tools; the game reads none of them.
    std::vector<std::string> gridMaterialsSTR;
    std::vector<std::string> gridNightObjSTR;
    std::vector<engine::Ref<engine::GameObject>> lightObj;
    std::vector<std::string> lightObjSTR;
    std::vector<std::string> gridRotateObjSTR;
    std::vector<engine::Ref<engine::GameObject>> startActiveLights;
    std::vector<engine::Ref<engine::GameObject>> startActiveGroundmeshes;
    bool IsGridPart = false;
    int mapPart = 0;
    float value = 0.5f;

    // Applies the day or night the sky clock reads now and (re)starts the billboard loop.
    void StartCall();
    void NightMaterials();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, gridMaterials, gridNightObj, gridRotateObj, hitchhikerPoints,
                    gridMaterialsSTR, gridNightObjSTR, lightObj, lightObjSTR, gridRotateObjSTR, startActiveLights,
                    startActiveGroundmeshes, IsGridPart, mapPart, value);

private:
    void OnSunset();
    void OnSunrise();
    void ShowNightObjects(bool shown);
    engine::Routine Billboards();
    engine::Routine SettleFirstCall();
    engine::Routine PlaceHitchhikers();

    engine::RoutineHandle _billboards;
    EventHooks _hooks;
};

}  // namespace Jov
