#include "content/templates/PartTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/IKControl.h"
#include "platform/character/ItemManager.h"
#include "platform/character/ShooterController.h"
#include "truck/BarProperties.h"
#include "truck/RimKeeper.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnHelper.h"

namespace content {

namespace {

using engine::BuiltIn;
using engine::GameObject;
using Spawn = Jov::SpawnHelper;

// The catalogue's parts, as content/backend/catalog_main.json lists them.
constexpr const char* kRims[] = {"rim_front_line_000", "rim_front_line_001", "rim_front_line_002",
                                 "rim_front_line_003", "rim_front_line_004", "rim_front_line_005",
                                 "rim_front_line_006", "rim_front_line_007"};
constexpr const char* kBullBars[] = {"bar_bull_000", "bar_bull_001", "bar_bull_002"};
constexpr const char* kCharacters[] = {"character_male_000",   "character_female_000", "character_male_001",
                                       "character_female_001", "character_male_002",   "character_female_002",
                                       "character_vip_000",    "character_vip_001",    "character_lucky_000",
                                       "character_lucky_001"};
// The default interior is drawn with the first interior texture; the others by their own id.
constexpr const char* kInteriorTextures[] = {"interior_type_000", "interior_leather_001", "interior_sport_002",
                                             "interior_carbon_003"};
constexpr const char* kVinyls[] = {"vinyl_000", "vinyl_stripes_001", "vinyl_flames_002", "vinyl_tribal_003",
                                   "vinyl_camouflage_004"};

struct AccessorySlot {
    const char* folder;
    const char* idPrefix;
};
constexpr AccessorySlot kAccessorySlots[] = {
    {Spawn::kAccessoryConsoleFolder, "accessory_console_"},
    {Spawn::kAccessoryWindowFolder, "accessory_window_"},
    {Spawn::kAccessoryLeftWindowFolder, "accessory_left_window_"},
    {Spawn::kAccessoryWindshieldFolder, "accessory_windshield_"},
    {Spawn::kAccessoryFanFolder, "accessory_fan_"},
    {Spawn::kAccessoryEmojiFolder, "accessory_emoji_"},
};
constexpr int kAccessoriesPerSlot = 3;

constexpr const char* kRimMaterialFolder = "_CAR_CUSTOMIZATION/_RIM/Materials/";
constexpr const char* kRimOcclusionFolder = "_CAR_CUSTOMIZATION/_RIM/Occlusion/";

std::string Numbered(const char* prefix, int n) {
    std::string number = std::to_string(n);
    return prefix + std::string(3 - number.size(), '0') + number;
}

void RegisterTexture(const std::string& path, const std::string& name) {
    BuiltIn::Register<engine::Texture>(path, [name] { return std::make_unique<engine::Texture>(name, 256, 256); });
}

// A rim: the paintable spokes in a detailed and a simple model, and the two caliper mounts. Every rim of one
// id shares its paint material, as the game colours the rims of a set through it.
void RegisterRim(const std::string& id) {
    const std::string material = kRimMaterialFolder + id;
    const std::string occlusion = kRimOcclusionFolder + id;
    BuiltIn::Register<engine::Material>(material,
                                        [] { return std::make_unique<engine::Material>(Spawn::kRimPaint); });
    RegisterTexture(occlusion, id + "_ao");
    BuiltIn::RegisterTemplate(Spawn::kRimFolder + id, [id, material, occlusion] {
        GameObject* root = GameObject::Create(id);
        auto* keeper = root->Add<Jov::RimKeeper>();
        keeper->aoTexture = BuiltIn::Load<engine::Texture>(occlusion);
        engine::Material* paint = BuiltIn::Load<engine::Material>(material).get();
        GameObject* high = GameObject::Create("HighRim", root);
        high->Add<engine::MeshRenderer>()->SetSharedMaterial(paint);
        GameObject* low = GameObject::Create("LowRim", root);
        low->Add<engine::MeshRenderer>()->SetSharedMaterial(paint);
        low->SetActive(false);
        // The rim cameras and the low-quality substitutes know the rims by their layer.
        for (GameObject* rim : {root, high, low}) rim->setLayer(engine::Layers::NumberOf("Rim"));
        keeper->highRim = high;
        keeper->lowRim = low;
        keeper->caliperTransformFront = &GameObject::Create("CaliperFront", root)->transform();
        keeper->caliperTransformRear = &GameObject::Create("CaliperRear", root)->transform();
        return root;
    });
}

// A part's model with the holders the spawner reads from it: a bull bar's light mounts (the bar-light spawning
// fills them), a character's marker.
template <class... Holders>
void RegisterModel(const std::string& path, const std::string& id) {
    BuiltIn::RegisterTemplate(path, [id] {
        GameObject* root = GameObject::Create(id);
        (root->Add<Holders>(), ...);
        GameObject::Create("Model", root)->Add<engine::MeshRenderer>();
        return root;
    });
}

// A character: the walker (controller, weapon kit, body, footsteps, detailed and simple bodies, the on-foot
// camera with the aiming camera as its first child) and the seated driver the cab shows. It comes inactive:
// the showroom shows it, the game scene keeps it in the truck until the player gets out.
void RegisterCharacter(const std::string& id) {
    BuiltIn::RegisterTemplate(Spawn::kCharacterFolder + id, [id] {
        GameObject* root = GameObject::Create(id);
        root->SetActive(false);
        auto* item = root->Add<Jov::CharacterItem>();
        root->Add<engine::Rigidbody>();
        auto* capsule = root->Add<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        root->Add<platform::character::ItemManager>();
        // A jog: the walk across the town to a shop takes well under a minute.
        root->Add<platform::character::ShooterController>()->moveSpeed = 6;
        auto* walker = root->Add<Jov::CharacterItem::Controller>();
        walker->RightHand = &GameObject::Create("RightHand", root)->transform();
        GameObject* cameraObject = GameObject::Create("CharacterCamera", root);
        cameraObject->SetActive(false);
        GameObject::Create("AimCamera", cameraObject)->Add<engine::Camera>();
        walker->CharacterCamera = &cameraObject->transform();
        item->character = walker;
        item->characterCamera = cameraObject;
        item->characterCollider = capsule;
        item->charWalkingSrc = GameObject::Create("WalkingSteps", root)->Add<engine::AudioSource>();
        item->charRunningSrc = GameObject::Create("RunningSteps", root)->Add<engine::AudioSource>();
        GameObject* high = GameObject::Create("Model", root);
        high->Add<engine::MeshRenderer>();
        GameObject* low = GameObject::Create("LowModel", root);
        low->Add<engine::MeshRenderer>();
        low->SetActive(false);
        item->highCharacter = high;
        item->lowCharacter = low;
        item->aimPivot = &GameObject::Create("AimPivot", root)->transform();
        GameObject* seated = GameObject::Create("SittingCharacter", root);
        seated->SetActive(false);
        seated->Add<engine::Animator>();
        seated->Add<engine::MeshRenderer>();
        seated->Add<Jov::IKControl>()->ikActive = true;
        item->sittingCharacter = seated;
        return root;
    });
}

}  // namespace

void RegisterPartTemplates() {
    for (const char* rim : kRims) RegisterRim(rim);
    for (const AccessorySlot& slot : kAccessorySlots)
        for (int n = 0; n < kAccessoriesPerSlot; ++n) {
            const std::string id = Numbered(slot.idPrefix, n);
            RegisterModel(slot.folder + id, id);
        }
    for (const char* bar : kBullBars) RegisterModel<Jov::BarProperties>(Spawn::kBarBullFolder + std::string(bar), bar);
    for (const char* character : kCharacters) RegisterCharacter(character);
    for (const char* interior : kInteriorTextures)
        RegisterTexture(Jov::SpawnCustomizeHelper::kInteriorTextureFolder + std::string(interior), interior);
    // What an opponent's paint shows in place of a vinyl.
    RegisterTexture("Misc/Transparent", "Transparent");
    for (const char* vinyl : kVinyls) {
        const std::string name = vinyl;
        engine::AssetCatalogue::Register<engine::Texture>(
            name, [name] { return std::make_unique<engine::Texture>(name, 1024, 1024); });
    }
}

}  // namespace content
