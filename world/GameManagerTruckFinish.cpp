// The truck-finish part of the root game manager: brake calipers and rim detail from the fitted rims, the
// current truck, and the paint of trucks that are not the player's, which goes onto per-renderer copies so it
// stays on that truck.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "backend/CustomizeRequestMapping.h"
#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyVinyl.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/PlayerTruckPaintData.h"
#include "models/online/PlayerTruckRimData.h"
#include "models/online/PlayerTruckVinylData.h"
#include "truck/RimKeeper.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"
#include "world/PaintFinish.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::Material;
using MaterialList = std::vector<engine::Ref<Material>>;
using KitWheel = platform::vehicle::VehicleWheel;

constexpr const char* kTransparentTexture = "Misc/Transparent";
// Serves as both gloss values where the player's softness plays no part.
constexpr float kPlainGloss = 0.9f;

// The rim on a wheel is the first object under its wheel transform.
RimKeeper* RimOn(const engine::Ref<engine::Transform>& wheel) {
    // A wheel with nothing mounted, or whose first child carries no RimKeeper, gives null, so each
    // caller has to test the result.
    if (!wheel || wheel->ChildCount() == 0) return nullptr;
    return wheel->Child(0)->gameObject().Get<RimKeeper>();
}

// The shader values of one paint, worked out once and then written alike to every material of a
// list.
struct Finish {
    engine::Color color;
    float metallic = 0;
    float gloss = 0;
    float reflectionGloss = 0;
};

// The one softness setting yields both gloss values; colour and metallic pass through unchanged.
Finish CustomFinish(engine::Color color, float metallic, float softness) {
    const CustomGloss gloss = CustomGlossOf(softness);
    return Finish{color, metallic, gloss.gloss, gloss.reflectionGloss};
}

// The colour and gloss without any occlusion, then the vinyl when there is one to stream.
void PaintAll(const MaterialList& materials, const Finish& finish, const std::string* vinylId,
              const std::string& vinylColor) {
    for (const auto& material : materials) {
        if (!material) continue;
        material->SetColor(Material::kMainColor, finish.color);
        material->SetFloat("_Metallic", finish.metallic);
        material->SetFloat("_Glossiness", finish.gloss);
        material->SetFloat("_ReflectionGlossiness", finish.reflectionGloss);
        material->SetFloat(SpawnHelper::kOcclusion, 0);
        material->SetTexture(SpawnHelper::kOcclusionMap, nullptr);
        // Without a vinyl id the overlay texture stays as it was, so a caller that wants it gone
        // has to replace it itself. With one, the texture is only requested here and the colours
        // do not wait for it.
        if (vinylId && AssetManager::Instance)
            AssetManager::Instance->SetTruckVinylTextureAsync(*vinylId, material.get(), "_OverlayMainTex",
                                                              vinylColor);
    }
}

// The truck's own copies of its rims' paint: another remote truck built meanwhile has copies of its own.
MaterialList RimCopiesOf(const TruckPool& tp) {
    MaterialList rims;
    // Another player's truck gives up its controller when it starts; its rims stay on its root.
    const engine::GameObject* truck = tp.RCC ? &tp.RCC->gameObject()
                                      : tp.TruckProperties ? &tp.TruckProperties->gameObject()
                                                           : nullptr;
    // With neither holder set the list is empty, and the rim colour is simply not applied.
    if (!truck) return rims;
    // Both detail levels, so the colour stays when the rims switch between them.
    for (engine::MeshRenderer* renderer : truck->FindAllBelow<engine::MeshRenderer>(true))
        for (Material* material : renderer->OwnMaterials())
            if (material && material->IsNamed(SpawnHelper::kRimPaint)) rims.emplace_back(material);
    return rims;
}

}  // namespace

