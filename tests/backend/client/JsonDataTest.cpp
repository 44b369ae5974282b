/*
 * Checks that purchase data text becomes typed fields, and where reading gives up: text that is
 * not a JSON object yields no value, while an object always yields one, with defaults for fields
 * that do not fit. A separate engine test shows that the parser component does nothing by itself
 * when frames run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/JsonData.h"
#include "backend/JsonParserforOnline.h"
#include "support/EngineTest.h"

namespace {

// Includes "acknowledged", a field the checks do not read, to show that extra fields do not stop
// the parsing.
constexpr const char* kPurchase =
    R"({"orderId": "GPA.3301-2045", "packageName": "com.example.trucks", "productId": "cash_pack_1",)"
    R"( "purchaseTime": 1772445600000, "purchaseState": 0, "purchaseToken": "token-1", "acknowledged": false})";

TEST(JsonDataTest, AReceiptsPurchaseDataIsReadByFieldNameWithItsWholeTime) {
    const std::optional<Jov::JsonData> data = Jov::JsonData::FromJson(kPurchase);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->orderId, "GPA.3301-2045");
    EXPECT_EQ(data->packageName, "com.example.trucks");
    EXPECT_EQ(data->productId, "cash_pack_1");
    EXPECT_EQ(data->purchaseTime, 1772445600000) << "past the range of 32 bits";
    EXPECT_EQ(data->purchaseState, 0);
    EXPECT_EQ(data->purchaseToken, "token-1");
}

TEST(JsonDataTest, TextThatIsNoObjectGivesNothingAndAFieldThatDoesNotFitKeepsItsDefault) {
    for (const char* text : {"", "{ not json", "null", "[]", "\"GPA.1\"", "12"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Jov::JsonData::FromJson(text));
    }

    struct Case {
        const char* text;
        std::int64_t purchaseTime;
        int purchaseState;
        const char* productId;
    };
    // No value is converted or cut to fit: a time given as text, a state of 1.5, a time of 2^64 -
    // 1 and a state one above the largest int all fall back to 0. Negative values inside the range
    // are kept, down to the smallest int.
    const Case cases[] = {
        {R"({"productId": 7, "purchaseTime": "1772445600000", "purchaseState": 1.5})", 0, 0, ""},
        {R"({"productId": null, "purchaseTime": 18446744073709551615, "purchaseState": 2147483648})", 0, 0, ""},
        {R"({"productId": "p", "purchaseTime": -1, "purchaseState": -2147483648})", -1, -2147483648, "p"},
        {"{}", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto data = Jov::JsonData::FromJson(c.text);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->purchaseTime, c.purchaseTime);
        EXPECT_EQ(data->purchaseState, c.purchaseState);
        EXPECT_EQ(data->productId, c.productId);
    }
}

class JsonParserforOnlineTest : public testing_support::EngineTest {};

TEST_F(JsonParserforOnlineTest, StartingAndRunningFramesChangesNothing) {
    engine::GameObject* object = NewObject("Parser");
    object->Add<Jov::JsonParserforOnline>();
    // Cleared after the component is added, so the check covers the frames and not the creation.
    log().Clear();
    Step(5);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
