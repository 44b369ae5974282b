/*
 * Turns item ids into objects in the world and keeps records of them in lists. A truck is reused
 * only while the showroom is active, a character or rim set is made anew on each call, and
 * accessories and bull bars share one routine that looks for a pooled part before building one.
 * New trucks, characters and parts go through Instantiate, which ends the task with a SpawnFailure
 * when there is nothing to copy. After a truck, rim set or part is added, CheckPool drops the
 * oldest record if the list has passed its limit.
 */
#include "world/SpawnHelper.h"

#include <initializer_list>
#include <utility>

#include "core/constants/GameConst.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/resources/Texture.h"
#include "engine/resources/UnusedAssets.h"
#include "presentation/RaycastToGround.h"
#include "truck/BarProperties.h"
#include "truck/LightsController.h"
#include "truck/RimKeeper.h"
#include "truck/TruckMidPolyProperties.h"
#include "world/CabParts.h"
#include "world/JovSceneManager.h"
#include "world/SpawnFailure.h"
#include "world/SpawnManager.h"

namespace Jov {

using engine::GameObject;
using engine::Material;
using engine::Quaternion;
using engine::Ref;
using engine::Task;
using engine::Vector3;

namespace {

// False also when there is no scene manager, in which case ShowTruck builds a new truck instead of
// reusing one.
bool ShowroomActive() { return JovSceneManager::Instance && JovSceneManager::Instance->IsShowroomActive; }

// Every active mesh renderer below the object, in hierarchy order, with its shared material slots in order.
template <class F>
void ForEachSharedMaterial(const GameObject& root, F&& visit) {
    // A material used in several slots is visited once for each of them, so a visitor must bear
    // repeats. Empty slots are skipped. Objects have to be active before the scan or their
    // materials are missed.
    for (engine::MeshRenderer* renderer : root.FindAllBelow<engine::MeshRenderer>())
        for (std::size_t slot = 0; slot < renderer->MaterialCount(); ++slot)
            if (Material* material = renderer->SharedMaterial(slot)) visit(*material);
}

// The limits count records, and a list may hold exactly this many: the check runs after the new
// record is added and acts only above the limit.
constexpr std::size_t kTruckPoolLimit = GameConst::POOL_MAKS_COUNT;
constexpr std::size_t kPartPoolLimit = GameConst::POOL_CUSTOMIZATION_MAKS_COUNT;

// Hidden records stay in their list, which is what lets a later call find and show them again.
template <class Record>
void HideAll(const SpawnHelper::PoolList<Record>& list) {
    for (const auto& record : list)
        if (record) record->SetActive(false);
}

}  // namespace

// ---- loading and placing ----

Ref<engine::Template> SpawnHelper::LoadTemplate(const std::string& path) {
    // A missing template gives null and a log line without a name. ShowTruck tests for that
    // itself; the other callers leave it to Instantiate.
    Ref<engine::Template> found = engine::BuiltIn::Load(path);
    engine::Log::Info("loaded: resources" + (found ? found->name() : std::string()));
    return found;
}

// Returns a reference because failure leaves by exception, whether the template is null or the
// copy could not be made, so callers need no test. The path serves only the message.
GameObject& SpawnHelper::Instantiate(const Ref<engine::Template>& source, const std::string& path, Vector3 position,
                                     Quaternion rotation, engine::Transform* parent) {
    GameObject* made = source ? spawnManager.BasicInstantiate(source, position, rotation, parent) : nullptr;
    if (!made) throw SpawnFailure("Instantiate: no template at '" + path + "'");
    return *made;
}

// Only the records are let go; no object is hidden or destroyed here. A record that is also held
// elsewhere, such as the manager's current truck, lives on.
void SpawnHelper::Clear() {
    truckPoolList.clear();
    frontLinePoolList.clear();
    backLinePoolList.clear();
    accessoryConsolePoolList.clear();
    accessoryWindowPoolList.clear();
    accessoryLeftWindowPoolList.clear();
    accessoryWindshieldPoolList.clear();
    accessoryFanPoolList.clear();
    accessoryEmojiPoolList.clear();
    barBullPoolList.clear();
    yellowLightPoolList.clear();
}

// ---- trucks ----

Task<std::shared_ptr<TruckPool>> SpawnHelper::ShowTruck(std::string itemId, Vector3 position, Quaternion rotation,
                                                        bool resetTransform, bool interiorOptional) {
    // Tested after the reuse wait, during which the manager, and this helper with it, may go away.
    const Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<TruckPool> record;
    // Outside the showroom the list is not searched, so the same model is built again for each
    // call.
    if (ShowroomActive()) {
        for (const auto& pooled : truckPoolList)
            if (pooled && pooled->ItemId == itemId) {
                record = pooled;
                break;
            }
    }
    // Cleared before either path is taken, so a build that fails also leaves it false; only the
    // reuse path sets it.
    spawnManager.IsSpawnSameTruck = false;

    if (!record) {
        // Both templates first: a truck that cannot be built must not cost the player the one standing there.
        const Ref<engine::Template> body = LoadTemplate(kTruckFolder + itemId);
        const Ref<engine::Template> interior = LoadTemplate(kInteriorFolder + itemId + kInteriorSuffix);
        // A missing body always fails the call, a missing interior only when the caller did not
        // declare it optional. When both are missing, the message names the body.
        if (!body || (!interior && !interiorOptional)) {
            const std::string missing = !body ? kTruckFolder + itemId : kInteriorFolder + itemId + kInteriorSuffix;
            engine::Log::Error("ShowTruck: no template at '" + missing + "'; the truck shown stays");
            throw SpawnFailure("ShowTruck: no template at '" + missing + "'");
        }
        if (!interior)
            engine::Log::Error(std::string("ShowTruck: no template at '") + kInteriorFolder + itemId + kInteriorSuffix +
                               "'; the truck goes without its interior");
        // From here on the old truck is given up, which is why both templates had to be found
        // first.
        HideTruckPool();
        // Outside the showroom the manager's current truck is the one to destroy. The list is
        // emptied as well, so DropPooledTrucks then finds nothing and does not destroy that truck
        // a second time.
        if (!ShowroomActive()) {
            if (spawnManager.currentTruckPool->RCC)
                spawnManager.DestroySpawnedObject(&spawnManager.currentTruckPool->RCC->gameObject());
            truckPoolList.clear();
        }
        DropPooledTrucks();
        record = BuildTruck(itemId, body, interior, position, rotation);
    } else {
        spawnManager.IsSpawnSameTruck = true;
        co_await ShowReusedTruck(record, position, rotation, resetTransform);
        // With the manager gone no member may be touched, so the record goes back without its
        // lights and materials being set up.
        if (!manager) co_return record;
    }

    if (record->RCC)
        if (auto* lights = record->RCC->gameObject().Get<LightsController>()) {
            // A truck this player shows is the player's own: its lights answer the player's buttons.
            lights->OtherPlayer = false;
            lights->setEnabled(true);
        }
    spawnManager.fromMenuSameTruck = false;
    // This must come before SetBodyOcclusion, which reads the paint slots filled here, and after
    // the truck is active, since the scan passes over inactive renderers.
    SetCarMaterials(*record);
    SetBodyOcclusion(*record);
    // Not awaited, so the truck is handed back without waiting for the physics release.
    if (GameplayManager::Instance)
        GameplayManager::Instance->SetKinematic(*record, false, kKinematicReleaseMs).Forget();
    co_return record;
}

// Destroys the front truck only, then forgets the list. ShowTruck runs this before BuildTruck adds
// a record, so on that path there is no second truck behind the front one.
void SpawnHelper::DropPooledTrucks() {
    if (!truckPoolList.empty() && truckPoolList.front() && truckPoolList.front()->RCC)
        spawnManager.DestroySpawnedObject(&truckPoolList.front()->RCC->gameObject());
    truckPoolList.clear();
}

// Puts a truck together from its two templates: body, cab, record, then the cab hung in place. The
// order matters at the end, where the truck is switched on with its cab already attached. A null
// interior skips each cab step.
std::shared_ptr<TruckPool> SpawnHelper::BuildTruck(const std::string& itemId, const Ref<engine::Template>& body,
                                                   const Ref<engine::Template>& interior, Vector3 position,
                                                   Quaternion rotation) {
    GameObject& truck = Instantiate(body, kTruckFolder + itemId, position, rotation, nullptr);
    // Physics must not move the truck while it is being assembled; ShowTruck asks for the release
    // at its end.
    if (auto* rigidbody = truck.Get<engine::Rigidbody>()) rigidbody->kinematic = true;
    // Only the heading is kept, so the truck starts level: Euler angles of (10, 90, 5) become (0,
    // 90, 0).
    truck.transform().setEulerAngles(Vector3{0, truck.transform().eulerAngles().y, 0});

    GameObject* cab =
        interior ? &Instantiate(interior, kInteriorFolder + itemId + kInteriorSuffix, position, rotation, nullptr)
                 : nullptr;
    // The cab's parts are copied onto the truck's own properties, the same component the record
    // below points to, so users of the record see them.
    if (auto* mid = cab ? cab->Get<TruckMidPolyProperties>() : nullptr) {
        mid->bodyKit = &truck;
        SetMidProperties(truck, *mid);
    }

    auto record = std::make_shared<TruckPool>(itemId, truck.Get<VehicleController>(), truck.Get<TruckProperties>());
    truckPoolList.push_back(record);
    CheckPool(truckPoolList);

    // Null without a controller or without a chassis; the truck's root then carries the cab.
    GameObject* chassis = record->RCC ? record->RCC->chassis.get() : nullptr;
    if (cab) {
        if (!chassis) engine::Log::Warning("ShowTruck: " + itemId + " has no chassis; its interior rides on its root");
        // The local pose is reset right after, so the cab sits at its parent's origin whatever
        // pose it was made with.
        cab->transform().SetParent(chassis ? &chassis->transform() : &truck.transform(), false);
        cab->transform().setLocalPosition(Vector3::zero());
        cab->transform().setLocalRotation(Quaternion::identity());
    }

    SetShader(*record);
    truck.SetActive(true);
    return record;
}

// Without resetTransform the truck is neither hidden nor moved. With it, every pooled truck is
// hidden, this one included, and the move happens out of sight before the wait. After the wait
// only the record is used, held by the by-value pointer, so no manager test is needed here.
Task<> SpawnHelper::ShowReusedTruck(std::shared_ptr<TruckPool> truck, Vector3 position, Quaternion rotation,
                                    bool resetTransform) {
    if (resetTransform) {
        HideTruckPool();
        if (truck->RCC) truck->RCC->transform().SetPositionAndRotation(position, rotation);
    }
    co_await engine::DelayMs{static_cast<double>(kReuseWaitMs)};
    truck->SetActive(true);
}

// Gives the three outer paints the truck's occlusion texture. A truck without one has the map
// cleared, so a paint does not keep a texture set on it earlier. A paint slot that was not found
// is skipped.
void SpawnHelper::SetBodyOcclusion(TruckPool& tp) {
    TruckProperties* properties = tp.TruckProperties.get();
    if (!properties) return;
    for (Material* paint : {properties->bodyMaterial.get(), properties->hoodMaterial.get(),
                            properties->roofMaterial.get()}) {
        if (!paint) continue;
        if (properties->aoTexture) {
            paint->SetFloat(kOcclusion, 1);
            paint->SetTexture(kOcclusionMap, properties->aoTexture.get());
        } else {
            paint->SetTexture(kOcclusionMap, nullptr);
        }
    }
}

// Finds the paints by material name. If several materials match one name, the last in hierarchy
// order is kept; a name with no match leaves its slot as it was.
void SpawnHelper::SetCarMaterials(TruckPool& tp) {
    TruckProperties* properties = tp.TruckProperties.get();
    if (!properties) return;
    ForEachSharedMaterial(properties->gameObject(), [&](Material& material) {
        if (material.IsNamed(kBodyPaint)) properties->bodyMaterial = &material;
        else if (material.IsNamed(kHoodPaint)) properties->hoodMaterial = &material;
        else if (material.IsNamed(kRoofPaint)) properties->roofMaterial = &material;
        else if (material.IsNamed(kInteriorPaint)) properties->interiorMaterial = &material;
    });
}

// Changes nothing, so a built truck keeps the shaders its templates bring.
void SpawnHelper::SetShader(TruckPool&) {}

// The two steps are independent: a truck without TruckProperties still gets its steering wheel,
// and one without a controller still gets its cab parts.
void SpawnHelper::SetMidProperties(GameObject& truck, TruckMidPolyProperties& interior) {
    if (TruckProperties* to = truck.Get<TruckProperties>()) CopyCabParts(*to, interior);
    // The steering wheel the driver turns is the cab's, also when the cab has none.
    if (auto* controller = truck.Get<VehicleController>()) controller->SteeringWheel = interior.steeringWheel;
}

// ---- characters ----

Task<std::shared_ptr<CharacterPool>> SpawnHelper::ShowCharacter(std::string itemId, Vector3 position,
                                                                Quaternion rotation, bool active) {
    // The former character goes before the new template is looked up, so if that template is
    // missing, the call fails with no character standing and an empty list.
    for (const auto& record : characterPoolList) {
        if (!record) continue;
        record->SetActive(false);
        if (record->CP) spawnManager.DestroySpawnedObject(&record->CP->gameObject());
        engine::UnusedAssets::Free();
    }
    characterPoolList.clear();

    const std::string path = kCharacterFolder + itemId;
    GameObject& character = Instantiate(LoadTemplate(path), path, position, rotation, nullptr);
    auto record = std::make_shared<CharacterPool>(itemId, character.Get<CharacterItem>());
    characterPoolList.push_back(record);
    // The record is listed and returned even when the character stays inactive, so the caller can
    // bring it out later.
    character.SetActive(active);
    co_return record;
}

// ---- rims ----

Task<std::shared_ptr<CustomizationRimPool>> SpawnHelper::ShowFrontLine(std::shared_ptr<TruckPool> tp,
                                                                       std::string itemId, Vector3 position,
                                                                       Quaternion rotation, int count,
                                                                       std::string color) {
    // The list starts empty on each call, so a rim set is never taken from the pool, even for the
    // same item.
    frontLinePoolList.clear();
    auto rims = std::make_shared<CustomizationRimPool::List>();
    const std::string path = kRimFolder + itemId;
    for (int i = 0; i < count; ++i) {
        GameObject& rim = Instantiate(LoadTemplate(path), path, position, rotation, nullptr);
        rims->push_back(&rim.transform());
        if (i >= 1)
            if (auto* keeper = rim.Get<RimKeeper>()) currentRimAOTexture = keeper->aoTexture;
    }
    auto set = std::make_shared<CustomizationRimPool>(itemId, rims);
    frontLinePoolList.push_back(set);
    CheckPool(frontLinePoolList);
    // The rims have to be active before the search below, which sees only active renderers.
    set->SetActive(true);

    Material* paintable = nullptr;
    // One material is kept, the last match over the whole set. Colouring it does for all the rims
    // as long as they, being copies of one template, share it.
    for (const auto& rim : *rims)
        if (rim)
            ForEachSharedMaterial(rim->gameObject(), [&](Material& material) {
                if (material.IsNamed(kRimPaint)) paintable = &material;
            });
    TruckProperties* properties = tp ? tp->TruckProperties.get() : nullptr;
    // The set is still returned, so the rims can be fitted in their template's look. The truck's
    // rimMaterial then keeps its former value.
    if (!paintable || !properties) {
        engine::Log::Warning("ShowFrontLine: the rim " + itemId + " on " + (tp ? tp->ItemId : std::string()) +
                             " has no " + kRimPaint + " material to colour");
        co_return set;
    }
    properties->rimMaterial = paintable;
    engine::Color parsed;
    // The colour comes without its hash sign: "FF0000" is parsed as "#FF0000", red. Text that does
    // not parse leaves the material's colour alone.
    if (engine::Color::TryParseHtmlString("#" + color, parsed)) paintable->SetColor(Material::kMainColor, parsed);
    if (currentRimAOTexture) paintable->SetTexture(kOcclusionMap, currentRimAOTexture.get());
    co_return set;
}

// Makes nothing and gives null: the rear wheels take their rims from the front-line set, which is
// made with a rim for every wheel.
Task<std::shared_ptr<CustomizationRimPool>> SpawnHelper::ShowBackLine(std::string, Vector3, Quaternion, int,
                                                                      std::string) {
    co_return nullptr;
}

// ---- accessories and bull bars ----

template <class Record, class Make>
Task<std::shared_ptr<Record>> SpawnHelper::ShowPooledPart(PoolList<Record>& list, std::string path,
                                                          std::string itemId, Vector3 position, Quaternion rotation,
                                                          engine::Transform* parent, Make makeRecord) {
    // Hiding the whole list first keeps a slot to one visible part. If the new part's template is
    // then missing, the slot is left empty.
    HideAll(list);
    for (const auto& record : list) {
        // A record whose object is gone, for instance destroyed along with the truck it hung on,
        // is passed over and the part is built again.
        if (!record || record->ItemId != itemId || !record->PlacedPart()) continue;
        engine::Transform& pooled = *record->PlacedPart();
        // The part is moved to the mount's world pose first and then attached with that pose kept,
        // so it lands exactly on the mount. The position and rotation arguments count only for a
        // newly built part; without a parent a pooled part stays where it was.
        if (parent) pooled.SetPositionAndRotation(parent->position(), parent->rotation());
        pooled.SetParent(parent, true);
        record->SetActive(true);
        co_return record;
    }
    GameObject& made = Instantiate(LoadTemplate(path), path, position, rotation, parent);
    std::shared_ptr<Record> record = makeRecord(made);
    list.push_back(record);
    // The list is in order of building, not of last use, so a part shown again keeps its old place
    // and can be the next to go. The part dropped is already hidden by the call above.
    CheckPool(list);
    record->SetActive(true);
    co_return record;
}

// Not a coroutine itself: it prepares the path and the record maker, then hands on the task of
// ShowPooledPart.
Task<std::shared_ptr<CustomizationAccessoryPool>> SpawnHelper::ShowAccessory(PoolList<CustomizationAccessoryPool>& list,
                                                                             const char* folder, std::string itemId,
                                                                             Vector3 position, Quaternion rotation,
                                                                             engine::Transform* parent,
                                                                             bool unitScale) {
    std::string path = folder + itemId;
    // Captures by value, because the task can still be running after this function has returned.
    const auto makeRecord = [itemId, unitScale](GameObject& made) {
        // Applied after the part is attached, so the scale of one is relative to the mount.
        if (unitScale) made.transform().setLocalScale(Vector3::one());
        return std::make_shared<CustomizationAccessoryPool>(itemId, &made.transform());
    };
    return ShowPooledPart(list, std::move(path), itemId, position, rotation, parent, makeRecord);
}

// Each accessory slot has its own list and folder, so showing a part in one slot hides nothing in
// another, and the same item id in two slots means two separate parts.
Task<std::shared_ptr<CustomizationAccessoryPool>> SpawnHelper::ShowAccessoryConsole(std::string itemId,
                                                                                    Vector3 position,
                                                                                    Quaternion rotation,
                                                                                    engine::Transform* parent) {
    return ShowAccessory(accessoryConsolePoolList, kAccessoryConsoleFolder, std::move(itemId), position, rotation,
                         parent);
}

Task<std::shared_ptr<CustomizationAccessoryPool>> SpawnHelper::ShowAccessoryWindow(std::string itemId,
                                                                                   Vector3 position,
                                                                                   Quaternion rotation,
                                                                                   engine::Transform* parent) {
    return ShowAccessory(accessoryWindowPoolList, kAccessoryWindowFolder, std::move(itemId), position, rotation,
                         parent);
}

Task<std::shared_ptr<CustomizationAccessoryPool>> SpawnHelper::ShowAccessoryLeftWindow(std::string itemId,
                                                                                       Vector3 position,
                                                                                       Quaternion rotation,
                                                                                       engine::Transform* parent) {
    return ShowAccessory(accessoryLeftWindowPoolList, kAccessoryLeftWindowFolder, std::move(itemId), position,
                         rotation, parent);
}

// A windshield accessory comes at its natural size, whatever its template's root scale.
Task<std::shared_ptr<CustomizationAccessoryPool>> SpawnHelper::ShowAccessoryWindshield(std::string itemId,
                                                                                       Vector3 position,
                                                                                       Quaternion rotation,
                                                                                       engine::Transform* parent) {
    return ShowAccessory(accessoryWindshieldPoolList, kAccessoryWindshieldFolder, std::move(itemId), position,
                         rotation, parent, true);
}

Task<std::shared_ptr<CustomizationAccessoryPool>> SpawnHelper::ShowAccessoryFan(std::string itemId,
                                                                                Vector3 position,
                                                                                Quaternion rotation,
                                                                                engine::Transform* parent) {
    return ShowAccessory(accessoryFanPoolList, kAccessoryFanFolder, std::move(itemId), position, rotation, parent);
}

Task<std::shared_ptr<CustomizationAccessoryPool>> SpawnHelper::ShowAccessoryEmoji(std::string itemId,
                                                                                  Vector3 position,
                                                                                  Quaternion rotation,
                                                                                  engine::Transform* parent) {
    return ShowAccessory(accessoryEmojiPoolList, kAccessoryEmojiFolder, std::move(itemId), position, rotation,
                         parent);
}

Task<std::shared_ptr<CustomizationBarPool>> SpawnHelper::ShowBarBull(std::string itemId, Vector3 position,
                                                                     Quaternion rotation,
                                                                     engine::Transform* parent) {
    std::string path = kBarBullFolder + itemId;
    // A bar's record also keeps its BarProperties, so it needs its own maker and cannot go through
    // ShowAccessory.
    const auto makeRecord = [itemId](GameObject& made) {
        return std::make_shared<CustomizationBarPool>(itemId, &made.transform(), made.Get<BarProperties>());
    };
    return ShowPooledPart(barBullPoolList, std::move(path), itemId, position, rotation, parent, makeRecord);
}

// ---- rigid body and frames ----

Task<> SpawnHelper::ResetTruckRigidBody(engine::Rigidbody* body, std::optional<bool> finalValue) {
    // Held through a Ref because the body may be destroyed during the frame's wait. After it, no
    // value changes nothing, false frees the body, and true freezes it.
    const Ref<engine::Rigidbody> held(body);
    co_await WaitFrame();
    if (!finalValue || !held) co_return;
    if (!*finalValue) {
        held->constraints = engine::kFreezeNone;
        co_return;
    }
    held->constraints = engine::kFreezeAll;
    if (JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene) {
        // In the menu scene a frozen body also gets a child object at its own origin, which
        // carries the ground raycast.
        GameObject* ground = GameObject::Create("RaycastToGround", &held->gameObject());
        ground->transform().setLocalPosition(Vector3::zero());
        ground->transform().setLocalRotation(Quaternion::identity());
        ground->Add<RaycastToGround>();
    }
}

// Compares frame numbers instead of trusting one await: started in frame 100 and resumed still in
// frame 100, it waits again and ends once the count reads 101.
Task<> SpawnHelper::WaitFrame() {
    const std::int64_t frame = engine::Time::frameCount();
    while (engine::Time::frameCount() == frame) co_await engine::NextFrameAsync();
}

// ---- hiding and pool limits ----

void SpawnHelper::HideTruckPool() { HideAll(truckPoolList); }
// Taking no arguments, these can be passed as member pointers, as the equip cart does to empty a
// slot.
void SpawnHelper::HideFrontLinePool() { HideAll(frontLinePoolList); }
void SpawnHelper::HideAccessoryConsolePool() { HideAll(accessoryConsolePoolList); }
void SpawnHelper::HideAccessoryWindowPool() { HideAll(accessoryWindowPoolList); }
void SpawnHelper::HideAccessoryLeftWindowPool() { HideAll(accessoryLeftWindowPoolList); }
void SpawnHelper::HideAccessoryWindshieldPool() { HideAll(accessoryWindshieldPoolList); }
void SpawnHelper::HideAccessoryFanPool() { HideAll(accessoryFanPoolList); }
void SpawnHelper::HideAccessoryEmojiPool() { HideAll(accessoryEmojiPoolList); }
void SpawnHelper::HideBarBullPool() { HideAll(barBullPoolList); }
void SpawnHelper::HideBodyKitPool() { HideAll(bodyKitPoolList); }

// One removal per call is enough, since the check follows each single addition: were the limit 3,
// the fourth truck would push out the first. The record is copied before the erase so that its
// object can still be reached.
void SpawnHelper::CheckPool(PoolList<TruckPool>& list) {
    if (list.size() <= kTruckPoolLimit) return;
    const std::shared_ptr<TruckPool> oldest = list.front();
    list.erase(list.begin());
    if (oldest && oldest->RCC) spawnManager.DestroySpawnedObject(&oldest->RCC->gameObject());
}

// The limit counts sets, not rims, so dropping one set destroys all the rims that are still there.
void SpawnHelper::CheckPool(PoolList<CustomizationRimPool>& list) {
    if (list.size() <= kPartPoolLimit) return;
    const std::shared_ptr<CustomizationRimPool> oldest = list.front();
    list.erase(list.begin());
    if (oldest && oldest->TransformList)
        for (const auto& rim : *oldest->TransformList)
            if (rim) spawnManager.DestroySpawnedObject(&rim->gameObject());
}

// Serves accessory and bar records alike through PlacedPart(). A record whose object is already
// gone is just removed from the list.
template <class Pool>
void SpawnHelper::CheckPlacedPartPool(PoolList<Pool>& list) {
    if (list.size() <= kPartPoolLimit) return;
    const std::shared_ptr<Pool> oldest = list.front();
    list.erase(list.begin());
    if (oldest && oldest->PlacedPart()) spawnManager.DestroySpawnedObject(&oldest->PlacedPart()->gameObject());
}

// These overloads let ShowPooledPart call CheckPool by one name whichever record type it is
// working with.
void SpawnHelper::CheckPool(PoolList<CustomizationAccessoryPool>& list) { CheckPlacedPartPool(list); }
void SpawnHelper::CheckPool(PoolList<CustomizationBarPool>& list) { CheckPlacedPartPool(list); }

}  // namespace Jov
