#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "world/CharacterPool.h"
#include "world/CustomizationAccessoryPool.h"
#include "world/CustomizationBarPool.h"
#include "world/CustomizationBodyKitPool.h"
#include "world/CustomizationRimPool.h"
#include "world/CustomizationYellowLightPool.h"
#include "world/TruckPool.h"

namespace engine {
class GameObject;
class Rigidbody;
class Template;
class Texture;
class Transform;
}  // namespace engine

namespace Jov {

class SpawnManager;
class TruckMidPolyProperties;

// The spawn worker: the one place templates of trucks, interiors, characters, rims, accessories and bull bars
// are loaded from the built-in resource folder and placed, with the records of what it placed kept per kind
// for reuse (at most five each). It decides nothing about what to show; the scene spawners tell it.
class SpawnHelper {
public:
    template <class Record>
    using PoolList = std::vector<std::shared_ptr<Record>>;

    // Template folders of the built-in resource folder, each followed by the item id.
    static constexpr const char* kTruckFolder = "_CAR/";
    static constexpr const char* kInteriorFolder = "_CAR/Interiors/";
    static constexpr const char* kCharacterFolder = "_CHARACTER/";
    static constexpr const char* kRimFolder = "_CAR_CUSTOMIZATION/_RIM/";
    static constexpr const char* kAccessoryConsoleFolder = "_CAR_CUSTOMIZATION/_ACCESSORY/_ACCESSORY_CONSOLE/";
    static constexpr const char* kAccessoryWindowFolder = "_CAR_CUSTOMIZATION/_ACCESSORY/_ACCESSORY_WINDOW/";
    static constexpr const char* kAccessoryLeftWindowFolder = "_CAR_CUSTOMIZATION/_ACCESSORY/_ACCESSORY_LEFT_WINDOW/";
    static constexpr const char* kAccessoryWindshieldFolder = "_CAR_CUSTOMIZATION/_ACCESSORY/_WINDSHIELD/";
    static constexpr const char* kAccessoryFanFolder = "_CAR_CUSTOMIZATION/_ACCESSORY/_ACCESSORY_FAN/";
    static constexpr const char* kAccessoryEmojiFolder = "_CAR_CUSTOMIZATION/_ACCESSORY/_ACCESSORY_EMOJIS/";
    static constexpr const char* kBarBullFolder = "_CAR_CUSTOMIZATION/_BAR/New/Prefabs/";
    // The interior model of the one quality variant the game ships.
    static constexpr const char* kInteriorSuffix = "_mid";

    // Paint zones, found by material name (a renderer's own copy counts as its source).
    static constexpr const char* kBodyPaint = "carpaint_main";
    static constexpr const char* kHoodPaint = "carpaint_hood";
    static constexpr const char* kRoofPaint = "carpaint_roof";
    static constexpr const char* kInteriorPaint = "interiorPaintMat";
    static constexpr const char* kRimPaint = "RimPaintable";
    static constexpr const char* kOcclusion = "_Occlusion";
    static constexpr const char* kOcclusionMap = "_OcclusionMap";

    // A freshly shown truck stays kinematic this long, so it settles before it can roll.
    static constexpr int kKinematicReleaseMs = 250;
    // A truck reused in the showroom shows again after this wait.
    static constexpr int kReuseWaitMs = 100;

    explicit SpawnHelper(SpawnManager& manager) : spawnManager(manager) {}

    PoolList<TruckPool> truckPoolList;
    PoolList<CharacterPool> characterPoolList;
    PoolList<CustomizationRimPool> frontLinePoolList;
    PoolList<CustomizationRimPool> backLinePoolList;
    PoolList<CustomizationAccessoryPool> accessoryConsolePoolList;
    PoolList<CustomizationAccessoryPool> accessoryWindowPoolList;
    PoolList<CustomizationAccessoryPool> accessoryLeftWindowPoolList;
    PoolList<CustomizationAccessoryPool> accessoryWindshieldPoolList;
    PoolList<CustomizationAccessoryPool> accessoryFanPoolList;
    PoolList<CustomizationAccessoryPool> accessoryEmojiPoolList;
    PoolList<CustomizationBarPool> barBullPoolList;
    PoolList<CustomizationYellowLightPool> yellowLightPoolList;
    PoolList<CustomizationBodyKitPool> bodyKitPoolList;
    // The occlusion texture of the last rim set that had one; kept across sets.
    engine::Ref<engine::Texture> currentRimAOTexture;

    // Forgets the pooled trucks, rims, accessories, bull bars and yellow lights; the character and body-kit
    // lists keep theirs. No object is touched.
    void Clear();

