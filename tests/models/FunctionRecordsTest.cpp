// Cloud-function replies, requests and carts: what a reply comes to, the exact request texts the backend
// reads, and the defaults its answers rely on.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/EventArgs.h"  // the registry's declarations must agree with the definitions below
#include "models/customize/CustomizeAccessoryData.h"
#include "models/customize/CustomizeBodyKitData.h"
#include "models/customize/CustomizeDataRequest.h"
#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizeInventoryShopBarData.h"
#include "models/customize/CustomizeInventoryShopBodyKitData.h"
#include "models/customize/CustomizeInventoryShopInteriorData.h"
#include "models/customize/CustomizeInventoryShopLedData.h"
#include "models/customize/CustomizeInventoryShopPaintData.h"
#include "models/customize/CustomizeInventoryShopRimData.h"
#include "models/customize/CustomizeInventoryShopWindowTintData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizeLedData.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CustomizePurchaseShopEconomyBarData.h"
#include "models/customize/CustomizePurchaseShopEconomyBodyKitData.h"
#include "models/customize/CustomizePurchaseShopInteriorData.h"
#include "models/customize/CustomizePurchaseShopLedData.h"
#include "models/customize/CustomizePurchaseShopPaintData.h"
#include "models/customize/CustomizePurchaseShopRimData.h"
#include "models/customize/CustomizePurchaseShopVinylData.h"
#include "models/customize/CustomizePurchaseShopWindowTintData.h"
#include "models/customize/TruckCustomizeBuyShopListDataRequest.h"
#include "models/customize/TruckCustomizeInventoryShopListDataRequest.h"
#include "models/economy/EconomyAccessoryConsole.h"
#include "models/economy/EconomyAccessoryEmoji.h"
#include "models/economy/EconomyAccessoryFan.h"
#include "models/economy/EconomyAccessoryLeftWindow.h"
#include "models/economy/EconomyAccessoryWindow.h"
#include "models/economy/EconomyAccessoryWindshield.h"
#include "models/economy/EconomyBarBull.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/JovCurrency.h"
#include "models/functions/AddFriendResponse.h"
#include "models/functions/EditCurrencyRequest.h"
#include "models/functions/EditExperienceRequest.h"
#include "models/functions/FollowUsDataRequest.h"
#include "models/functions/FollowUsDataResponse.h"
#include "models/functions/FunctionReply.h"
#include "models/functions/NewsDataReadRequest.h"
#include "models/functions/ProfileCurrentLevelRequest.h"
#include "models/functions/ProfileDataResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/functions/UpgradeType.h"
#include "models/functions/ViolationCheckDataRequest.h"
#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryBodyKitData.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/json/ModelJson.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/MultiplayerTruckCharacterRequest.h"
#include "models/online/PlayerTruckBarBullData.h"
#include "models/online/PlayerTruckBodyKitData.h"
#include "models/online/PlayerTruckPaintData.h"
#include "models/online/PlayerTruckRimData.h"
#include "models/online/PlayerTruckVinylData.h"
#include "models/online/PlayerTruckWindowTintData.h"
#include "models/online/RandomPlayerAIRequest.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileState.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileVIP.h"

