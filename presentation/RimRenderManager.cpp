/*
 * Replaces the rims of a newly spawned truck with flat textured quads while the quality is Low.
 * The spawn handler gathers the wheel transforms in a fixed order and passes that one list through
 * Photograph, HideRims and PlaceQuads, which use the index to tell front from rear. The steps must
 * keep their order: the photographs need the rims still visible, and quads added after the hiding
 * cannot be caught by its sweep through the wheels' children. What was made is kept in
 * tempTruckPoolList, which is cleared of trucks whose controller is gone on every frame.
 */
#include "presentation/RimRenderManager.h"

#include <algorithm>
#include <string>

#include "core/events/groups/Spawn.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Primitives.h"
#include "engine/rendering/Shaders.h"
#include "engine/resources/BuiltIn.h"
#include "presentation/QualityManager.h"

namespace Jov {

namespace {

using MAVO3::Server::Domain::Models::QualityType;

// Front left, front right, rear left, rear right, then the extra rear wheels, leaving out those not there.
std::vector<engine::Transform*> WheelsOf(const VehicleController& car) {
    // Absent wheels leave no gap in the list, so an index is a place among the wheels found, not a
    // fixed corner of the truck.
    std::vector<engine::Transform*> wheels;
    for (const auto* wheel : {&car.FrontLeftWheelTransform, &car.FrontRightWheelTransform, &car.RearLeftWheelTransform,
                              &car.RearRightWheelTransform})
        if (*wheel) wheels.push_back(wheel->get());
    for (const auto& wheel : car.ExtraRearWheelsTransform)
        if (wheel) wheels.push_back(wheel.get());
    return wheels;
}

// The object and everything below it, inactive objects included, parents first.
void CollectTree(engine::Transform& top, std::vector<engine::Transform*>& out) {
    out.push_back(&top);
    for (std::size_t i = 0; i < top.ChildCount(); ++i) CollectTree(*top.Child(i), out);
}

}  // namespace

// The hook exists only between OnEnabled and OnDisabled, so a truck announced while the component
// is disabled is not handled.
void RimRenderManager::OnEnabled() { _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &RimRenderManager::OnGameTruckSpawned}); }

void RimRenderManager::OnDisabled() { _hooks.RemoveAll(); }

void RimRenderManager::OnFrame() { DropGoneTrucks(); }

void RimRenderManager::DropGoneTrucks() {
    // The predicate also does the cleanup, which works because erase_if calls it exactly once per
    // entry. The textures are released before the entry that owns them is destroyed.
    std::erase_if(tempTruckPoolList, [](const HandledTruck& handled) {
        if (handled.truck.RCC) return false;
        if (handled.frontTexture) handled.frontTexture->Release();
        if (handled.rearTexture) handled.rearTexture->Release();
        return true;
    });
}

// The result points into tempTruckPoolList, so it is good only until a truck is added or dropped;
// don't keep it across frames.
const RimRenderManager::HandledTruck* RimRenderManager::Handled(const VehicleController* controller) const {
    if (!controller) return nullptr;
    for (const HandledTruck& handled : tempTruckPoolList)
        if (handled.truck.RCC.get() == controller) return &handled;
    return nullptr;
}

void RimRenderManager::OnGameTruckSpawned(TruckPool& truck) {
    QualityManager* quality = QualityManager::Instance.get();
    // Without a quality manager the truck is treated as if the quality were not Low, and its
    // wheels stay as they are.
    if (!quality || quality->GetQuality() != QualityType::Low) return;
    engine::Log::Info("GameTruckSpawned RimRender");
    DropGoneTrucks();
    if (!truck.RCC) return;
    if (Handled(truck.RCC.get())) return;  // the same truck announced again keeps its substitutes
    // The list describes the latest truck only, so it is emptied before the checks below can end
    // the call.
    rimTransforms.clear();
    if (!renderCamera || !renderArea) {
        engine::Log::Error("GameTruckSpawned RimRender: no render camera or render area; the rims stay");
        return;
    }

    // The entry is added first so that the steps below can fill it in place. The reference stays
    // valid because nothing else is added to the list during this call.
    HandledTruck& handled = tempTruckPoolList.emplace_back();
    handled.truck = truck;
    // The stage has to be active before Photograph copies the camera below it; both ways out from
    // here switch it off again.
    renderArea->gameObject().SetActive(true);
    const std::vector<engine::Transform*> wheels = WheelsOf(*truck.RCC);
    if (wheels.size() < 4)
        engine::Log::Warning("GameTruckSpawned RimRender: " + truck.RCC->gameObject().name() + " has " +
                             std::to_string(wheels.size()) + " wheel transforms; only those get a quad");
    // On failure the new entry is taken back, so the truck does not count as handled and another
    // announcement of it can try again.
    if (!Photograph(handled, wheels)) {
        tempTruckPoolList.pop_back();
        renderArea->gameObject().SetActive(false);
        return;
    }
    engine::Log::Info("tp " + truck.ItemId);
    HideRims(wheels);
    PlaceQuads(handled, wheels);
    renderArea->gameObject().SetActive(false);
}

