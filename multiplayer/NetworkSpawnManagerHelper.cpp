/*
 * Builds the objects that stand for players in a room and the parts mounted on their trucks. A
 * remote truck or character is copied from its template folder in one call; what would act as the
 * local player's own is removed or disabled, a serializer is attached, and the result is wrapped
 * in a pool record that joins the network manager's lists. The local character already exists in
 * the spawner's current pool, so it only gains components and a record. Body kits, accessories,
 * bars and wheel parts other than front rims come from awaited asset loads instead. The spawner
 * and the asset, game and network managers are shared singletons tested before use, so a missing
 * one gives a null result or skips a step.
 */
#include "multiplayer/NetworkSpawnManagerHelper.h"

#include "core/assets/AssetManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "gameplay/CharacterItem.h"
#include "multiplayer/CharacterSerializer.h"
#include "multiplayer/MultiplayerCarPool.h"
#include "multiplayer/MultiplayerCharacterPool.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkSpawnManager.h"
#include "multiplayer/NetworkSpawnReplication.h"
#include "multiplayer/TorvenNetExtensions.h"
#include "multiplayer/TruckSerializer.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/NetworkPlayer.h"
#include "net/client/component/NetworkTransformBase.h"
#include "truck/BarProperties.h"
#include "truck/CarCollision.h"
#include "truck/TruckProperties.h"
#include "world/BarLightPool.h"
#include "world/CustomizationAccessoryPool.h"
#include "world/CustomizationBarPool.h"
#include "world/CustomizationBodyKitPool.h"
#include "world/CustomizationRimPool.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"

namespace TorvenNet_::Management::Spawning {

namespace Data = TorvenNet::Data::DataTypes;
using General::NetworkManager;
using Helper::TorvenNetExtensions;
using TorvenNet::Client::Component::NetworkIdentity;
using TorvenNet::Client::Component::NetworkPlayer;
using TorvenNet::Client::Component::NetworkTransformBase;

namespace {

// A copy of the template at `path` through the spawner; none (logged with the path) when there is no such
// template or no spawner.
engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Quaternion rotation,
                                const char* step) {
    // Template and spawner are both tested before the copy is made, so BasicInstantiate is not
    // reached without a template. A single check afterwards covers a missing template, a missing
    // spawner and a copy that did not come about.
    const engine::Ref<engine::Template> source = engine::BuiltIn::Load(path);
    Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    engine::GameObject* made = source && spawner ? spawner->BasicInstantiate(source, position, rotation, nullptr) : nullptr;
    if (!made) engine::Log::Error(std::string(step) + ": no template at '" + path + "'; it is left out");
    return made;
}

// Null means either no network manager or no player under that connection id. The search uses find
// on a const reference, so asking about an unknown id adds no entry; callers hand a null result on
// to the character set-up.
std::shared_ptr<NetworkPlayer> NetworkPlayerOf(std::int32_t connectionId) {
    if (!NetworkManager::Exists()) return nullptr;
    const auto& players = NetworkManager::Instance()->NetworkPlayers;
    const auto found = players.find(connectionId);
    return found == players.end() ? nullptr : found->second;
}

// A null client gives an empty id, so a record can be built without one.
std::string PlayFabIdOf(const NetworkSpawnManagerHelper::Client& client) {
    return client ? client->PlayFabId.ToString() : std::string();
}

// A part built from its asset (the bare item id) at the pose, as the record `make` builds from its object;
// none when the asset is missing.
template <class Record, class Make>
engine::Task<std::shared_ptr<Record>> PlaceAsset(std::string itemId, engine::Vector3 position,
                                                 engine::Quaternion rotation, engine::Transform* parent, Make make) {
    // The item id and the make callable are taken by value, so they live in the coroutine's frame
    // and are still there when it resumes after the load.
    Jov::AssetManager* assets = Jov::AssetManager::Instance.get();
    if (!assets) co_return nullptr;
    const engine::Ref<engine::GameObject> made = co_await assets->InstantiateAsync(itemId, position, rotation, parent);
    if (!made) {
        engine::Log::Error("PlacePart: no asset '" + itemId + "'; it is left out");
        co_return nullptr;
    }
    // The null check above lets make take the object by reference. The record is activated only
    // after make has finished placing the object.
    std::shared_ptr<Record> record = make(*made);
    record->SetActive(true);
    co_return record;
}

}  // namespace

