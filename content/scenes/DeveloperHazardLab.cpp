/*
 * Builds a tree of demonstration objects under a single root, each with its component's fields
 * filled in by hand. The root is moved to its place first, and the builders then lay out their
 * groups by offsets from it. Objects meant for copying hang inactive under a shared holder, and
 * the builders that need one receive that holder and pass the object on to the component that
 * spawns it. The groups share nothing else, so one can be changed or left out without touching the
 * others.
 */
#include "content/scenes/DeveloperHazardLab.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "gameplay/BuildingShaker.h"
#include "gameplay/Debris.h"
#include "gameplay/NuclearBlast.h"
#include "gameplay/TornadoSkeleton.h"
#include "gameplay/Ufo.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/MaterialEffects.h"
#include "presentation/RendererSwitches.h"
#include "presentation/RotationCamera.h"
#include "presentation/SpinningProps.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* At(const char* name, GameObject* parent, Vector3 offset) {
    GameObject* object = GameObject::Create(name, parent);
    // Offsets add up in world space, ignoring the parent's rotation and scale. The props stand at
    // {0, 0, 100} from a root at x 5000, z 5000, so an offset of {15, 0, 0} from them lands at x
    // 5015, z 5100.
    object->transform().setPosition(parent->transform().position() + offset);
    return object;
}

// Switched off under the lab: what the lab's spawners copy.
GameObject* Template(const char* name, GameObject* holder) {
    // What is later created below the template is inactive through it, without a switch of its
    // own.
    GameObject* made = GameObject::Create(name, holder);
    made->SetActive(false);
    return made;
}

void BuildBlast(GameObject* lab, GameObject* templates) {
    GameObject* blast = Template("NuclearBlast", templates);
    auto* nuke = blast->Add<Jov::Nuclear_bomb>();
    // The two curves run against each other over the same span: power falls from 1 to 0 while
    // radius grows from 0 to 1.
    nuke->LightPower_curve = engine::Curve::Linear(0, 1, 1, 0);
    nuke->LightRadius_curve = engine::Curve::Linear(0, 0, 1, 1);
    GameObject* wave = GameObject::Create("ShockWave", blast);
    auto* trigger = wave->Add<engine::SphereCollider>();
    trigger->trigger = true;
    trigger->radius = 1;
    // The right side of an assignment is evaluated first, so the audio source is already on the
    // object when ShockWave is added.
    wave->Add<Jov::ShockWave>()->shockwaveSound = wave->Add<engine::AudioSource>();
    nuke->ShockWaveTransform = &wave->transform();
    nuke->BlastLight = GameObject::Create("BlastLight", blast)->Add<engine::Light>();
    At("BlastTrigger", lab, {0, 0, -200})->Add<Jov::NukeBomb>()->nukeTemplate = blast;
}

void BuildTower(GameObject* lab) {
    GameObject* tower = At("EarthquakeTower", lab, {120, 0, 0});
    auto* shaker = tower->Add<Jov::BuildingShaker>();
    shaker->m = 50;
    // The floors stand 4 units apart, at heights 0, 4, 8 and 12 above the tower's base, and enter
    // the array from the bottom up.
    for (int i = 0; i < 4; ++i)
        shaker->floorArray.emplace_back(&At("Floor", tower, {0, 4.0f * static_cast<float>(i), 0})->transform());
}

void BuildDebris(GameObject* lab, GameObject* templates) {
    GameObject* sphere = Template("SphereDebris", templates);
    // A world position, not an offset from the lab: the template is not placed through At.
    sphere->transform().setPosition({0, 1, 0});
    sphere->Add<engine::SphereCollider>();
    sphere->Add<engine::Rigidbody>();
    sphere->Add<Jov::Debris>();
    At("DebrisScatter", lab, {0, 0, 0})->Add<Jov::SpawnDebris>()->sphereDebris = sphere;
}

void BuildSaucer(GameObject* lab) {
    GameObject* saucer = At("Ufo", lab, {-120, 40, 0});
    auto* body = saucer->Add<engine::Rigidbody>();
    // Without this the body would fall from its starting height of 40.
    body->useGravity = false;
    auto* ufo = saucer->Add<Jov::Ufo>();
    ufo->policeSpeed = 1;
    ufo->maxSpeed = 120;
    // The component is given the material's address, so the material has to outlive this call.
    // Being static, it is also shared when the lab is built again.
    static engine::Material glow("UfoGlow");
    saucer->Add<Jov::pulsingLights>()->ufoMaterial = &glow;
}