    // The truck of `itemId` at the pose. Outside the showroom the truck shown before goes; in the showroom a
    // pooled truck of that id is shown again 100 ms later. The templates are looked up first: when one is
    // missing the task fails and the truck shown stays where it is; with `interiorOptional` a missing interior
    // is logged and the truck goes without one.
    engine::Task<std::shared_ptr<TruckPool>> ShowTruck(std::string itemId, engine::Vector3 position,
                                                       engine::Quaternion rotation, bool resetTransform,
                                                       bool interiorOptional = false);
    // The character at the pose, always a new one: the one shown before goes. `active` false leaves it
    // inactive, as the game scene's walker waits in the truck.
    engine::Task<std::shared_ptr<CharacterPool>> ShowCharacter(std::string itemId, engine::Vector3 position,
                                                               engine::Quaternion rotation, bool active = true);
    // `count` rims of one template, all at the pose and coloured `color`; the caller puts each on its wheel.
    // The truck's rim material becomes the set's "RimPaintable".
    engine::Task<std::shared_ptr<CustomizationRimPool>> ShowFrontLine(std::shared_ptr<TruckPool> tp, std::string itemId,
                                                                      engine::Vector3 position,
                                                                      engine::Quaternion rotation, int count,
                                                                      std::string color);
    // Nothing has a back line of its own: completes with no record.
    engine::Task<std::shared_ptr<CustomizationRimPool>> ShowBackLine(std::string itemId, engine::Vector3 position,
                                                                     engine::Quaternion rotation, int count,
                                                                     std::string color);
    // The accessory or bar of that slot placed under `parent`, after hiding the slot's other pooled ones; a
    // pooled one of that id is shown again without a load.
    engine::Task<std::shared_ptr<CustomizationAccessoryPool>> ShowAccessoryConsole(std::string itemId,
                                                                                   engine::Vector3 position,
                                                                                   engine::Quaternion rotation,
                                                                                   engine::Transform* parent);
    engine::Task<std::shared_ptr<CustomizationAccessoryPool>> ShowAccessoryWindow(std::string itemId,
                                                                                  engine::Vector3 position,
                                                                                  engine::Quaternion rotation,
                                                                                  engine::Transform* parent);
    engine::Task<std::shared_ptr<CustomizationAccessoryPool>> ShowAccessoryLeftWindow(std::string itemId,
                                                                                      engine::Vector3 position,
                                                                                      engine::Quaternion rotation,
                                                                                      engine::Transform* parent);
    engine::Task<std::shared_ptr<CustomizationAccessoryPool>> ShowAccessoryWindshield(std::string itemId,
                                                                                      engine::Vector3 position,
                                                                                      engine::Quaternion rotation,
                                                                                      engine::Transform* parent);
    engine::Task<std::shared_ptr<CustomizationAccessoryPool>> ShowAccessoryFan(std::string itemId,
                                                                               engine::Vector3 position,
                                                                               engine::Quaternion rotation,
                                                                               engine::Transform* parent);
    engine::Task<std::shared_ptr<CustomizationAccessoryPool>> ShowAccessoryEmoji(std::string itemId,
                                                                                 engine::Vector3 position,
                                                                                 engine::Quaternion rotation,
                                                                                 engine::Transform* parent);
    engine::Task<std::shared_ptr<CustomizationBarPool>> ShowBarBull(std::string itemId, engine::Vector3 position,
                                                                    engine::Quaternion rotation,
                                                                    engine::Transform* parent);

    // One frame later: with true every axis of the body is frozen (and in the menu scene the truck is set down
    // on the ground below it), with false every constraint is cleared, without a value nothing more.
    engine::Task<> ResetTruckRigidBody(engine::Rigidbody* body, std::optional<bool> finalValue = std::nullopt);
    // Completes in the next frame.
    engine::Task<> WaitFrame();

    // The truck's body, hood, roof and interior paint are its renderers' shared materials of those names, so
    // what is done to them shows on everything sharing them.
    void SetCarMaterials(TruckPool& tp);
    // The game ships one shader set for every truck: there is nothing to switch.
    void SetShader(TruckPool& tp);
    // Copies the interior model's cab parts into the truck's holder.
    static void SetMidProperties(engine::GameObject& truck, TruckMidPolyProperties& interior);

    void HideTruckPool();
    void HideFrontLinePool();
    void HideAccessoryConsolePool();
    void HideAccessoryWindowPool();
    void HideAccessoryLeftWindowPool();
    void HideAccessoryWindshieldPool();
    void HideAccessoryFanPool();
    void HideAccessoryEmojiPool();
    void HideBarBullPool();
    void HideBodyKitPool();

    // Above the pool limit (five records) the oldest is dropped and what it placed is destroyed.
    void CheckPool(PoolList<TruckPool>& list);
    void CheckPool(PoolList<CustomizationRimPool>& list);
    void CheckPool(PoolList<CustomizationAccessoryPool>& list);
    void CheckPool(PoolList<CustomizationBarPool>& list);

    SpawnManager& spawnManager;

private:
    // The part pools whose record places a single object.
    template <class Pool>
    void CheckPlacedPartPool(PoolList<Pool>& list);

    // The template at the path, with the "loaded: resources" line every load writes.
    static engine::Ref<engine::Template> LoadTemplate(const std::string& path);
    // A copy of the template through the spawn manager; the task fails when none could be made.
    engine::GameObject& Instantiate(const engine::Ref<engine::Template>& source, const std::string& path,
                                    engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent);
    // A pooled part of that id shown again at the parent, or a new one made by `makeRecord` from its copy.
    template <class Record, class Make>
    engine::Task<std::shared_ptr<Record>> ShowPooledPart(PoolList<Record>& list, std::string path, std::string itemId,
                                                         engine::Vector3 position, engine::Quaternion rotation,
                                                         engine::Transform* parent, Make makeRecord);
    engine::Task<std::shared_ptr<CustomizationAccessoryPool>> ShowAccessory(PoolList<CustomizationAccessoryPool>& list,
                                                                            const char* folder, std::string itemId,
                                                                            engine::Vector3 position,
                                                                            engine::Quaternion rotation,
                                                                            engine::Transform* parent,
                                                                            bool unitScale = false);
    // Destroys the truck objects of the list and empties it.
    void DropPooledTrucks();
    engine::Task<> ShowReusedTruck(std::shared_ptr<TruckPool> truck, engine::Vector3 position,
                                   engine::Quaternion rotation, bool resetTransform);
    std::shared_ptr<TruckPool> BuildTruck(const std::string& itemId, const engine::Ref<engine::Template>& body,
                                          const engine::Ref<engine::Template>& interior, engine::Vector3 position,
                                          engine::Quaternion rotation);
    // The occlusion settings of the three body paints.
    static void SetBodyOcclusion(TruckPool& tp);
};

}  // namespace Jov