bool RimRenderManager::Photograph(HandledTruck& handled, const std::vector<engine::Transform*>& wheels) {
    // No wheels counts as success: the truck is recorded without textures or quads.
    if (wheels.empty()) return true;
    engine::GameObject* copy = engine::BuiltIn::Instantiate(&renderCamera->gameObject(), &renderArea->gameObject());
    engine::Camera* camera = copy ? copy->Get<engine::Camera>() : nullptr;
    if (!camera) {
        engine::Log::Error("GameTruckSpawned RimRender: the render camera could not be copied; the rims stay");
        return false;
    }
    // Wheel 0 gives the front photograph, wheel 2 the rear one; a truck without a third wheel shows the front
    // one everywhere.
    const struct {
        std::size_t wheel;
        std::unique_ptr<engine::RenderTexture>* texture;
    } shots[] = {{0, &handled.frontTexture}, {2, &handled.rearTexture}};
    for (const auto& shot : shots) {
        if (shot.wheel >= wheels.size()) continue;
        engine::Transform& wheel = *wheels[shot.wheel];
        // Parenting comes first because the position is local to the wheel: (-2, 0, 0) lies two of
        // the wheel's own units along its negative X. LookAt comes last, since the direction
        // depends on where the camera stands.
        copy->transform().SetParent(&wheel, false);
        copy->transform().setLocalPosition({-kCameraDistance, 0, 0});
        copy->transform().LookAt(wheel.position());
        *shot.texture = std::make_unique<engine::RenderTexture>(kPhotoSize, kPhotoSize, kPhotoDepth,
                                                                 wheel.gameObject().name() + " photograph");
        // After the loop this refers to the rear photograph, or to the front one when there are
        // fewer than three wheels. The handled entry remains the owner.
        renderTexture = shot.texture->get();
        camera->targetTexture = shot.texture->get();
        // The camera is enabled just around the explicit Render, so the copy left on the wheel
        // does not go on drawing into the texture.
        camera->setEnabled(true);
        camera->Render();
        camera->setEnabled(false);
    }
    return true;
}

void RimRenderManager::HideRims(const std::vector<engine::Transform*>& wheels) {
    const int rim = engine::Layers::NumberOf(kRimLayer);
    const int plain = engine::Layers::NumberOf(kDefaultLayer);
    for (engine::Transform* wheel : wheels) {
        // The whole tree is gathered before any part is switched off, so hiding a parent cannot
        // keep its children from being examined. The wheel object itself is part of the tree.
        std::vector<engine::Transform*> tree;
        CollectTree(*wheel, tree);
        for (engine::Transform* part : tree) {
            engine::GameObject& object = part->gameObject();
            engine::Log::Info("Child name: " + object.name());
            // Rim parts are remembered in rimTransforms; parts on the plain layer are switched off
            // without being recorded.
            if (object.layer() == rim) {
                rimTransforms.emplace_back(part);
                object.SetActive(false);
            } else if (object.layer() == plain) {
                object.SetActive(false);
            }
        }
    }
}

// Engine primitives carry no collider, so the quad needs none removed.
void RimRenderManager::PlaceQuads(HandledTruck& handled, const std::vector<engine::Transform*>& wheels) {
    engine::Shader* shader = engine::Shaders::Find(kQuadShader);
    engine::RenderTexture* front = handled.frontTexture.get();
    engine::RenderTexture* rear = handled.rearTexture ? handled.rearTexture.get() : front;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        engine::GameObject* quad = engine::Primitives::Create(engine::PrimitiveType::Plane, &wheels[i]->gameObject());
        engine::Transform& place = quad->transform();
        place.setLocalScale({kQuadScale, kQuadScale, kQuadScale});
        // Even indices get the quad at local X -0.165, turned by 180 degrees about Y; odd ones get
        // it at +0.165 without that turn. With all four main wheels present, even is left and odd
        // is right.
        const bool odd = i % 2 == 1;
        place.setLocalEulerAngles(odd ? engine::Vector3{0, 0, 90} : engine::Vector3{0, 180, 90});
        place.setLocalPosition({odd ? kQuadOffset : -kQuadOffset, 0, 0});
        // The renderer receives a raw pointer while the handled entry takes ownership. Moving the
        // unique_ptr does not move the material, so the pointer holds for as long as the entry
        // lives.
        auto material = std::make_unique<engine::Material>(shader);
        material->SetRenderTexture(engine::Material::kMainTexture, i < 2 ? front : rear);
        if (auto* renderer = quad->Get<engine::MeshRenderer>()) renderer->SetSharedMaterial(material.get());
        handled.quadMaterials.push_back(std::move(material));
        handled.quads.emplace_back(quad);
    }
}

}  // namespace Jov
