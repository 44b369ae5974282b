/*
 * Builds the storm: BuildTornado fits out a tornado object the caller has already placed, and
 * BuildHazards lays the field it roams, the pull it exerts, the debris and the lightning spawner.
 * The two are separate calls that agree on a place through the kHazardField constants: the
 * tornado's target is the centre of the ground and the debris lies near it. Moving the field
 * therefore means changing the constants, not the positions here.
 */
#include "content/scenes/GameSceneHazards.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "gameplay/Debris.h"
#include "gameplay/Lightning.h"
#include "gameplay/Tornado.h"
#include "gameplay/TornadoDust.h"
#include "truck/GroundDust.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kCloudParticles = 120;
constexpr int kDebrisPieces = 6;

// The particle cap fits the fastest cloud: the funnel's 20 a second, living 6 seconds, come to 120
// at once. The clouds at 10 a second level off at 60.
GameObject* Cloud(const char* name, GameObject* parent, float rate) {
    GameObject* cloud = GameObject::Create(name, parent);
    auto* particles = cloud->Add<engine::ParticleSystem>();
    particles->maxParticles = kCloudParticles;
    particles->rateOverTime = rate;
    particles->startLifetime = 6;
    return cloud;
}

// The bolt: a line template its segments are drawn with, kept switched off under it.
GameObject* BoltTemplate(GameObject* spawner) {
    GameObject* bolt = GameObject::Create("LightningBolt", spawner);
    // Both the bolt and its segment stay off, since they serve as patterns and should not show
    // themselves.
    bolt->SetActive(false);
    GameObject* line = GameObject::Create("BoltSegment", bolt);
    line->SetActive(false);
    line->Add<engine::LineRenderer>();
    bolt->Add<Jov::Lightning>()->lineRenderer = line;
    return bolt;
}

}  // namespace

// The object must already stand in its place. The rig goes beside it, under the same parent, so
// the clouds and chase points are not carried along as its children would be.
void BuildTornado(GameObject& tornadoObject) {
    tornadoObject.setTag(Jov::Tornado::kTag);
    GameObject* rig = GameObject::Create("TornadoRig", tornadoObject.parent());
    GameObject* piece = GameObject::Create("SkeletonPiece", rig);
    piece->SetActive(false);
    piece->transform().setLocalScale({6, 6, 1});

    auto* tornado = tornadoObject.Add<Jov::Tornado>();
    tornado->skeletonCylinder = piece;
    tornado->chaseObj = GameObject::Create("TornadoChase", rig);
    tornado->chaseRotateObj = GameObject::Create("TornadoCircling", rig);
    // Starts 300 to the side of the tornado: for one at (-600, 0, 1200) that is (-300, 0, 1200).
    tornado->chaseRotateObj->transform().setPosition(tornadoObject.transform().position() + Vector3{300, 0, 0});
    tornado->targetObj = GameObject::Create("TornadoTarget", rig);
    tornado->targetObj->transform().setPosition({kHazardFieldX, 0, kHazardFieldZ});
    tornado->m = 1;
    tornado->k = 2;
    tornado->c = 1.5f;
    // Grows in a straight line from 0.15 at 0 to 1 at 1, so it is 0.575 halfway.
    tornado->tornadoShape = engine::Curve::Linear(0, 0.15f, 1, 1);
    tornado->tornadoSpinSpeed = 120;

    tornado->tornadoPSObj = Cloud("FunnelCloud", rig, 20);
    // The dust script is given the very cloud it sits on; the three clouds below follow the same
    // pattern.
    tornado->tornadoPSObj->Add<Jov::TornadoDust>()->groundPSObj = tornado->tornadoPSObj;
    tornado->junkPSObj = Cloud("JunkCloud", rig, 10);
    auto* junk = tornado->junkPSObj->Add<Jov::TornadoDust>();
    junk->groundPSObj = tornado->junkPSObj;
    // Marks this cloud as the junk one, as it shares its script type with the funnel cloud.
    junk->isJunk = true;
    tornado->groundPSObj = Cloud("GroundCloud", rig, 10);
    auto* ground = tornado->groundPSObj->Add<Jov::GroundDust>();
    ground->groundPSObj = tornado->groundPSObj;
    ground->dustShape = engine::Curve::Linear(0, 1, 1, 2);
    tornado->tornadoTopPSObj = Cloud("CapCloud", rig, 10);
    auto* cap = tornado->tornadoTopPSObj->Add<Jov::TornadoDustTop>();
    cap->groundPSObj = tornado->tornadoTopPSObj;
    cap->dustShape = engine::Curve::Linear(0, 0, 1, 1);
}

void BuildHazards(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("Hazards");

    // The tornado's field: its own ground, and debris for the funnel to take up.
    GameObject* field = GameObject::Create("HazardField", root);
    // The ground box is 1 high and centred at -0.5, which puts its top at height 0.
    field->transform().setPosition({kHazardFieldX, -0.5f, kHazardFieldZ});
    field->Add<engine::BoxCollider>()->size = {kHazardFieldSize, 1, kHazardFieldSize};
    auto* pull = GameObject::Create("TornadoData", root)->Add<Jov::TornadoData>();
    pull->suctionForce = 8;
    pull->liftForce = 14;
    pull->rotationForce = 6;
    // Both curves fall in a straight line from 1 at 0 to 0 at 1, so a force is halved at 0.5.
    pull->forceCurve = engine::Curve::Linear(0, 1, 1, 0);
    pull->forceLiftCurve = engine::Curve::Linear(0, 1, 1, 0);
    for (int i = 0; i < kDebrisPieces; ++i) {
        GameObject* debris = GameObject::Create("Debris", root);
        // Six pieces, 24 apart, run from x -860 to -740, a row centred on the field. Another
        // number of pieces would shift the row off centre unless the 60 changes too. At height 1
        // with a radius of 0.5 they start half a unit clear of the ground.
        debris->transform().setPosition({kHazardFieldX - 60 + 24.0f * static_cast<float>(i), 1, kHazardFieldZ + 40});
        debris->Add<engine::SphereCollider>()->radius = 0.5f;
        debris->Add<engine::Rigidbody>()->mass = 20;
        debris->Add<Jov::Debris>();
    }

    // Lightning beside the road's start, well off its lanes: the first bolt comes a few seconds into a drive.
    GameObject* spawner = GameObject::Create("LightningSpawner", root);
    spawner->transform().setPosition({-150, 0, 120});
    spawner->Add<Jov::AddLightning>()->lightningObj = BoltTemplate(spawner);
}

}  // namespace content