void BuildSkeleton(GameObject* lab, GameObject* templates) {
    GameObject* piece = Template("SkeletonPiece", templates);
    auto* skeleton = At("TornadoSkeleton", lab, {0, 0, 200})->Add<Jov::TornadoDebug>();
    skeleton->skeletonCylinder = piece;
    // The chasing object starts at the skeleton's own place, the circling one 300 units aside, and
    // the target 400 units further along z.
    skeleton->chaseObj = At("SkeletonChase", lab, {0, 0, 200});
    skeleton->chaseRotateObj = At("SkeletonCircling", lab, {300, 0, 200});
    skeleton->targetObj = At("SkeletonTarget", lab, {0, 0, 600});
    skeleton->m = 1;
    skeleton->k = 2;
    skeleton->c = 1.5f;
}

void BuildProps(GameObject* lab) {
    // The props form a row along x, 20 units apart from 0 to 200; the helix's sphere, 15 units
    // out, still fits in the first gap.
    GameObject* props = At("VisualProps", lab, {0, 0, 100});
    auto* spin = At("Helix", props, {0, 0, 0})->Add<Jov::TestSpin>();
    spin->spinSpehere = At("HelixSphere", props, {15, 0, 0});
    GameObject* geo = At("GeoSpinner", props, {20, 0, 0});
    geo->Add<engine::MeshRenderer>();
    auto* rotator = geo->Add<Jov::RigidbodyRotator>();
    rotator->GeometricCenter = true;
    rotator->velocity = {0, 90, 0};
    At("Turntable", props, {40, 0, 0})->Add<Jov::Rotateobject>()->speed = 30;
    At("Fan", props, {60, 0, 0})->Add<Jov::BasicTurner>()->speed = 5;
    static engine::Material lava("Lava");
    auto* flow = At("LavaPool", props, {80, 0, 0})->Add<Jov::LavOffsetAnimationTween>();
    flow->LavMaterial = &lava;
    flow->OffsetEndValue = {40, 0};
    GameObject* lamp = At("ColourLamp", props, {100, 0, 0});
    lamp->Add<engine::MeshRenderer>();
    lamp->Add<Jov::TGUtilsMaterialInstance>();
    GameObject* shade = At("ShadowlessShed", props, {120, 0, 0});
    At("ShedRoof", shade, {0, 3, 0})->Add<engine::MeshRenderer>();
    shade->Add<Jov::MeshShadowEditor>()->editCastingShadows = true;
    GameObject* hidden = At("ColliderOnlyCopy", props, {140, 0, 0});
    At("CopyMesh", hidden, {0, 0, 0})->Add<engine::MeshRenderer>();
    hidden->Add<Jov::DisableMeshRendererInChildren>();
    At("PreviewTurner", props, {160, 10, 0})->Add<Jov::RotationCamera>();
    GameObject* avatar = At("AvatarCamera", props, {180, 2, 0});
    avatar->Add<platform::camerarig::VirtualCamera>();
    avatar->Add<Jov::AvatarCameraSetter>();
    At("CabCameraPoint", props, {200, 2, 0})->Add<Jov::InsideCamGizmos>();
}

}  // namespace

void BuildDeveloperHazardLab(engine::Scene& scene) {
    GameObject* lab = scene.CreateRoot("HazardLab");
    lab->transform().setPosition({kHazardLabX, 0, kHazardLabZ});
    // The box is 1 thick and its centre lies 0.5 below the root, which puts its upper face level
    // with the root at y 0.
    GameObject* ground = At("LabGround", lab, {0, -0.5f, 0});
    // The tag is taken from BuildingShaker's own constant, so the two cannot drift apart.
    ground->setTag(Jov::BuildingShaker::kGroundTag);
    ground->Add<engine::BoxCollider>()->size = {1000, 1, 1000};
    GameObject* templates = GameObject::Create("LabTemplates", lab);
    BuildBlast(lab, templates);
    BuildTower(lab);
    BuildDebris(lab, templates);
    BuildSaucer(lab);
    BuildSkeleton(lab, templates);
    BuildProps(lab);
}

}  // namespace content
