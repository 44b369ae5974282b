/*
 * Dresses a shown truck one slot at a time (paint, stance, rims, bull bar, LED, interior, vinyl)
 * and reads the result back from its materials, wheels and the spawner's current pools. The
 * fixture fills the backend's inventory and catalogue lists by hand, because the paint, stance and
 * vinyl calls look their records up there. Those records and the needed templates must be in place
 * before the slot call runs. The calls complete before they return, even when they fail; a vinyl's
 * texture is the exception and arrives over later steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/Spawn.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/WheelCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "models/customize/CustomizeBarData.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinyl.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "truck/BarProperties.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnQualityHelper.h"
#include "world/SpawnWorkerFixture.h"

namespace spawn_customize_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::Color;
using engine::GameObject;
using engine::Material;
using Jov::SpawnCustomizeHelper;
using Jov::TruckPool;
using Table = SpawnCustomizeHelper::PaintColorTable;

// The catalogue lists hold entries that wrap their items, not the items themselves, so each record
// is put into an entry of its own before it is pushed.
template <class Kind>
std::shared_ptr<M::EconomyItem<Kind>> StoreEntry(std::shared_ptr<Kind> item) {
    auto entry = std::make_shared<M::EconomyItem<Kind>>();
    entry->AddEconomyItem(item);
    return entry;
}

// The worker's fixture with the backend caches and the asset streaming the slots read, and a truck of the
// fixture shown through its template.
class SpawnCustomizeHelperTest : public world_testing::SpawnWorkerFixture {
protected:
    // Both managers go on the spawner's own object, and the step lets them start before a test
    // touches their lists. The helper stays owned by the spawner; the fixture keeps a plain
    // pointer to it.
    SpawnCustomizeHelperTest() {
        GameObject& root = spawner->gameObject();
        backend = root.Add<Jov::PlayFabManager>();
        assets = root.Add<Jov::AssetManager>();
        customize = spawner->spawnCustomizeHelper.get();
        Step();
    }

    // The fixture's truck is already registered, so its template is registered again only when
    // extra rear wheels are asked for. Any other option set for that id alone has no effect; it
    // needs an id of its own.
    std::shared_ptr<TruckPool> ShowTruck(truck_test::TruckOptions options = {}, const std::string& id = kTruck) {
        if (id != kTruck || options.extraRearWheels) RegisterTruck(id, options);
        return Show(id);
    }

    // Expects a call that completed at once and did not fail; Resume then rethrows a stored
    // failure. The ASSERT leaves just this helper, so the test body goes on after it. A call that
    // is meant to fail has to be checked by hand, as the stance test further down does.
    void Run(engine::Task<> task) {
        ASSERT_TRUE(task.IsDone());
        EXPECT_FALSE(task.Failed());
        task.Resume();
    }

    // An owned truck of the model, its fitted paint, and the catalogue's paint "paint_x".
    std::shared_ptr<M::InventoryTruck> Own(const std::string& instanceId, bool metallicFitted,
                                           const std::string& height = "0.04", const std::string& camber = "0") {
        auto paint = std::make_shared<M::InventoryPaint>();
        paint->ItemId = "paint_x";
        // Every paint made here shares the item id "paint_x", so the instance id is what ties a
        // truck to its own: "truck_2" is fitted with "paint_of_truck_2".
        paint->ItemInstanceId = "paint_of_" + instanceId;
        paint->inventoryPaintData->IsMetallic = metallicFitted;
        backend->pfInventory.paintList.push_back(paint);
        auto truck = std::make_shared<M::InventoryTruck>();
        truck->ItemId = kTruck;
        truck->ItemInstanceId = instanceId;
        truck->inventoryTruckData->PaintInstanceId = paint->ItemInstanceId;
        // Stance values are stored as text and are parsed when the stance is shown.
        truck->inventoryTruckData->TuningStanceHeight = height;
        truck->inventoryTruckData->TuningStanceCamber = camber;
        // The order of these calls matters: when a slot call names no owned truck, the first one
        // of the model in this list is used.
        backend->pfInventory.truckList.push_back(truck);
        return truck;
    }

    void CataloguePaint(const std::string& id, const std::string& hex, M::PaintType type) {
        auto paint = std::make_shared<M::EconomyPaint>();
        paint->ItemId = id;
        paint->economyPaintData->ColorHexCode = hex;
        paint->economyPaintData->PaintType = type;
        backend->pfEconomy.paintList.push_back(StoreEntry(paint));
    }

    // The order body, hood, roof is relied on by tests that index the result. The pointers are
    // borrowed from the truck's properties, so the truck must stay alive while they are used.
    std::vector<Material*> Paints(const TruckPool& truck) {
        const Jov::TruckProperties& p = *truck.TruckProperties;
        return {p.bodyMaterial.get(), p.hoodMaterial.get(), p.roofMaterial.get()};
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::AssetManager* assets = nullptr;
    SpawnCustomizeHelper* customize = nullptr;
};

// ---- paint ----

TEST_F(SpawnCustomizeHelperTest, AnOwnedCustomPaintColoursEachZoneWithItsOwnGloss) {
    // The fitted paint is not metallic and a table is given, so the table's colours count and no
    // catalogue entry is needed. The roof's unreadable colour falls back to the full body's red,
    // while its softness is still read on its own, spaces and all.
    const auto truck = ShowTruck();
    Own("truck_1", false);
    Run(customize->ShowPaint(truck, "paint_x",
                             Table{{M::PaintPartType::FullBody, "FF0000"},
                                   {M::PaintPartType::Hood, "00FF00"},
                                   {M::PaintPartType::Roof, "not a colour"},
                                   {M::PaintPartType::BodySoftness, "2.9"},
                                   {M::PaintPartType::RoofSoftness, " 1.45 "}}));
    const auto paints = Paints(*truck);
    EXPECT_EQ(paints[0]->color(), Color::red());
    EXPECT_EQ(paints[1]->color(), Color::green());
    EXPECT_EQ(paints[2]->color(), Color::red());
    // The values fit 0.6 + softness / 2.9: 2.9 gives 1.6 and 1.45 gives 1.1. The hood has no
    // softness and gets 0.6, so gloss is not taken over from the body as a missing colour is.
    const float gloss[] = {1.6f, 0.6f, 1.1f};  // softness 2.9, none and 1.45
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(paints[i]->GetFloat("_Metallic"), 0) << i;
        EXPECT_FLOAT_EQ(paints[i]->GetFloat("_Glossiness"), gloss[i]) << i;
        EXPECT_FLOAT_EQ(paints[i]->GetFloat("_ReflectionGlossiness"), gloss[i] + 0.05f) << i;
    }
}

struct CataloguePaintCase {
    const char* name;
    // When set, the truck is owned and its fitted paint is metallic.
    bool owned;
    // Whether a colour table is passed along; its red differs from the catalogue's blue, so the
    // colour shown tells which source won.
    bool table;
    M::PaintType type;
    bool changes;
    // Checked only when the paint is expected to change.
    float metallic;
};

class SpawnCustomizeCataloguePaintTest : public SpawnCustomizeHelperTest,
                                         public testing::WithParamInterface<CataloguePaintCase> {};

TEST_P(SpawnCustomizeCataloguePaintTest, TheCataloguePaintShowsByItsFinish) {
    const auto& c = GetParam();
    const auto truck = ShowTruck();
    if (c.owned) Own("truck_1", true);
    CataloguePaint("paint_x", "0000FF", c.type);
    // White is neither the table's red nor the catalogue's blue, so a paint that was left alone
    // can be told from one that was set.
    for (Material* paint : Paints(*truck)) paint->setColor(Color::white());
    Run(customize->ShowPaint(truck, "paint_x",
                             c.table ? std::optional<Table>(Table{{M::PaintPartType::FullBody, "FF0000"}})
                                     : std::nullopt));
    for (Material* paint : Paints(*truck)) {
        EXPECT_EQ(paint->color(), c.changes ? Color::blue() : Color::white()) << paint->name();
        if (c.changes) {
            EXPECT_FLOAT_EQ(paint->GetFloat("_Metallic"), c.metallic);
            EXPECT_FLOAT_EQ(paint->GetFloat("_Glossiness"), 0.96f);
        }
    }
}

// The table counts just for an owned truck whose fitted paint is not metallic, so none of these
// rows uses it. Metallic and solid differ in "_Metallic", 0.9 against 0, and share the gloss of
// 0.96.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnCustomizeCataloguePaintTest,
    testing::Values(CataloguePaintCase{"OwnedMetallicIgnoresTheTable", true, true, M::PaintType::Metallic, true, 0.9f},
                    CataloguePaintCase{"NotOwnedSolid", false, true, M::PaintType::Solid, true, 0},
                    CataloguePaintCase{"OwnedWithoutATable", true, false, M::PaintType::Solid, true, 0},
                    CataloguePaintCase{"MatteChangesNothing", false, false, M::PaintType::Matte, false, 0},
                    CataloguePaintCase{"NoneChangesNothing", false, false, M::PaintType::None, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two owned trucks of one model each keep their own finish and stance when the walk names the one shown.
TEST_F(SpawnCustomizeHelperTest, TwoOwnedTrucksOfOneModelEachShowTheirOwnFinishAndStance) {
    // The first truck is fitted with a metallic paint and the second with a custom one, so the
    // same table and the same item id give blue for the first and red for the second.
    const auto truck = ShowTruck();
    Own("truck_1", true, "0.1", "5");
    const auto second = Own("truck_2", false, "0.2", "10");
    CataloguePaint("paint_x", "0000FF", M::PaintType::Solid);
    Run(customize->ShowPaint(truck, "paint_x", Table{{M::PaintPartType::FullBody, "FF0000"}}, second));
    Run(customize->ShowTuningStance(truck, second));
    EXPECT_EQ(truck->TruckProperties->bodyMaterial->color(), Color::red()) << "the second truck's custom paint";
    EXPECT_FLOAT_EQ(truck->RCC->FrontLeftWheelCollider->camber, 10);
    EXPECT_FLOAT_EQ(truck->RCC->RearRightWheelCollider->wheelCollider->suspensionDistance, 0.2f);

    // With no owned truck named, the lookup goes by model and finds "truck_1", which was added
    // first. Its camber of 5 must also replace the 10 set above.
    Run(customize->ShowPaint(truck, "paint_x", Table{{M::PaintPartType::FullBody, "FF0000"}}));
    Run(customize->ShowTuningStance(truck));
    EXPECT_EQ(truck->TruckProperties->bodyMaterial->color(), Color::blue()) << "unnamed: the first truck's metallic";
    EXPECT_FLOAT_EQ(truck->RCC->FrontLeftWheelCollider->camber, 5);
}

// Without the backend's caches the owned truck's fitted paint cannot be looked up and the catalogue is not there
// either: the truck keeps its colours.
TEST_F(SpawnCustomizeHelperTest, WithoutTheBackendAnOwnedTrucksPaintLeavesItsColoursAsTheyAre) {
    const auto truck = ShowTruck();
    const auto owned = Own("truck_1", false);
    for (Material* paint : Paints(*truck)) paint->setColor(Color::white());
    // Only the static pointer is cleared; the component and its lists still exist. Had the helper
    // reached the lists another way, the fitted custom paint would have turned the body red.
    Jov::PlayFabManager::Instance = nullptr;
    Run(customize->ShowPaint(truck, "paint_x", Table{{M::PaintPartType::FullBody, "FF0000"}}, owned));
    for (Material* paint : Paints(*truck)) EXPECT_EQ(paint->color(), Color::white()) << paint->name();
}

// ---- stance ----

struct StanceCase {
    // An empty optional stands for a catalogue record that carries no value at all.
    std::optional<std::string> height, camber;
    float expectedHeight, expectedCamber;
};

class SpawnCustomizeStanceTest : public SpawnCustomizeHelperTest, public testing::WithParamInterface<StanceCase> {};

TEST_P(SpawnCustomizeStanceTest, StanceValuesOutOfRangeNeverReachTheWheels) {
    // No owned truck is added, so the stance comes from the catalogue record below, which has to
    // carry the shown truck's id.
    const auto truck = ShowTruck(truck_test::TruckOptions{1});
    auto catalogue = std::make_shared<M::EconomyTruck>();
    catalogue->ItemId = kTruck;
    catalogue->economyTruckData->TuningStanceHeight = GetParam().height;
    catalogue->economyTruckData->TuningStanceCamber = GetParam().camber;
    backend->pfEconomy.truckList.push_back(StoreEntry(catalogue));
    Run(customize->ShowTuningStance(truck));
    for (const auto& wheel : {truck->RCC->FrontLeftWheelCollider, truck->RCC->FrontRightWheelCollider,
                              truck->RCC->RearLeftWheelCollider, truck->RCC->RearRightWheelCollider}) {
        EXPECT_FLOAT_EQ(wheel->camber, GetParam().expectedCamber);
        EXPECT_FLOAT_EQ(wheel->wheelCollider->suspensionDistance, GetParam().expectedHeight);
    }
}

// The limits themselves are accepted at the top: 0.28 for height and 15 for camber. A value past
// them is not clamped but replaced by the default, so 0.29 gives 0.04 and 15.5 gives 0. Exponents
// and a leading plus are read, while "NaN" and a thousands comma end in the defaults like a
// missing value.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnCustomizeStanceTest,
                         testing::Values(StanceCase{"0.28", "15", 0.28f, 15}, StanceCase{"0.29", "15.5", 0.04f, 0},
                                         StanceCase{"0.03", "-1", 0.04f, 0},
                                         StanceCase{std::nullopt, std::nullopt, 0.04f, 0},
                                         StanceCase{"2.8e-1", "+7", 0.28f, 7},
                                         StanceCase{"NaN", "1,000", 0.04f, 0}));

TEST_F(SpawnCustomizeHelperTest, AStanceForATruckNeitherOwnedNorInTheCatalogueFails) {
    const auto truck = ShowTruck();
    // Run would report this failure as an error, so the task is examined directly: it is complete,
    // marked as failed, and throws when resumed.
    auto task = customize->ShowTuningStance(truck);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Failed());
    EXPECT_THROW(task.Resume(), std::exception);
    // 0.3 lies above the highest height the stance accepts, so it cannot have come from a stance
    // and shows that the wheel was left alone.
    EXPECT_FLOAT_EQ(truck->RCC->FrontLeftWheelCollider->wheelCollider->suspensionDistance, 0.3f);
}

// ---- rims ----

struct RimCase {
    const char* name;
    // Each case needs exactly two true entries, because the test reads two extra wheels and
    // expects six rims.
    std::vector<bool> extraWheels;  // false: an empty entry
};

class SpawnCustomizeRimTest : public SpawnCustomizeHelperTest, public testing::WithParamInterface<RimCase> {};

TEST_P(SpawnCustomizeRimTest, EveryWheelGetsARimSizedAndTurnedForItsSide) {
    const auto truck = ShowTruck();
    Jov::VehicleController& car = *truck->RCC;
    // Front and rear get different radii so that the scales tell the axles apart. A rim's scale is
    // twice the radius: 0.6 gives 1.2 and 0.7 gives 1.4. The left wheels expect the same scale,
    // although only the right ones are set here.
    car.FrontRightWheelCollider->wheelCollider->radius = 0.6f;
    car.RearRightWheelCollider->wheelCollider->radius = 0.7f;
    car.ExtraRearWheelsTransform.clear();
    std::vector<engine::Transform*> extras;
    for (bool present : GetParam().extraWheels) {
        // Empty entries go into the car's list but not into extras, which holds the wheels in the
        // order their rims are expected.
        engine::Transform* wheel = present ? &GameObject::Create("Extra", &car.gameObject())->transform() : nullptr;
        car.ExtraRearWheelsTransform.push_back(wheel);
        if (wheel) extras.push_back(wheel);
    }
    engine::BuiltIn::Register<Material>("Test/rim_b_paint", [] { return std::make_unique<Material>("RimPaintable"); });
    // The slot call is given just "rim_b", so the template has to be registered under the rim
    // folder followed by that id.
    engine::BuiltIn::RegisterTemplate(Jov::SpawnHelper::kRimFolder + std::string("rim_b"), [] {
        GameObject* rim = GameObject::Create("rim_b");
        rim->Add<engine::MeshRenderer>()->SetSharedMaterial(engine::BuiltIn::Load<Material>("Test/rim_b_paint").get());
        return rim;
    });

    Run(customize->ShowFrontLine(truck, "rim_b", "FF0000"));
    const std::vector<engine::Transform*> wheels = {
        car.FrontLeftWheelTransform.get(), car.FrontRightWheelTransform.get(), car.RearLeftWheelTransform.get(),
        car.RearRightWheelTransform.get(), extras.at(0), extras.at(1)};
    const auto& rims = *spawner->currentFrontLinePool->TransformList;
    ASSERT_EQ(rims.size(), 6u);
    // Wheels alternate left and right, so odd positions are turned by 180 degrees. The extra
    // wheels carry on the count at 4 and 5. With the entries {true, false, true} the last wheel
    // still takes position 5 and is turned; had the gap been counted, it would sit at 6 and face
    // the other way.
    for (std::size_t i = 0; i < rims.size(); ++i) {
        EXPECT_EQ(rims[i]->parent(), wheels[i]) << i;
        EXPECT_FLOAT_EQ(rims[i]->localScale().x, i < 2 ? 1.2f : 1.4f) << i;
        EXPECT_NEAR(rims[i]->localEulerAngles().y, i % 2 ? 180.f : 0.f, 0.01f) << i;
    }
    EXPECT_EQ(truck->TruckProperties->rimMaterial->color(), Color::red());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnCustomizeRimTest,
                         testing::Values(RimCase{"TwoExtraRearWheels", {true, true}},
                                         RimCase{"AnEmptyEntryMovesTheLaterWheelsUp", {true, false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- bars, LED, interior and missing targets ----

class BarEvents : public engine::Component {
public:
    // Holds the spawner's current bar as it was when each event arrived, so a bar announced before
    // it became current would show up here as a different pool.
    std::vector<std::shared_ptr<Jov::CustomizationBarPool>> current;
    // The event keeps a pointer to this component, so the same pair of object and method must be
    // removed again when it is disabled.
    void OnEnabled() override { Jov::Events::Spawn::MyTrucksTruckCustomizeBarBullSpawned += {this, &BarEvents::On}; }
    void OnDisabled() override { Jov::Events::Spawn::MyTrucksTruckCustomizeBarBullSpawned -= {this, &BarEvents::On}; }

private:
    // The announced pool is ignored on purpose: the test is about what the spawner holds at that
    // moment.
    void On(Jov::CustomizationBarPool&) { current.push_back(Jov::SpawnManager::Instance->currentBarBullPool); }
};

TEST_F(SpawnCustomizeHelperTest, ABullBarIsAnnouncedOnceAfterItIsTheCurrentBar) {
    const auto truck = ShowTruck();
    auto* events = NewObject("Events")->Add<BarEvents>();
    engine::BuiltIn::RegisterTemplate(Jov::SpawnHelper::kBarBullFolder + std::string("bar_a"), [] {
        // The template carries the bar's properties component, which the pool is expected to have
        // picked up by the time of the event.
        GameObject* bar = GameObject::Create("bar_a");
        bar->Add<Jov::BarProperties>();
        return bar;
    });
    Run(customize->ShowBarBull(truck, "bar_a", std::make_shared<M::CustomizeBarData>()));
    ASSERT_EQ(events->current.size(), 1u);
    EXPECT_EQ(events->current[0]->ItemId, "bar_a");
    EXPECT_NE(events->current[0]->BarProperties.get(), nullptr);
    EXPECT_EQ(events->current[0]->PlacedPart()->parent(), truck->TruckProperties->barBullPoint.get());
}

// The fixture truck has no LED projector and no console mount: those slots are skipped with a line naming them
// and the truck, and the slots after them still dress it.
TEST_F(SpawnCustomizeHelperTest, ASlotWhoseTargetIsMissingIsSkippedAndTheNextSlotsRun) {
    const auto truck = ShowTruck();
    // A skipped slot is not a failure: Run requires these two calls to complete normally, and the
    // log line is what shows the skip.
    Run(customize->ShowLed(truck, "led_001", "FF0000"));
    Run(customize->ShowAccessoryConsole(truck, "accessory_console_000"));
    Run(customize->ShowInterior(truck, "interior_default_000", "00FF00"));
    EXPECT_TRUE(log().Contains("ShowLed: truck_a has no LED projector; the slot is skipped"));
    EXPECT_TRUE(log().Contains("ShowAccessoryConsole: truck_a has no mount point; the slot is skipped"));
    Material& interior = *truck->TruckProperties->interiorMaterial;
    EXPECT_EQ(interior.color(), Color::green());
}

struct LedCase {
    const char* itemId;
    const char* color;
    // Whether the projector's object is active afterwards; this depends on the item id and not on
    // the colour.
    bool on;
    // Whether the colour text could be read; if not, the material keeps the white it started with.
    bool coloured;
};

class SpawnCustomizeLedTest : public SpawnCustomizeHelperTest, public testing::WithParamInterface<LedCase> {};

TEST_P(SpawnCustomizeLedTest, TheProjectorIsOffOnlyForTheNoLedIdAndTakesAColourEitherWay) {
    const auto truck = ShowTruck();
    // The projector refers to this local by address, so it is declared ahead of the call and read
    // directly afterwards.
    Material glow("car_led");
    glow.setColor(Color::white());
    auto* projector = GameObject::Create("Led", &truck->RCC->gameObject())->Add<engine::Projector>();
    projector->material = &glow;
    truck->TruckProperties->ledProjector = projector;
    Run(customize->ShowLed(truck, GetParam().itemId, GetParam().color));
    EXPECT_EQ(projector->gameObject().activeSelf(), GetParam().on);
    EXPECT_EQ(glow.color(), GetParam().coloured ? Color::red() : Color::white());
}

// "led_000" switches the projector off yet still passes red on to the material. An unreadable
// colour does not stop the slot: the projector stays on and its material stays white.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnCustomizeLedTest,
                         testing::Values(LedCase{"led_000", "FF0000", false, true},
                                         LedCase{"led_002", "FF0000", true, true},
                                         LedCase{"led_002", "not a colour", true, false}));

struct InteriorCase {
    const char* itemId;
    const char* texture;  // none: the material is left without a main texture
};

class SpawnCustomizeInteriorTest : public SpawnCustomizeHelperTest, public testing::WithParamInterface<InteriorCase> {};

TEST_P(SpawnCustomizeInteriorTest, AnInteriorIdNamesItsTextureAndEveryDefaultOneTheFirst) {
    // Both textures are registered under "Interior/" plus the name, so a null result in the last
    // two cases comes from the id and not from an empty store.
    for (const char* name : {"interior_type_000", "interior_sport_002"})
        engine::BuiltIn::Register<engine::Texture>(std::string("Interior/") + name,
                                                   [name] { return std::make_unique<engine::Texture>(name, 4, 4); });
    const auto truck = ShowTruck();
    Run(customize->ShowInterior(truck, GetParam().itemId, "FFFFFF"));
    const engine::Texture* shown = truck->TruckProperties->interiorMaterial->mainTexture();
    if (GetParam().texture) {
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name(), GetParam().texture);
    } else {
        EXPECT_EQ(shown, nullptr);
    }
}

// An id with "default" in it, wherever it stands, leads to "interior_type_000". The id with "../"
// shows nothing although the name after the slash is registered, and an unknown id also completes
// without a failure.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnCustomizeInteriorTest,
                         testing::Values(InteriorCase{"interior_default_000", "interior_type_000"},
                                         InteriorCase{"my_default_interior", "interior_type_000"},
                                         InteriorCase{"interior_sport_002", "interior_sport_002"},
                                         InteriorCase{"../interior_sport_002", nullptr},
                                         InteriorCase{"interior_unknown_009", nullptr}));

TEST_F(SpawnCustomizeHelperTest, AVinylStreamsOntoTheThreePaintsAfterTheCall) {
    // A vinyl needs two records: the streamed texture registered here and the entry in the
    // backend's list that makes the id known.
    engine::AssetCatalogue::Register<engine::Texture>(
        "vinyl_a", [] { return std::make_unique<engine::Texture>("vinyl_a", 4, 4); });
    auto vinyl = std::make_shared<M::EconomyVinyl>();
    vinyl->ItemId = "vinyl_a";
    backend->pfEconomy.vinylList.push_back(StoreEntry(vinyl));
    const auto truck = ShowTruck();
    Run(customize->ShowVinyl(truck, "vinyl_a", "00FF00"));
    // The unlisted vinyl runs second, while the first one's texture may still be on its way. It
    // must neither fail nor disturb that one, so the paints have to end with "vinyl_a" in green
    // and not in red.
    Run(customize->ShowVinyl(truck, "vinyl_not_listed", "FF0000"));
    // The wait looks at the roof alone; once it has its texture, the body and hood are expected to
    // have theirs as well.
    ASSERT_TRUE(StepUntil([&] { return truck->TruckProperties->roofMaterial->GetTexture("_OverlayMainTex"); }));
    for (Material* paint : Paints(*truck)) {
        ASSERT_NE(paint->GetTexture("_OverlayMainTex"), nullptr) << paint->name();
        EXPECT_EQ(paint->GetTexture("_OverlayMainTex")->name(), "vinyl_a");
        EXPECT_EQ(paint->GetColor("_OverlayColor"), Color::green());
    }
}

TEST_F(SpawnCustomizeHelperTest, TheVariantIsMidAtEveryQualityLevel) {
    auto& quality = engine::QualitySettings::Current();
    for (int level = 0; level < static_cast<int>(quality.names().size()); ++level) {
        // The level must really be set, or the check below would repeat the result of the level
        // before it.
        ASSERT_TRUE(quality.SetLevel(level));
        EXPECT_EQ(Jov::SpawnQualityHelper::GetQualityForScene(), "mid") << quality.names()[level];
    }
}

}  // namespace spawn_customize_test