// ---- remote trucks ----

std::shared_ptr<MultiplayerCarPool> NetworkSpawnManagerHelper::ShowRemoteCar(const Client& client,
                                                                             const std::string& itemId,
                                                                             Vector3 position, Quaternion rotation) {
    // The copy's contact hub would take the place of the player's own.
    const engine::Ref<Jov::CarCollision> playersHub = Jov::CarCollision::Instance;
    engine::GameObject* truck = Instantiate(Jov::SpawnHelper::kTruckFolder + itemId, position, rotation, "ShowRemoteCar");
    if (!truck) return nullptr;
    // At once: a hub waiting for the frame's end would still follow the player's walker with this truck.
    if (auto* hub = truck->Get<Jov::CarCollision>()) engine::World::DestroyNow(hub);

    // Either pointer is null when the template lacks that component. The properties are tested
    // before they are written to, and both go into the pool record as they are.
    auto* controller = truck->Get<Jov::VehicleController>();
    auto* properties = truck->Get<Jov::TruckProperties>();
    // A serializer already on the template is reused, so the truck does not end up with two. It
    // gets its client here, before the truck is activated.
    auto* serializer = TorvenNetExtensions::GetOrAddComponent<TruckSerializer>(*truck);
    serializer->SetPlayerRuntimeData(client);
    if (properties) {
        properties->itemID = itemId;
        properties->otherCar = true;
    }
    // A kinematic body is not moved by forces or gravity, so the truck holds its spawn pose while
    // it is being set up. The delayed call further down returns it to normal physics.
    if (auto* body = truck->Get<engine::Rigidbody>()) body->kinematic = true;
    // The whole object carrying a camera goes, not just the camera component. The root is spared,
    // because destroying it would take the truck itself.
    for (engine::Camera* camera : truck->FindAllBelow<engine::Camera>())
        if (&camera->gameObject() != truck) engine::World::Destroy(&camera->gameObject());
    // Keeps the heading and drops pitch and roll, so a copy whose Euler angles read (12, 90, 5)
    // ends at (0, 90, 0) and starts level.
    truck->transform().setEulerAngles(Vector3{0, truck->transform().eulerAngles().y, 0});

    auto tp = std::make_shared<Jov::TruckPool>(itemId, controller, properties);
    auto record = std::make_shared<MultiplayerCarPool>(PlayFabIdOf(client), tp, serializer);
    // Without a network manager the record joins no list but is still activated and returned.
    if (NetworkManager::Exists()) NetworkManager::Instance()->CarPoolList.push_back(record);
    record->SetActive(true);
    // The wait is detached, so the caller receives a truck that is still kinematic. The task takes
    // its own shared pointer to the record, which keeps the record alive until the delay has
    // passed.
    NetworkSpawnManager::SetKinematicDelayed(record, false, Jov::SpawnHelper::kKinematicReleaseMs).Forget();
    // Comes after the copy is made, stripped and activated, so whatever those steps left in
    // Instance is replaced by the hub saved at the top. An early return needs no such step, as no
    // truck was made.
    Jov::CarCollision::Instance = playersHub;
    return record;
}

