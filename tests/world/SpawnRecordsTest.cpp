/*
 * Checks the records kept of spawned objects, each an item id with links to live objects, both
 * while those objects exist and after they are gone. The first test puts each record of a table
 * through the same switching, moving and re-parenting: a builder makes the record over a new part
 * and wraps it in plain function objects, so the loop needs no common base class. The other tests
 * cover what differs between the records: what a reset clears or keeps, the flags of bar lights
 * and lists of several objects. After an object is destroyed, the tests step once before they use
 * its record again.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "world/BarLightPool.h"
#include "world/CharacterPool.h"
#include "world/CustomizationAccessoryPool.h"
#include "world/CustomizationBarPool.h"
#include "world/CustomizationBodyKitPool.h"
#include "world/CustomizationRimPool.h"
#include "world/CustomizationYellowLightPool.h"
#include "world/TrailerPool.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;

class SpawnRecordsTest : public testing_support::EngineTest {
protected:
    // The point and the mount lie apart from each other and from the parts' (1, 2, 3), so a move,
    // no move and a shift by a new parent end in different positions.
    SpawnRecordsTest() {
        point = &NewObject("Point")->transform();
        point->setPosition({5, 1, -2});
        mount = &NewObject("Mount")->transform();
        mount->setPosition({-10, 0, 0});
    }

    // A part standing at (1, 2, 3).
    GameObject* Part(const std::string& name) {
        GameObject* part = NewObject(name);
        part->transform().setPosition({1, 2, 3});
        return part;
    }

    engine::Transform* point = nullptr;
    engine::Transform* mount = nullptr;
};

// The operations every record offers on the one object it refers to.
struct RecordOps {
    std::function<void(bool)> setActive;
    std::function<void(const engine::Transform*)> setPoint;
    std::function<void(engine::Transform*)> setParent;  // empty for the records that offer none
};

struct RecordCase {
    // Also the name of the part and the label in the failure trace.
    const char* record;
    // Builds the record over `part` (adding its component where the record refers to one).
    std::function<RecordOps(GameObject& part)> make;
};

// The operations of a shared record; the rim and bar-light records offer no re-parenting.
template <class Record>
RecordOps OpsOf(std::shared_ptr<Record> r) {
    // Each lambda holds its own copy of the shared pointer, which keeps the record alive as long
    // as the operations; the caller never sees the record itself.
    RecordOps ops{[r](bool a) { r->SetActive(a); }, [r](const engine::Transform* p) { r->SetPoint(p); }, {}};
    // Decided at compile time by whether the call compiles, so a record that gains SetParent is
    // tested without a change here. Where it doesn't, the function stays empty and the test must
    // ask before it calls it.
    if constexpr (requires(engine::Transform* p) { r->SetParent(p); })
        ops.setParent = [r](engine::Transform* p) { r->SetParent(p); };
    return ops;
}

// The constructors differ, taking a component, a transform or a shared list, so each entry brings
// its own builder. A new kind of record joins the test with an entry here.
std::vector<RecordCase> RecordCases() {
    return {
        {"TruckPool",
         [](GameObject& part) {
             return OpsOf(std::make_shared<Jov::TruckPool>("truck_0", part.Add<Jov::VehicleController>(),
                                                           part.Add<Jov::TruckProperties>()));
         }},
        {"CharacterPool",
         [](GameObject& part) {
             return OpsOf(std::make_shared<Jov::CharacterPool>("character_0", part.Add<Jov::CharacterItem>()));
         }},
        {"CustomizationAccessoryPool",
         [](GameObject& part) {
             return OpsOf(std::make_shared<Jov::CustomizationAccessoryPool>("fan_0", &part.transform()));
         }},
        {"CustomizationBarPool",
         [](GameObject& part) {
             return OpsOf(std::make_shared<Jov::CustomizationBarPool>("bar_0", &part.transform(),
                                                                      part.Add<Jov::BarProperties>()));
         }},
        {"CustomizationBodyKitPool",
         [](GameObject& part) {
             return OpsOf(std::make_shared<Jov::CustomizationBodyKitPool>("kit_0", &part.transform()));
         }},
        {"CustomizationYellowLightPool",
         [](GameObject& part) {
             return OpsOf(std::make_shared<Jov::CustomizationYellowLightPool>("yellow_0", &part.transform()));
         }},
        {"TrailerPool",
         [](GameObject& part) {
             return OpsOf(
                 std::make_shared<Jov::TrailerPool>("trailer_0", &part.transform(), part.Add<Jov::TrailerTruck>()));
         }},
        {"CustomizationRimPool",
         [](GameObject& part) {
             using List = Jov::CustomizationRimPool::List;
             // A list of one, so the checks on a single part hold for this record too.
             return OpsOf(std::make_shared<Jov::CustomizationRimPool>(
                 "rim_0", std::make_shared<List>(List{&part.transform()})));
         }},
        {"BarLightPool",
         [](GameObject& part) {
             return OpsOf(std::make_shared<Jov::BarLightPool>(
                 "light_0", std::make_shared<Jov::BarLightPool::List>(
                                Jov::BarLightPool::List{Jov::UsableTransform{false, &part.transform()}})));
         }},
    };
}

TEST_F(SpawnRecordsTest, EachRecordWorksOnItsLiveObjectAndLeavesAGoneOneAlone) {
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.record);
        GameObject* part = Part(c.record);
        const RecordOps ops = c.make(*part);

        ops.setActive(false);
        EXPECT_FALSE(part->activeSelf());
        ops.setActive(true);
        EXPECT_TRUE(part->activeSelf());
        ops.setPoint(nullptr);
        EXPECT_EQ(part->transform().position(), (engine::Vector3{1, 2, 3})) << "no point, no move";
        ops.setPoint(point);
        EXPECT_EQ(part->transform().position(), point->position());
        if (ops.setParent) {
            // The mount is at x = -10. If the local position were kept and not the world one, the
            // part would jump from (5, 1, -2) to (-5, 1, -2).
            ops.setParent(mount);
            EXPECT_EQ(part->transform().parent(), mount);
            EXPECT_EQ(part->transform().position(), point->position()) << "the world position is kept";
        }

        // Nobody tells the record about this: it has to notice by itself that its object is gone.
        engine::World::Destroy(part);
        Step();
        // There is nothing to compare after these calls. They must not crash, and the error count
        // after the loop must still be zero for all the records together.
        ops.setActive(false);
        ops.setPoint(point);
        if (ops.setParent) ops.setParent(mount);
    }
    EXPECT_EQ(log().Count("", engine::LogType::Error), 0);
}

TEST_F(SpawnRecordsTest, AResetTruckRecordForgetsTheTruckAndItsCameraPointButLeavesTheTruckStanding) {
    GameObject* truck = Part("Truck");
    Jov::TruckPool record("truck_0", truck->Add<Jov::VehicleController>(), truck->Add<Jov::TruckProperties>());
    // The camera point is the truck's own transform here, so it must turn null in the reset along
    // with the truck.
    EXPECT_EQ(record.cameraPoint(), &truck->transform());

    record.Reset();
    EXPECT_EQ(record.cameraPoint(), nullptr);
    EXPECT_FALSE(record.RCC);
    EXPECT_FALSE(record.TruckProperties);
    EXPECT_EQ(record.ItemId, "");
    // A reset just lets go of the truck, which is neither hidden nor set to be destroyed; whoever
    // resets the record still has to deal with the object.
    EXPECT_TRUE(truck->activeSelf());
    EXPECT_FALSE(truck->IsDestroyRequested());
}

TEST_F(SpawnRecordsTest, ResettingARimOrBarLightRecordEmptiesTheListItWasGiven) {
    auto rims = std::make_shared<Jov::CustomizationRimPool::List>(
        Jov::CustomizationRimPool::List{&Part("RimFL")->transform(), &Part("RimFR")->transform()});
    Jov::CustomizationRimPool rimRecord("rim_0", rims);
    auto lights = std::make_shared<Jov::BarLightPool::List>(
        Jov::BarLightPool::List{{false, &Part("Led1")->transform()}, {false, &Part("Led2")->transform()}});
    Jov::BarLightPool lightRecord("led_0", lights);

    // The list is shared with whoever built it, so a reset empties it for them as well. Code that
    // needs the rims afterwards has to copy the list first.
    rimRecord.Reset();
    lightRecord.Reset();
    EXPECT_TRUE(rims->empty());
    EXPECT_TRUE(lights->empty());
    EXPECT_EQ(rimRecord.TransformList, rims) << "the same list, not a new one";
    EXPECT_EQ(lightRecord.usableTransformList, lights);
    EXPECT_EQ(rimRecord.ItemId, "");
    EXPECT_EQ(lightRecord.ItemId, "");
}

TEST_F(SpawnRecordsTest, AShownBarLightIsInUseAndAHiddenOneIsFreeAgain) {
    GameObject* first = Part("Led1");
    GameObject* second = Part("Led2");
    auto lights = std::make_shared<Jov::BarLightPool::List>(
        Jov::BarLightPool::List{{true, &first->transform()}, {true, &second->transform()}});
    // The record is const and still changes the flags, because they live in the shared list; that
    // is why they are read there.
    const Jov::BarLightPool record("led_0", lights);

    record.SetActive(true);
    EXPECT_FALSE((*lights)[0].Usable);
    EXPECT_FALSE((*lights)[1].Usable);
    EXPECT_TRUE(first->activeSelf());
    record.SetActive(false);
    EXPECT_TRUE((*lights)[0].Usable);
    EXPECT_TRUE((*lights)[1].Usable);
    EXPECT_FALSE(second->activeSelf());

    // The entry is found by its transform and the others stay as they are: the first remains true
    // while the second turns false.
    record.SetUsable(&second->transform(), false);
    EXPECT_TRUE((*lights)[0].Usable);
    EXPECT_FALSE((*lights)[1].Usable);

    // A light gone since matches neither its own entry nor a search for no light.
    engine::World::Destroy(first);
    Step();
    // Entry 0 is the destroyed light. If its dead link were taken for the null passed here, its
    // flag would turn false.
    record.SetUsable(nullptr, false);
    EXPECT_TRUE((*lights)[0].Usable);
}

TEST_F(SpawnRecordsTest, ABarOrYellowLightResetKeepsTheBarHolder) {
    GameObject* bar = Part("Bar");
    auto* holder = bar->Add<Jov::BarProperties>();
    Jov::CustomizationBarPool barRecord("bar_0", &bar->transform(), holder);
    Jov::CustomizationYellowLightPool yellowRecord("yellow_0", &Part("Yellow")->transform());
    // The yellow light's constructor takes no holder, so it is set as a field. A reset must leave
    // it in both records, while the transform and the id go.
    yellowRecord.BarProperties = holder;

    barRecord.Reset();
    yellowRecord.Reset();
    EXPECT_EQ(barRecord.BarProperties, holder);
    EXPECT_EQ(yellowRecord.BarProperties, holder);
    EXPECT_FALSE(barRecord.Transform);
    EXPECT_FALSE(yellowRecord.Transform);
    EXPECT_EQ(barRecord.ItemId, "");
}

TEST_F(SpawnRecordsTest, ARimSetGoesToOnePointAndSkipsRimsThatAreGone) {
    GameObject* left = Part("RimL");
    GameObject* right = Part("RimR");
    auto rims = std::make_shared<Jov::CustomizationRimPool::List>(
        Jov::CustomizationRimPool::List{&left->transform(), &right->transform()});
    const Jov::CustomizationRimPool record("rim_0", rims);
    // The left rim is first in the list, so a loop that stopped at a missing rim would never reach
    // the right one.
    engine::World::Destroy(left);
    Step();

    record.SetPoint(point);
    record.SetActive(false);
    EXPECT_EQ(right->transform().position(), point->position());
    EXPECT_FALSE(right->activeSelf());

    // With no list at all both calls must simply do nothing; getting past them is the whole check.
    const Jov::CustomizationRimPool withoutList("rim_1", nullptr);
    withoutList.SetActive(false);
    withoutList.SetPoint(point);
}

}  // namespace
