#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "world/GridAreas.h"

namespace Jov {

struct TruckPool;

// A world part's content near the on-foot player, in three nested levels of trigger areas (big, small, extra
// small): entering an area shows its content and switches on the triggers of the level below; a level is
// reached only through the one above it. It also gives the part its night look: the building materials glow,
// night-only objects show, and light billboards turn towards the camera.
class GridPartSpawnPoints : public engine::Component {
public:
    // The tags of content objects, read as filters; the tag text is the member's name.
    enum class tagss { xSmallDetailOBJ = 0, DetailOBJ = 1, xSmallOBJ = 2, SmallOBJ = 3, BigOBJ = 4 };
    static const char* TagOf(tagss tag);

    // Only materials of this shader follow day and night.
    static constexpr const char* kBuildingShader = "StandardBuildings";
    // Game seconds between two billboard turns.
    static constexpr double kBillboardSeconds = 0.5;
    // Billboards this far from the camera or farther stay as they are.
    static constexpr float kBillboardRange = 300;

    std::vector<engine::Ref<engine::Material>> gridMaterials;
    std::vector<engine::Ref<engine::Transform>> gridNightObj;
    std::vector<engine::Ref<engine::Transform>> gridRotateObj;
    std::vector<gridBigObj> gridBigObjList;
    std::vector<gridSmallObj> gridSmallObjList;
    std::vector<gridXSmallObj> gridXSmallObjList;
    std::vector<gridBigNewArea> gridBigNewAreaList;

    // The areas the character is in, per level, without duplicates. They point into gridBigNewAreaList,
    // which the scene fills once.
    std::vector<gridBigNewArea*> _currentGridBigArea;
    std::vector<gridSmallNewArea*> _currentGridSmallArea;
    std::vector<gridXSmallNewArea*> _currentGridXSmallArea;

    bool isNight = false;
    engine::Ref<engine::Transform> _camera;
    // A day or night change waits for the next frame to reach the materials.
    bool active = false;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

    void EnteredBigTriggerArea(bool entered, const std::string& name, int viewId);
    void EnteredSmallTriggerArea(bool entered, engine::Transform* area, int viewId);
    void EnteredXSmallTriggerArea(bool entered, engine::Transform* area, int viewId);
    // At start and on every world-ready signal: the flat lists, the extra-small triggers and the small areas'
    // detail go hidden; the current-area lists stay.
    void SceneGridCurrentActivated();

    ENGINE_COPYABLE(engine::Component, gridMaterials, gridNightObj, gridRotateObj, gridBigObjList, gridSmallObjList,
                    gridXSmallObjList, gridBigNewAreaList);

private:
    void OnSunset();
    void OnSunrise();
    void OnGameTruckSpawned(TruckPool& truck);

    void HideAllContent();
    void ApplyEmission();
    // One physics step per entry, so a long list does not switch in one frame.
    engine::Routine NightObjectSwitch(bool target);
    engine::Routine Billboards();
    void TurnBillboards();

    EventHooks _hooks;
};

}  // namespace Jov