// All rims stand at the same pose without a parent. The truck's properties and the colour are not
// read here. An item id without a template ends the build on its first pass, before any rim
// exists, while a count of zero gives an empty but active set.
std::shared_ptr<Jov::CustomizationRimPool> NetworkSpawnManagerHelper::ShowFrontLineInternal(
    Jov::TruckProperties&, const std::string& itemId, Vector3 position, Quaternion rotation, int count,
    const std::string&) {
    const std::string path = Jov::SpawnHelper::kRimFolder + itemId;
    auto rims = std::make_shared<Jov::CustomizationRimPool::List>();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* rim = Instantiate(path, position, rotation, "ShowFrontLine");
        if (!rim) return nullptr;
        rims->emplace_back(&rim->transform());
    }
    auto set = std::make_shared<Jov::CustomizationRimPool>(itemId, rims);
    set->SetActive(true);

    // The paint routine colours this list for its other readers; each truck's own rims keep the colour its
    // own routine gives them.
    Jov::GameManager* game = Jov::GameManager::Instance.get();
    // The rims do not depend on the game manager; without one only the gathering of paint
    // materials is skipped.
    if (!game) return set;
    // Cleared first, so the list describes the latest rim set alone. Four rims with two renderers
    // each, and one rim paint material per renderer, leave eight entries.
    game->materialListRim.clear();
    for (const auto& rim : *rims)
        if (rim)
            for (engine::MeshRenderer* renderer : rim->gameObject().FindAllBelow<engine::MeshRenderer>())
                for (engine::Material* material : renderer->OwnMaterials())
                    if (material && material->IsNamed(Jov::SpawnHelper::kRimPaint))
                        game->materialListRim.emplace_back(material);
    return set;
}

// ---- characters ----

std::shared_ptr<MultiplayerCharacterPool> NetworkSpawnManagerHelper::ShowRemoteCharacter(const Client& client,
                                                                                         const std::string& itemId) {
    engine::GameObject* character = Instantiate(Jov::SpawnHelper::kCharacterFolder + itemId, Vector3::zero(),
                                                Quaternion::identity(), "ShowRemoteCharacter");
    if (!character) return nullptr;
    // The pool record below is built around a character item, so one is added when the template
    // has none.
    auto* item = TorvenNetExtensions::GetOrAddComponent<Jov::CharacterItem>(*character);
    // The copy's character item would act as this player's own walker when it is shown (the on-foot screen,
    // the camera, the police's target); it is removed in the set-up that follows and never runs.
    item->setEnabled(false);
    auto* serializer = TorvenNetExtensions::GetOrAddComponent<CharacterSerializer>(*character);
    // The network player is null when the client is missing or its connection id is not in the
    // manager's table. The identity is whatever the template carries; none is added here.
    Replication::SetUpCharacterController(*character, client, client ? NetworkPlayerOf(client->ConnectionId) : nullptr,
                                          character->Get<NetworkIdentity>(), itemId);

    auto cp = std::make_shared<Jov::CharacterPool>(itemId, item);
    cp->SetActive(true);
    auto record = std::make_shared<MultiplayerCharacterPool>(PlayFabIdOf(client), cp, serializer);
    if (NetworkManager::Exists()) NetworkManager::Instance()->CharacterPoolList.push_back(record);
    return record;
}