namespace {

using namespace MAVO3::Server::Domain::Models;

// Inserting or reordering kinds before FuelTank would shift its number and so change what is sent.
// The check turns such a change into a build error.
static_assert(static_cast<int>(UpgradeType::FuelTank) == 5, "the upgrade kinds are sent by number as well");

// Separates an error the function itself reported from a reply that cannot be read as a function
// result at all. FromFunction tells these two failures apart.
enum class Outcome { Success, FunctionError, NoEnvelope };

struct EnvelopeCase {
    std::string_view name;
    std::string_view reply;
    Outcome outcome;
    // The type and the message are compared only for FunctionError rows, so the other rows leave
    // them at these defaults.
    AzureFunctionErrorType errorType = AzureFunctionErrorType::UNKNOW;
    std::string_view message = "";
};

TEST(FunctionReply, ComesToTheArgumentOnlyWithoutErrorAndAsAValueOtherwise) {
    // The presence of an Error object decides, not its kind: an empty one fails with UNKNOW and
    // empty text, and ErrorType 0 fails as NONE. It also outranks the argument, so a malformed
    // argument beside it still reports "m". A null Error counts as no error, and the key is
    // case-sensitive, so "error" is ignored.
    const EnvelopeCase cases[] = {
        {"error with argument", R"({"FunctionArgument":{"ItemInstanceId":"t1"},"Error":{"ErrorType":"NOT_ALLOWED","Message":"no"}})",
         Outcome::FunctionError, AzureFunctionErrorType::NOT_ALLOWED, "no"},
        {"empty error", R"({"Error":{}})", Outcome::FunctionError, AzureFunctionErrorType::UNKNOW, ""},
        {"error beside a malformed argument", R"({"Error":{"Message":"m"},"FunctionArgument":[1]})",
         Outcome::FunctionError, AzureFunctionErrorType::UNKNOW, "m"},
        {"error of kind NONE still fails", R"({"Error":{"ErrorType":0}})", Outcome::FunctionError,
         AzureFunctionErrorType::NONE, ""},
        {"null error with argument", R"({"Error":null,"FunctionArgument":{"ItemInstanceId":"t1"}})", Outcome::Success},
        {"argument alone", R"({"FunctionArgument":{"ItemInstanceId":"t1"}})", Outcome::Success},
        {"key spelled in small letters is no error", R"({"error":{},"FunctionArgument":{"ItemInstanceId":"t1"}})",
         Outcome::Success},
        {"empty object", "{}", Outcome::NoEnvelope},
        {"null argument", R"({"FunctionArgument":null,"Error":null})", Outcome::NoEnvelope},
        {"not JSON", "Internal Server Error", Outcome::NoEnvelope},
        {"cut short", R"({"FunctionArgument":{"ItemInstanceId":"t1")", Outcome::NoEnvelope},
        {"empty text", "", Outcome::NoEnvelope},
        {"JSON null", "null", Outcome::NoEnvelope},
        {"a list", R"([{"FunctionArgument":{}}])", Outcome::NoEnvelope},
        {"error of the wrong form", R"({"Error":"boom","FunctionArgument":{}})", Outcome::NoEnvelope},
        {"unknown error kind", R"({"Error":{"ErrorType":"FATAL"}})", Outcome::NoEnvelope},
        {"argument of the wrong form", R"({"FunctionArgument":{"inventoryVirtualCurrency":{"CM":"10"}}})",
         Outcome::NoEnvelope},
    };
    // The remaining rows have no usable envelope. Besides text that is not JSON, they include an
    // Error given as a string, an unknown kind such as FATAL, and a balance written as the text
    // "10": one value of the wrong form spoils the whole reply.
    for (const EnvelopeCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const auto reply = FunctionReply<TruckDataResponse>::Read(c.reply);
        // Each branch also checks the opposite side, so a reply never offers both an argument and
        // an error. The fatal assertions guard the pointers dereferenced after them, and a failure
        // there ends the test with the later rows not run.
        switch (c.outcome) {
            case Outcome::Success:
                ASSERT_TRUE(reply.Ok());
                ASSERT_NE(reply.Argument(), nullptr);
                // The success rows all carry the id t1, so one comparison proves that the argument
                // was really read and not just created with defaults.
                EXPECT_EQ(reply.Argument()->ItemInstanceId, "t1");
                EXPECT_EQ(reply.Error(), nullptr);
                break;
            case Outcome::FunctionError:
                ASSERT_FALSE(reply.Ok());
                EXPECT_EQ(reply.Argument(), nullptr);
                ASSERT_NE(reply.Error(), nullptr);
                EXPECT_TRUE(reply.FromFunction());
                EXPECT_EQ(reply.Error()->ErrorType, c.errorType);
                EXPECT_EQ(reply.Error()->Message, std::string(c.message));
                break;
            case Outcome::NoEnvelope:
                ASSERT_FALSE(reply.Ok());
                EXPECT_EQ(reply.Argument(), nullptr);
                ASSERT_NE(reply.Error(), nullptr);
                // When there is no envelope the reader makes up an error of its own, so a caller
                // finds one on every failure and can show its message without a special case.
                EXPECT_FALSE(reply.FromFunction());
                ASSERT_TRUE(reply.Error()->Message);
                // Only this phrase is required, which leaves the rest of the message free to
                // describe the particular problem.
                EXPECT_NE(reply.Error()->Message->find("no function result"), std::string::npos);
                break;
        }
    }
}

TEST(FunctionReply, AnEmptyRecordIsAnArgument) {
    // Records without fields (adding a friend) answer with an empty object.
    EXPECT_TRUE(FunctionReply<AddFriendResponse>::Read(R"({"FunctionArgument":{}})").Ok());
}

TEST(TruckDataResponseJson, CarriesBalancesInArrivalOrderAndOnlyThePartsPresent) {
    // The balances are deliberately in neither alphabetical nor numerical order, and one is
    // negative, so that sorting or a lost sign would be noticed.
    const auto reply = FunctionReply<TruckDataResponse>::Read(
        R"({"FunctionArgument":{"ItemInstanceId":"truck-1","inventoryVirtualCurrency":{"TC":3,"CM":1500,"DM":-2},)"
        R"("inventoryTruckData":{"EngineLevel":2,"PaintInstanceId":"p-9"}}})");
    // The streamed text is evaluated only when the assertion fails. That matters because Error()
    // is null on success.
    ASSERT_TRUE(reply.Ok()) << *reply.Error()->Message;
    const TruckDataResponse& response = *reply.Argument();
    ASSERT_TRUE(response.inventoryVirtualCurrency);
    // Joining the pairs into one text checks codes, amounts and order together. A container sorted
    // by key would give CM, DM, TC here instead of TC, CM, DM.
    std::string balances;
    for (const auto& [code, amount] : *response.inventoryVirtualCurrency) balances += code + "=" + std::to_string(amount) + " ";
    EXPECT_EQ(balances, "TC=3 CM=1500 DM=-2 ");
    ASSERT_NE(response.inventoryTruckData, nullptr);
    EXPECT_EQ(response.inventoryTruckData->EngineLevel, 2);
    EXPECT_EQ(response.inventoryTruckData->TuningStanceHeight, "0.04");  // missing keys keep the truck's defaults
    // No part the function did not make.
    for (const bool present :
         {response.paint != nullptr, response.rimFrontLine != nullptr, response.accessoryConsole != nullptr,
          response.accessoryWindow != nullptr, response.accessoryLeftWindow != nullptr,
          response.accessoryWindshield != nullptr, response.accessoryFan != nullptr, response.accessoryEmoji != nullptr,
          response.windowTint != nullptr, response.barBull != nullptr, response.horn != nullptr,
          response.led != nullptr, response.bodyKit != nullptr, response.vinyl != nullptr,
          response.interior != nullptr})
        EXPECT_FALSE(present);
}

TEST(ProfileDataResponseJson, CreationAnswerWithoutStateIsDoneWithDefaultRecords) {
    // The argument is an empty object, so every value checked below comes from the defaults of the
    // record and none from the reply.
    const auto reply = FunctionReply<ProfileDataResponse>::Read(R"({"FunctionArgument":{}})");
    ASSERT_TRUE(reply.Ok());
    const ProfileDataResponse& response = *reply.Argument();
    // A missing state must read as Done; with any other default, an answer that leaves the state
    // out would look like an unfinished profile.
    EXPECT_EQ(response.ProfileState, ProfileState::Done);
    EXPECT_NE(response.profileTime, nullptr);
    EXPECT_NE(response.profileAchievement, nullptr);
    ASSERT_NE(response.profileStatistics, nullptr);
    EXPECT_EQ(response.profileStatistics->Experience, 0);
    // Nested records exist too and have empty ids, so callers can read them without null checks.
    // An id that is empty text is how a record with nothing in it is recognised here.
    ASSERT_NE(response.TruckDataResponse, nullptr);
    EXPECT_EQ(response.TruckDataResponse->ItemInstanceId, "");
    EXPECT_NE(response.profileVIP, nullptr);
    EXPECT_NE(response.profileDailyLogin, nullptr);
    ASSERT_NE(response.inventoryCharacter, nullptr);
    EXPECT_EQ(response.inventoryCharacter->ItemInstanceId, "");
    EXPECT_NE(response.MissionList, nullptr);

    // The state's value is accepted in small letters, unlike the envelope's keys, where "error" is
    // not taken for "Error".
    const auto tutorial = FunctionReply<ProfileDataResponse>::Read(R"({"FunctionArgument":{"ProfileState":"tutorial"}})");
    ASSERT_TRUE(tutorial.Ok());
    EXPECT_EQ(tutorial.Argument()->ProfileState, ProfileState::Tutorial);
}

// Each call makes a new price object, so cart entries built in one test do not share an amount by
// accident.
Shared<JovCurrency> Price(CurrencyCode code, std::uint32_t amount) {
    auto price = std::make_shared<JovCurrency>();
    price->CurrencyCode = code;
    price->Amount = amount;
    return price;
}

TEST(CustomizeRequestsJson, BuyListIsWrittenWithTheBackendKeysInSlotOrder) {
    // Only four of the slots are filled, each with a different currency and amount or item id, so
    // that an entry written into the wrong list would show in the text.
    auto list = std::make_shared<CustomizeDataRequest>();
    auto console = std::make_shared<CustomizeAccessoryData>();
    console->ItemId = "console-1";
    console->JovCurrency = Price(CurrencyCode::CM, 100);
    auto leftWindow = std::make_shared<CustomizeAccessoryData>();
    leftWindow->ItemId = "left-1";
    leftWindow->JovCurrency = Price(CurrencyCode::DM, 5);
    auto led = std::make_shared<CustomizeLedData>();
    led->ItemId = "led-1";
    led->ColorHexCode = "FF0000";
    led->JovCurrency = Price(CurrencyCode::TC, 2);
    auto bodyKit = std::make_shared<CustomizeBodyKitData>();
    // The owned-item id of the body kit is left unset on purpose; it has to appear in the output
    // as an explicit null and not be dropped.
    bodyKit->ItemId = "kit-1";
    bodyKit->JovCurrency = Price(CurrencyCode::CM, 900);
    // The lists are already present in a new request, so entries can be pushed directly. The order
    // of these four calls has no effect on the order of the slots in the output.
    list->accessoryConsoleList->push_back(console);
    list->accessoryLeftwindow->push_back(leftWindow);
    list->ledList->push_back(led);
    list->bodyKitList->push_back(bodyKit);

    const TruckCustomizeBuyShopListDataRequest request("truck-1", "", list);
    // The text is compared character by character, so renaming a field or changing the order of
    // the slots breaks the test. The spelling is uneven and must stay so: this request has
    // "accessoryLeftwindow" without List, while the equip request has "accessoryLeftWindowList".
    // Empty slots are written as [] and currency codes by name, for example CM and not a number.
    EXPECT_EQ(ModelJson::Write(request),
              R"({"ItemInstanceId":"truck-1","ClientSessionTicket":"","CustomizeDataRequest":{)"
              R"("paintList":[],"rimFrontLineList":[],)"
              R"("accessoryConsoleList":[{"ItemId":"console-1","JovCurrency":{"CurrencyCode":"CM","Amount":100}}],)"
              R"("accessoryWindowList":[],)"
              R"("accessoryLeftwindow":[{"ItemId":"left-1","JovCurrency":{"CurrencyCode":"DM","Amount":5}}],)"
              R"("accessoryWindshield":[],"accessoryFan":[],"accessoryEmoji":[],"barBullList":[],"windowTintList":[],)"
              R"("vinylList":[],"hornList":[],)"
              R"("ledList":[{"ItemId":"led-1","ColorHexCode":"FF0000","JovCurrency":{"CurrencyCode":"TC","Amount":2}}],)"
              R"("bodyKitList":[{"ItemId":"kit-1","ItemInstanceId":null,"JovCurrency":{"CurrencyCode":"CM","Amount":900}}],)"
              R"("interiorList":[]}})");
}

TEST(CustomizeRequestsJson, EquipListCarriesTheWholeOwnedVinyl) {
    auto list = std::make_shared<CustomizeInventoryDataRequest>();
    auto vinyl = std::make_shared<CustomizeInventoryVinylData>();
    // Only the two ids of the owned vinyl are set, so the expected text also shows what its
    // untouched parts look like: an empty name and a data record with empty texts.
    vinyl->InventoryVinyl = std::make_shared<InventoryVinyl>();
    vinyl->InventoryVinyl->ItemId = "vinyl-flames";
    vinyl->InventoryVinyl->ItemInstanceId = "v-7";
    // The colour asked for belongs to the entry around the vinyl. The owned record keeps its own
    // ColorHexCode, which stays empty in the output, so the two must not be mixed up.
    vinyl->ColorHexCode = "00FF00";
    list->vinylList->push_back(vinyl);

    const TruckCustomizeInventoryShopListDataRequest request("truck-1", list);
    // The wrapper key starts with a small letter here, "customizeInventoryDataRequest", but with a
    // capital in the buy request. Both texts are fixed separately, so aligning one with the other
    // fails a test.
    EXPECT_EQ(ModelJson::Write(request),
              R"({"ItemInstanceId":"truck-1","customizeInventoryDataRequest":{"paintList":[],"rimFrontLineList":[],)"
              R"("accessoryConsoleList":[],"accessoryWindowList":[],"accessoryLeftWindowList":[],)"
              R"("accessoryWindshieldList":[],"accessoryFanList":[],"accessoryEmojiList":[],"barBullList":[],)"
              R"("windowTintList":[],"vinylList":[{"InventoryVinyl":{"ItemId":"vinyl-flames","ItemInstanceId":"v-7",)"
              R"("VinylName":"","inventoryVinylData":{"Truck":"","ColorHexCode":""}},"ColorHexCode":"00FF00"}],)"
              R"("hornList":[],"ledList":[],"bodyKitList":[],"interiorList":[]}})");
}

struct WrittenCase {
    std::string_view name;
    // A function and not a finished text, so records of unrelated types fit into one table and
    // each is built and written only when its row is checked.
    std::function<std::string()> write;
    std::string_view expected;
};

TEST(RequestDefaultsJson, WrittenWithoutNullsAndWithEmptyLists) {
    // Records whose only constructor takes values still start from these when built without them, as a reader
    // of their JSON does.
    const WrittenCase cases[] = {
        {"edit currency", [] { return ModelJson::Write(EditCurrencyRequest()); },
         R"({"CurrencyCode":"None","Amount":0})"},
        {"edit currency with values", [] { return ModelJson::Write(EditCurrencyRequest(CurrencyCode::DM, -5)); },
         R"({"CurrencyCode":"DM","Amount":-5})"},
        {"news read", [] { return ModelJson::Write(NewsDataReadRequest()); }, R"({"readList":[]})"},
        {"follow us", [] { return ModelJson::Write(FollowUsDataRequest()); }, R"({"SocialMediaType":"None"})"},
        {"experience", [] { return ModelJson::Write(EditExperienceRequest()); }, R"({"Experience":0})"},
        {"event completed", [] { return ModelJson::Write(ProfileCurrentLevelRequest()); }, R"({"EventName":""})"},
        {"violation check", [] { return ModelJson::Write(ViolationCheckDataRequest()); },
         R"({"currentViolationCount":{"RedLightViolationCount":0,"AccidentViolationCount":0,"HighSpeedViolationCount":0},)"
         R"("violationCount":{"RedLightViolationCount":0,"AccidentViolationCount":0,"HighSpeedViolationCount":0}})"},
        {"truck and character", [] { return ModelJson::Write(MultiplayerTruckCharacterRequest()); },
         R"({"PlayFabId":"","TruckInstanceId":"","CharacterInstanceId":""})"},
        {"room players", [] { return ModelJson::Write(RandomPlayerAIRequest()); },
         R"({"FirstIndex":-1,"ActorNumber":0,"randomPlayerList":[]})"},
    };
    for (const WrittenCase& c : cases) EXPECT_EQ(c.write(), c.expected) << c.name;
}

TEST(ResponseDefaultsJson, AbsentAndDefaultRecordsReadFromEmptyObjects) {
    const auto follow = ModelJson::Read<FollowUsDataResponse>("{}");
    ASSERT_TRUE(follow.Ok());
    // A caller has to test for the list before going through it, unlike the lists of the requests
    // above, which exist from the start.
    EXPECT_FALSE(follow.Value()->ProfileSocialMediaDataList);  // absent, not empty

    // The only key supplied is a window tint with two values, so everything else in the record
    // shows its defaults.
    const auto truck = ModelJson::Read<MultiplayerTruck>(R"({"windowTint":{"ItemId":"tint-1","Darkness":3}})");
    ASSERT_TRUE(truck.Ok()) << truck.Error();
    const MultiplayerTruck& look = *truck.Value();
    EXPECT_EQ(look.ItemId, "");
    EXPECT_EQ(look.AccessoryConsoleItemId, "");
    EXPECT_EQ(look.AccessoryWindowItemId, "");
    EXPECT_EQ(look.HornItemId, "");
    // Two kinds of missing id meet here: the truck's own ItemId is empty text, while the paint
    // record exists but its ItemId is absent.
    ASSERT_NE(look.playerTruckPaintData, nullptr);
    EXPECT_FALSE(look.playerTruckPaintData->ItemId);
    EXPECT_NE(look.rimFrontLine, nullptr);
    // Bar bull and body kit come with their inner data records as well, so two levels can be read
    // without null checks.
    ASSERT_NE(look.barBull, nullptr);
    EXPECT_NE(look.barBull->inventoryBarBullData, nullptr);
    EXPECT_NE(look.windowTint, nullptr);
    ASSERT_NE(look.bodyKit, nullptr);
    EXPECT_NE(look.bodyKit->inventoryBodyKitData, nullptr);
    EXPECT_NE(look.playerTruckVinylData, nullptr);
    // The tint's id and darkness were in the JSON read above, yet the record writes back as an
    // empty object: these values are skipped without an error and are not carried on.
    EXPECT_EQ(ModelJson::Write(*look.windowTint), "{}");
}

// One entry into one slot of each cart, for every slot.
template <class Cart>
using SlotFill = std::function<void(Cart&)>;

// Takes a pointer to one of the cart's list members and returns a function that adds one default
// entry to that list. This lets lists of different element types stand in one array and be filled
// in a loop.
template <class Cart, class Entry, class List>
SlotFill<Cart> Into(List Cart::*list) {
    // The member pointer is captured by value, so the function stays valid after Into returns. The
    // parentheses are required because -> binds more tightly than .* does. The list must be
    // present, as it is dereferenced unchecked.
    return [list](Cart& cart) { (cart.*list)->push_back(std::make_shared<Entry>()); };
}

// Each slot is filled alone, because a slot that IsEmpty or Clear forgets would be hidden by any
// other filled slot.
TEST(CustomizeCarts, AnEntryInAnySlotMakesTheCartNonEmptyUntilCleared) {
    using Equip = CustomizeInventoryShop;
    // One row for each of the 15 lists. Accessories and horns go in as owned items directly, while
    // slots such as paint, rims and LEDs use a shop record of their own as the entry type.
    const SlotFill<Equip> equipSlots[] = {
        Into<Equip, CustomizeInventoryShopPaintData>(&Equip::paintList),
        Into<Equip, CustomizeInventoryShopRimData<InventoryRimFrontLine>>(&Equip::rimFrontLineList),
        Into<Equip, InventoryAccessoryConsole>(&Equip::accessoryConsoleList),
        Into<Equip, InventoryAccessoryWindow>(&Equip::accessoryWindowList),
        Into<Equip, InventoryAccessoryLeftWindow>(&Equip::accessoryLeftWindowList),
        Into<Equip, InventoryAccessoryWindshield>(&Equip::accessoryWindshieldList),
        Into<Equip, InventoryAccessoryFan>(&Equip::accessoryFanList),
        Into<Equip, InventoryAccessoryEmoji>(&Equip::accessoryEmojiList),
        Into<Equip, CustomizeInventoryShopBarData<InventoryBarBull>>(&Equip::barBullList),
        Into<Equip, CustomizeInventoryShopWindowTintData>(&Equip::windowTintList),
        Into<Equip, CustomizeInventoryVinylData>(&Equip::vinylList),
        Into<Equip, InventoryHorn>(&Equip::hornList),
        Into<Equip, CustomizeInventoryShopLedData>(&Equip::ledList),
        Into<Equip, CustomizeInventoryShopBodyKitData<InventoryBodyKit>>(&Equip::bodyKitList),
        Into<Equip, CustomizeInventoryShopInteriorData>(&Equip::interiorList),
    };
    using Buy = CustomizePurchaseShop;
    // The same 15 slots in the same order as above, with store items in place of owned ones. A new
    // slot needs a row in both arrays and a higher limit in the loop below.
    const SlotFill<Buy> buySlots[] = {
        Into<Buy, CustomizePurchaseShopPaintData>(&Buy::paintList),
        Into<Buy, CustomizePurchaseShopRimData<EconomyItem<EconomyRimFrontLine>>>(&Buy::rimFrontLineList),
        Into<Buy, EconomyItem<EconomyAccessoryConsole>>(&Buy::accessoryConsoleList),
        Into<Buy, EconomyItem<EconomyAccessoryWindow>>(&Buy::accessoryWindowList),
        Into<Buy, EconomyItem<EconomyAccessoryLeftWindow>>(&Buy::accessoryLeftWindowList),
        Into<Buy, EconomyItem<EconomyAccessoryWindshield>>(&Buy::accessoryWindshieldList),
        Into<Buy, EconomyItem<EconomyAccessoryFan>>(&Buy::accessoryFanList),
        Into<Buy, EconomyItem<EconomyAccessoryEmoji>>(&Buy::accessoryEmojiList),
        Into<Buy, CustomizePurchaseShopEconomyBarData<EconomyItem<EconomyBarBull>>>(&Buy::barBullList),
        Into<Buy, CustomizePurchaseShopWindowTintData>(&Buy::windowTintList),
        Into<Buy, CustomizePurchaseShopVinylData>(&Buy::vinylList),
        Into<Buy, EconomyItem<EconomyHorn>>(&Buy::hornList),
        Into<Buy, CustomizePurchaseShopLedData>(&Buy::ledList),
        Into<Buy, CustomizePurchaseShopEconomyBodyKitData<EconomyItem<EconomyBodyKit>>>(&Buy::bodyKitList),
        Into<Buy, CustomizePurchaseShopInteriorData>(&Buy::interiorList),
    };

    Equip equip;
    Buy buy;
    // The carts start empty, so the first change to non-empty is caused by slot 0 and nothing
    // else.
    EXPECT_TRUE(equip.IsEmpty());
    EXPECT_TRUE(buy.IsEmpty());
    // The limit is the number of rows in both arrays and is not derived from them. If an array
    // became shorter, the loop would read past its end; if longer, the extra slots would go
    // untested.
    for (std::size_t slot = 0; slot < 15; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        equipSlots[slot](equip);
        buySlots[slot](buy);
        // The entry added has default contents, so what counts is that the list has an element,
        // not what the element holds.
        EXPECT_FALSE(equip.IsEmpty());
        EXPECT_FALSE(buy.IsEmpty());
        // Clearing after every slot keeps the rounds independent. If Clear missed slot 3, for
        // example, the check right after it would fail in round 3 itself.
        equip.Clear();
        buy.Clear();
        EXPECT_TRUE(equip.IsEmpty());
        EXPECT_TRUE(buy.IsEmpty());
        // The cart is reused: the cleared list takes the next entry.
        equipSlots[slot](equip);
        EXPECT_FALSE(equip.IsEmpty());
        // Leaves the equip cart empty again for the next slot, since an entry left here would make
        // the next round's first check pass without proving anything.
        equip.Clear();
    }

    // A list made absent by its user counts as empty, and Clear gives it back.
    equip.hornList.reset();
    // IsEmpty has to look at whether the list is there before asking for its size, so an absent
    // list neither crashes nor counts as content.
    EXPECT_TRUE(equip.IsEmpty());
    equip.Clear();
    // Clear must leave a list that is present and empty, not just skip the absent one, because
    // adding an entry dereferences the list without a check.
    ASSERT_TRUE(equip.hornList);
    EXPECT_TRUE(equip.hornList->empty());
}

}  // namespace