// Gives each main wheel the caliper model of its axle and side, taken from the rim mounted on it.
// The rims must therefore be on the wheels before this runs, and it has to run again when they are
// replaced.
void GameManager::AssignCalipers(const engine::Ref<VehicleController>& rcc_controller) {
    // The front left wheel stands for the whole set: with no rim there, the truck counts as not
    // fitted yet and is left without a warning.
    if (!rcc_controller || !RimOn(rcc_controller->FrontLeftWheelTransform)) return;
    // Holds references into the controller, so a fitting must not outlive this call.
    struct Fitting {
        const engine::Ref<engine::Transform>& wheelTransform;
        const engine::Ref<KitWheel>& wheel;
        bool front;
        bool left;
    };
    const VehicleController& car = *rcc_controller;
    const Fitting fittings[] = {{car.FrontLeftWheelTransform, car.FrontLeftWheelCollider, true, true},
                                {car.FrontRightWheelTransform, car.FrontRightWheelCollider, true, false},
                                {car.RearLeftWheelTransform, car.RearLeftWheelCollider, false, true},
                                {car.RearRightWheelTransform, car.RearRightWheelCollider, false, false}};
    for (const Fitting& fitting : fittings) {
        RimKeeper* rim = RimOn(fitting.wheelTransform);
        // Only the game's own wheels carry a caliper.
        auto* wheel = dynamic_cast<VehicleWheel*>(fitting.wheel.get());
        // A missing rim and a wheel of another class both end here; the remaining wheels are still
        // fitted.
        if (!rim || !wheel) {
            engine::Log::Warning("AssignCalipers: a main wheel of " + car.gameObject().name() + " has no rim");
            continue;
        }
        // Each rim carries a front and a rear caliper model. The one for the other axle is hidden,
        // so a front wheel shows no rear caliper.
        engine::Transform* caliper = (fitting.front ? rim->caliperTransformFront : rim->caliperTransformRear).get();
        engine::Transform* unused = (fitting.front ? rim->caliperTransformRear : rim->caliperTransformFront).get();
        if (unused) unused->gameObject().SetActive(false);
        // May be null when the rim has no model for this axle; the wheel then loses any caliper it
        // had from earlier rims.
        wheel->caliper = caliper;
        wheel->caliperLeft = fitting.left;
        wheel->uc = true;
        // Right-hand calipers are the left-hand model mirrored; set rather than flipped, so a truck fitted again
        // (a reused showroom truck) keeps them the right way round.
        if (caliper) {
            engine::Vector3 scale = caliper->localScale();
            // With a scale of 1.2 a right-hand caliper gets -1.2, and a second fitting gives
            // fabs(-1.2) = 1.2 and again -1.2, where a plain sign flip would have turned it back
            // to 1.2.
            scale.x = fitting.left ? std::fabs(scale.x) : -std::fabs(scale.x);
            caliper->setLocalScale(scale);
        }
    }
}

// Shows one detail model of each rim and hides the other. Wheels without a rim are passed over
// silently, and a rim that has only one of the models just has that one switched.
void GameManager::EnableRimLOD(bool high, const engine::Ref<VehicleController>& rcc_controller) {
    if (!rcc_controller) return;
    const VehicleController& car = *rcc_controller;
    for (const auto* wheel : {&car.FrontLeftWheelTransform, &car.FrontRightWheelTransform,
                              &car.RearLeftWheelTransform, &car.RearRightWheelTransform}) {
        RimKeeper* rim = RimOn(*wheel);
        if (!rim) continue;
        if (rim->highRim) rim->highRim->SetActive(high);
        if (rim->lowRim) rim->lowRim->SetActive(!high);
    }
}

// Makes the given object the current truck, both for this manager and in the spawn manager's
// record. A null object changes nothing, so the former truck stays current.
void GameManager::SetCarProperties(engine::GameObject* currentCarToSet) {
    if (!currentCarToSet) return;
    rccController = currentCarToSet->Get<VehicleController>();
    if (!SpawnManager::Instance) return;
    // A reference, so the assignments below change the spawn manager's own record and not a copy.
    TruckPool& current = *SpawnManager::Instance->currentTruckPool;
    current.RCC = rccController;
    current.TruckProperties = currentCarToSet->Get<TruckProperties>();
}

// Returns at once; the painting happens in the routine some frames later.
void GameManager::ShowOnlinePaintWithDelay(std::shared_ptr<TruckPool> tp, std::shared_ptr<const M::MultiplayerTruck> mt) {
    StartRoutine(ShowOnlinePaintCo(std::move(tp), std::move(mt)));
}