// Works on the walker already in the world and creates no object. Components are got or added, so
// a repeated call reuses them, but each successful call appends another record to the character
// list.
std::shared_ptr<MultiplayerCharacterPool> NetworkSpawnManagerHelper::SetLocalCharacterForMultiplayer(bool activate) {
    Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    const std::shared_ptr<Jov::CharacterPool> cp = spawner ? spawner->currentCharacterPool : nullptr;
    Jov::CharacterItem* item = cp ? cp->CP.get() : nullptr;
    // Checked before anything is touched, so a missing spawner, pool, item or network manager
    // leaves the character as it was.
    if (!item || !NetworkManager::Exists()) return nullptr;
    NetworkManager& network = *NetworkManager::Instance();
    engine::GameObject& o = item->gameObject();
    // The local client data must be filled in before this call, since its connection and player
    // ids are read directly below.
    const auto& local = network.LocalClientData;

    auto* serializer = TorvenNetExtensions::GetOrAddComponent<CharacterSerializer>(o);
    Replication::SetUpCharacterController(o, local, NetworkPlayerOf(local->ConnectionId), o.Get<NetworkIdentity>(),
                                          cp->ItemId);
    auto record = std::make_shared<MultiplayerCharacterPool>(local->PlayFabId.ToString(), cp, serializer);
    network.CharacterPoolList.push_back(record);

    auto* identity = TorvenNetExtensions::GetOrAddComponent<NetworkIdentity>(o);
    identity->IsLocalPlayer = true;
    identity->NetworkPlayer = network.LocalPlayer.get();
    identity->ConnectionID = local->ConnectionId;
    identity->PlayFabId = local->PlayFabId.ToString();
    // Player and identity point at each other. With no local player the identity's pointer is null
    // and the link back is skipped.
    if (network.LocalPlayer) network.LocalPlayer->CharacterIdentity = identity;
    identity->EntityData = Data::NetworkEntityData(Data::EntityDataType::Character);

    NetworkTransformBase* transform = Replication::GetOrAddNetworkTransform(o);
    identity->NetworkTransform = transform;
    // Initialised with the transform of the character model held by the item, not of the item's
    // own object; null when the item has no model.
    if (transform) transform->Initialize(item->character ? &item->character->transform() : nullptr);
    Replication::SetUpAnimator(o, true);

    // With activate false nothing is switched off: record and object keep the state they had,
    // which suits a walker that must stay as it is.
    if (activate) {
        record->SetActive(true);
        o.SetActive(true);
    }
    return record;
}

// ---- parts a remote truck does not show ----

engine::Task<std::shared_ptr<Jov::CustomizationBodyKitPool>> NetworkSpawnManagerHelper::ShowBodyKit(
    std::string itemId, Vector3 position, Quaternion rotation, engine::Ref<engine::Transform> parent) {
    // The lambda holds its own copy of the item id because it runs when the load has finished,
    // after this function has returned.
    return PlaceAsset<Jov::CustomizationBodyKitPool>(itemId, position, rotation, parent.get(),
                                                     [itemId](engine::GameObject& made) {
                                                         // Moves the kit onto its parent's origin whatever
                                                         // position was passed in; the rotation is left
                                                         // alone.
                                                         made.transform().setLocalPosition(Vector3::zero());
                                                         return std::make_shared<Jov::CustomizationBodyKitPool>(
                                                             itemId, &made.transform());
                                                     });
}

engine::Task<std::shared_ptr<Jov::CustomizationAccessoryPool>> NetworkSpawnManagerHelper::ShowAccessoryConsole(
    std::string itemId, Vector3 position, Quaternion rotation, engine::Ref<engine::Transform> parent) {
    // Unlike a body kit, an accessory keeps the position it was instantiated with.
    return PlaceAsset<Jov::CustomizationAccessoryPool>(itemId, position, rotation, parent.get(),
                                                       [itemId](engine::GameObject& made) {
                                                           return std::make_shared<Jov::CustomizationAccessoryPool>(
                                                               itemId, &made.transform());
                                                       });
}

engine::Task<std::shared_ptr<Jov::CustomizationAccessoryPool>> NetworkSpawnManagerHelper::ShowAccessoryWindow(
    std::string itemId, Vector3 position, Quaternion rotation, engine::Ref<engine::Transform> parent) {
    // Window and console accessories share one record type and one way of building, so a change to
    // the console builder changes both.
    return ShowAccessoryConsole(std::move(itemId), position, rotation, std::move(parent));
}

engine::Task<std::shared_ptr<Jov::CustomizationBarPool>> NetworkSpawnManagerHelper::ShowBarBull(
    std::string itemId, Vector3 position, Quaternion rotation, engine::Ref<engine::Transform> parent) {
    // The bar's properties are looked up on the asset's root object and go into the record as null
    // when it has none there.
    return PlaceAsset<Jov::CustomizationBarPool>(itemId, position, rotation, parent.get(),
                                                 [itemId](engine::GameObject& made) {
                                                     return std::make_shared<Jov::CustomizationBarPool>(
                                                         itemId, &made.transform(), made.Get<Jov::BarProperties>());
                                                 });
}

