// Owned items' data read from their custom-data tables, which are not JSON.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>

#include "models/inventory/CustomDataReader.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryLedData.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"

namespace {

using namespace MAVO3::Server::Domain::Models;

TEST(CustomDataTables, ReadOwnKeysFromZeroValuesNotFromDefaults) {
    // Keys are matched by exact case, so "paint" does not replace "Paint". They are also not the
    // field names: the key "Paint" fills PaintInstanceId.
    const InventoryTruckData truck(OrderedMap<Text>{
        {"Paint", "P1"}, {"EngineLevel", "3"}, {"NitroLevel", "x"}, {"paint", "small p"}, {"Vinyl", ""}});
    EXPECT_EQ(truck.PaintInstanceId, "P1");
    EXPECT_EQ(truck.EngineLevel, 3);
    // "x" is not a number and gives 0, without spoiling the keys around it.
    EXPECT_EQ(truck.NitroLevel, 0);
    EXPECT_EQ(truck.VinylInstanceId, "");  // an empty text is kept, not made absent
    EXPECT_EQ(truck.HornInstanceId, std::nullopt);
    EXPECT_EQ(truck.TuningStanceHeight, std::nullopt);  // not the default "0.04"
    EXPECT_EQ(truck.TuningStanceCamber, std::nullopt);

    // The JSON road of the same record uses the field names and the constructor's defaults.
    EXPECT_EQ(InventoryTruckData().TuningStanceHeight, "0.04");

    // ColorHexCode is filled from the key "Color". A key spelled like the field is ignored, so the
    // result is 00FF00 and not FFFFFF.
    const InventoryLedData led(OrderedMap<Text>{{"Truck", "T1"}, {"Color", "00FF00"}, {"ColorHexCode", "FFFFFF"}});
    EXPECT_EQ(led.Truck, "T1");
    EXPECT_EQ(led.ColorHexCode, "00FF00");

    // A table without IsMetallic means false, although a record built without a table starts as
    // true.
    const InventoryPaintData noFinish(OrderedMap<Text>{{"FullBodyColor", "FF0000"}});
    EXPECT_FALSE(noFinish.IsMetallic);
    EXPECT_EQ(noFinish.BodySoftness, std::nullopt);
    EXPECT_TRUE(InventoryPaintData().IsMetallic);

    // No table at all reads like an empty one: texts are absent and flags are false.
    const InventoryPaintData absent(std::nullopt);
    EXPECT_EQ(absent.Truck, std::nullopt);
    EXPECT_FALSE(absent.IsMetallic);

    // Here too the key differs from the field: RemainingCount fills RemainingUsage, and the
    // field's own name leaves it at 0.
    EXPECT_EQ(InventoryLuckySpinData(OrderedMap<Text>{{"RemainingCount", " 5 "}}).RemainingUsage, 5);
    EXPECT_EQ(InventoryLuckySpinData(OrderedMap<Text>{{"RemainingUsage", "5"}}).RemainingUsage, 0);
}

TEST(CustomDataTables, MalformedValuesReadAsZeroAndTheRestIsStillRead) {
    const InventoryPaintData paint(OrderedMap<Text>{{"IsMetallic", "yes"}, {"HoodColor", "0000FF"}});
    EXPECT_FALSE(paint.IsMetallic);
    EXPECT_EQ(paint.HoodColor, "0000FF");
    EXPECT_EQ(InventoryLuckySpinData(OrderedMap<Text>{{"RemainingCount", "five"}}).RemainingUsage, 0);

    // "2.5" is no integer and gives TireLevel 0, while TurboLevel after it is still read as 4.
    const InventoryTruck owned("truck_001", "T1", "Truck", OrderedMap<Text>{{"TireLevel", "2.5"}, {"TurboLevel", "4"}});
    EXPECT_EQ(owned.ItemInstanceId, "T1");
    EXPECT_EQ(owned.inventoryTruckData->TireLevel, 0);
    EXPECT_EQ(owned.inventoryTruckData->TurboLevel, 4);
    // The data record is created even when the item has no table, so it can be read without a null
    // check.
    EXPECT_EQ(InventoryLed("led", "L1", "Led", std::nullopt).inventoryLedData->ColorHexCode, std::nullopt);
}

struct IntegerCase {
    Text text;
    int expected;
};

TEST(CustomDataTables, IntegersAreReadLeniently) {
    // White space around the number is dropped, but "5 5" fails. A value outside the int range
    // gives 0 and is neither clamped nor wrapped: 2147483647 is kept, 2147483648 becomes 0.
    const IntegerCase cases[] = {
        {"3", 3},
        {"007", 7},
        {" 42 ", 42},
        {"\t-7\r\n", -7},
        {"+5", 5},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999", 0},
        {"3.0", 0},
        {"1e3", 0},
        {"0x10", 0},
        {"5 5", 0},
        {"--5", 0},
        {"-", 0},
        {"", 0},
        {"\xd9\xa3", 0},  // a digit of another script
        {std::nullopt, 0},
    };
    for (const IntegerCase& c : cases) EXPECT_EQ(CustomDataReader::ParseInteger(c.text), c.expected) << *c.text;
}

struct BoolCase {
    Text text;
    bool expected;
};

TEST(CustomDataTables, TruthValuesAreTrueOrFalseInAnyCase) {
    // Only the whole word counts after trimming, so "truee" and "1" are false, just like an absent
    // value.
    const BoolCase cases[] = {
        {"true", true}, {"TRUE", true}, {" True\t", true}, {"false", false}, {" FALSE ", false},
        {"yes", false}, {"1", false},   {"", false},       {"truee", false}, {std::nullopt, false},
    };
    for (const BoolCase& c : cases) {
        EXPECT_EQ(InventoryPaintData(OrderedMap<Text>{{"IsMetallic", c.text}}).IsMetallic, c.expected)
            << c.text.value_or("(absent)");
    }
}

}  // namespace