// The shared pointers are taken by value so that the routine keeps the truck record and the
// player's data alive across its waits. References could dangle by the time it resumes.
engine::Routine GameManager::ShowOnlinePaintCo(std::shared_ptr<TruckPool> tp, std::shared_ptr<const M::MultiplayerTruck> mt) {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    // Tested after the waits, because the manager may have gone in the meantime.
    if (!tp || !mt || !PlayFabManager::Instance) co_return;
    const PF_Economy& economy = PlayFabManager::Instance->pfEconomy;

    if (const auto& paint = mt->playerTruckPaintData) {
        // The player's record names the paint and the catalogue tells its type. A paint the
        // catalogue lacks skips the body only; the rim colour at the end is still applied.
        const auto catalogue = CatalogueItem<M::EconomyPaint>(economy.paintList, paint->ItemId);
        const M::EconomyPaintData* data = catalogue ? catalogue->economyPaintData.get() : nullptr;
        if (data && tp->TruckProperties) {
            // A vinyl the catalogue does not list is left off; the colours still go on.
            const auto& vinylRecord = mt->playerTruckVinylData;
            std::shared_ptr<M::EconomyVinyl> vinyl;
            std::string vinylId, vinylColor;
            if (vinylRecord) {
                vinyl = CatalogueItem<M::EconomyVinyl>(economy.vinylList, vinylRecord->ItemId);
                vinylColor = vinylRecord->ColorHexCode.value_or("");
            }
            if (vinyl) vinylId = vinyl->ItemId.value_or("");
            const std::string* vinylKey = vinyl ? &vinylId : nullptr;
            // The metallic value follows the catalogue's paint type, while the player's IsMetallic
            // flag below picks where the colours come from. The two are read independently.
            const float metal = data->PaintType == M::PaintType::Metallic ? kMetallicPaint : 0.f;

            // Fills the manager's shared lists with this truck's materials. No wait may be put
            // between here and the last PaintAll, or the routine of another truck could refill
            // them halfway.
            FindAllInstancedMaterials(&tp->TruckProperties->gameObject());
            const float body = Softness(paint->BodySoftness);
            const float hood = Softness(paint->HoodSoftness);
            const float roof = Softness(paint->RoofSoftness);
            // In this branch one catalogue colour covers body, hood and roof with fixed gloss, and
            // the softness values go unused.
            if (paint->IsMetallic) {
                if (const auto color = ParseColor(data->ColorHexCode)) {
                    const Finish finish{*color, metal, kPlainGloss, kPlainGloss};
                    for (const MaterialList* list : {&materialArrayBody, &materialArrayHood, &materialArrayRoof})
                        PaintAll(*list, finish, vinylKey, vinylColor);
                }
            } else {
                // The full-body colour goes first as the base for all three parts, each with its
                // own softness. Hood and roof colours then paint over it, so the order matters:
                // with a red body, a blue hood and no readable roof colour, the roof stays red and
                // the hood ends blue.
                if (const auto color = ParseColor(paint->FullBodyColor)) {
                    PaintAll(materialArrayBody, CustomFinish(*color, metal, body), vinylKey, vinylColor);
                    PaintAll(materialArrayHood, CustomFinish(*color, metal, hood), vinylKey, vinylColor);
                    PaintAll(materialArrayRoof, CustomFinish(*color, metal, roof), vinylKey, vinylColor);
                }
                if (const auto color = ParseColor(paint->HoodColor))
                    PaintAll(materialArrayHood, CustomFinish(*color, metal, hood), vinylKey, vinylColor);
                if (const auto color = ParseColor(paint->RoofColor))
                    PaintAll(materialArrayRoof, CustomFinish(*color, metal, roof), vinylKey, vinylColor);
            }
        }
    }

    // The front line's colour goes on the rims of every wheel, and does so whether or not the body
    // was painted above.
    if (!mt->rimFrontLine) co_return;
    if (const auto color = ParseColor(mt->rimFrontLine->ColorHexCode))
        for (const auto& rim : RimCopiesOf(*tp)) rim->SetColor(Material::kMainColor, *color);
}

// Sorts the renderers' own material copies into the three paint lists by material name. The lists
// are emptied first, even for a null object, so they never mix two trucks; materials of any other
// name are ignored.
void GameManager::FindAllInstancedMaterials(engine::GameObject* go) {
    materialArrayBody.clear();
    materialArrayHood.clear();
    materialArrayRoof.clear();
    if (!go) return;
    for (engine::MeshRenderer* renderer : go->FindAllBelow<engine::MeshRenderer>())
        for (Material* material : renderer->OwnMaterials()) {
            if (!material) continue;
            if (material->IsNamed(SpawnHelper::kBodyPaint)) materialArrayBody.emplace_back(material);
            else if (material->IsNamed(SpawnHelper::kHoodPaint)) materialArrayHood.emplace_back(material);
            else if (material->IsNamed(SpawnHelper::kRoofPaint)) materialArrayRoof.emplace_back(material);
        }
}

// Paints whatever FindAllInstancedMaterials gathered last, so that has to run first for the truck
// meant. All three parts get the same non-metallic colour.
void GameManager::SetAllInstancedMaterials(engine::Color colorToSet) {
    engine::Texture* transparent = engine::BuiltIn::Load<engine::Texture>(kTransparentTexture).get();
    const Finish plain{colorToSet, 0, kPlainGloss, kPlainGloss};
    for (const MaterialList* list : {&materialArrayBody, &materialArrayHood, &materialArrayRoof}) {
        PaintAll(*list, plain, nullptr, "");
        // PaintAll without a vinyl leaves the overlay alone, so an earlier vinyl is covered here
        // by the transparent texture.
        for (const auto& material : *list)
            if (material) material->SetTexture("_OverlayMainTex", transparent);
    }
}

}  // namespace Jov