// The colour is the mount's business; the light only comes with its one mount point marked taken.
engine::Task<std::shared_ptr<Jov::BarLightPool>> NetworkSpawnManagerHelper::ShowBarLight(std::string itemId,
                                                                                      Vector3 position,
                                                                                      Quaternion rotation,
                                                                                      std::string) {
    // No parent is given, so the light stands free at the pose until something mounts it.
    return PlaceAsset<Jov::BarLightPool>(itemId, position, rotation, nullptr, [itemId](engine::GameObject& made) {
        auto lights = std::make_shared<Jov::BarLightPool::List>();
        lights->push_back(Jov::UsableTransform{false, &made.transform()});
        return std::make_shared<Jov::BarLightPool>(itemId, lights);
    });
}

engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> NetworkSpawnManagerHelper::ShowWheelParts(
    std::string itemId, Vector3 position, Quaternion rotation, int count, std::string color, bool colour) {
    Jov::AssetManager* assets = Jov::AssetManager::Instance.get();
    if (!assets) co_return nullptr;
    auto parts = std::make_shared<Jov::CustomizationRimPool::List>();
    // Each copy is awaited before the next is requested, so the list keeps the order of creation.
    // A count of zero skips the loop and returns an empty, active set, which differs from the null
    // returned for a missing asset.
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::GameObject> made = co_await assets->InstantiateAsync(itemId, position, rotation);
        if (!made) {
            engine::Log::Error("ShowWheelParts: no asset '" + itemId + "'; the set is left out");
            co_return nullptr;
        }
        parts->emplace_back(&made->transform());
    }
    auto set = std::make_shared<Jov::CustomizationRimPool>(itemId, parts);
    set->SetActive(true);
    // Colouring waits until the set is complete, because SetColor walks the finished transform
    // list.
    if (colour) SetColor(set, color);
    co_return set;
}

// The generated builders differ only in name and in whether the colour is applied. They are plain
// functions that move their strings into the by-value parameters of the ShowWheelParts coroutine.
// A further builder needs one line below and a matching declaration in the class.
#define WHEEL_PART_BUILDER(Name, Colour)                                                                        \
    engine::Task<std::shared_ptr<Jov::CustomizationRimPool>> NetworkSpawnManagerHelper::Name(                   \
        std::string itemId, Vector3 position, Quaternion rotation, int count, std::string color) {             \
        return ShowWheelParts(std::move(itemId), position, rotation, count, std::move(color), Colour);         \
    }
WHEEL_PART_BUILDER(ShowFrontCover, true)
WHEEL_PART_BUILDER(ShowFrontHub, true)
WHEEL_PART_BUILDER(ShowFrontNut, true)
WHEEL_PART_BUILDER(ShowBackCover, true)
WHEEL_PART_BUILDER(ShowBackHub, true)
WHEEL_PART_BUILDER(ShowBackNut, true)
WHEEL_PART_BUILDER(ShowBackLine, false)
#undef WHEEL_PART_BUILDER

void NetworkSpawnManagerHelper::SetColor(const std::shared_ptr<Jov::CustomizationRimPool>& set,
                                         const std::string& color) {
    // Colours arrive without the leading "#", which is added for the parser: "FF8000" is read as
    // "#FF8000". A null set, a set without a list or text that does not parse leaves the materials
    // unchanged.
    engine::Color parsed;
    if (!set || !set->TransformList || !engine::Color::TryParseHtmlString("#" + color, parsed)) return;
    // Looks for a renderer on the part's own object only, whereas the front rims are searched
    // through their children. Empty references and parts without a renderer are passed over.
    for (const auto& part : *set->TransformList)
        if (auto* renderer = part ? part->gameObject().Get<engine::MeshRenderer>() : nullptr)
            if (engine::Material* material = renderer->OwnMaterial()) material->SetColor(Jov::AssetManager::kOverlayColor, parsed);
}

}  // namespace TorvenNet_::Management::Spawning
