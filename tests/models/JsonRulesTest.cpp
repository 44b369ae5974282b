// The JSON rules shared by every record, each shown on the records where it matters.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "models/content/ContentAllCity.h"
#include "models/content/ContentGamePlay.h"
#include "models/content/ContentVersion.h"
#include "models/content/ContentViolationData.h"
#include "models/content/VIPPrize.h"
#include "models/content/VersionCode.h"
#include "models/content/VersionData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/Item.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelJson.h"
#include "models/profile/ExploredArea.h"
#include "models/profile/JovNews.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileBundleData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "models/profile/ViolationCount.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/DisplaySettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/values/JovTimeData.h"

namespace {

using namespace MAVO3::Server::Domain::Models;

// Checks how ModelJson turns JSON text into records and records back into text. Most inputs go
// through one of two helpers: ReadOk expects the read to succeed and returns the record it
// produced, while Fails expects an error that starts with a given path or message. The tests then
// look at single fields, or compare the written text as a whole, which also pins the key order.
// They share no state, so each can run alone and in any order.
template <class R>
Shared<R> ReadOk(std::string_view text) {
    const auto result = ModelJson::Read<R>(text);
    EXPECT_TRUE(result.Ok()) << text << ": " << result.Error();
    return result.Value();
}

// The read fails as a whole, hands on no record, and names where the fault is.
template <class R>
::testing::AssertionResult Fails(std::string_view text, std::string_view where) {
    const auto result = ModelJson::Read<R>(text);
    // Returning an AssertionResult instead of asserting here lets each caller wrap the call in
    // EXPECT_TRUE, so a failure is reported at the caller's line together with this text.
    if (result.Ok()) return ::testing::AssertionFailure() << text << " was read";
    if (result.Value()) return ::testing::AssertionFailure() << text << " handed on a record";
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. "Amount: " accepts an error at the top-level Amount but not one reported under
    // "penaltyCurrency.Amount: ".
    if (result.Error().rfind(where, 0) != 0)
        return ::testing::AssertionFailure() << text << " failed with \"" << result.Error() << "\"";
    return ::testing::AssertionSuccess();
}

// One row of the enumeration table. When read is false the value must be refused and expected is
// not looked at, which is why those rows leave it as {}.
struct EnumCase {
    std::string_view json;
    bool read;
    CityType expected;
};

TEST(JsonEnumerations, ReadByNameInAnyCaseOrByNumberAndWrittenByName) {
    const EnumCase cases[] = {
        {R"("QuebecCity")", true, CityType::QuebecCity},
        {R"("quebeccity")", true, CityType::QuebecCity},
        {R"("QUEBECCITY")", true, CityType::QuebecCity},
        {"65", true, CityType::QuebecCity},
        {"0", true, CityType::None},
        {"74", true, CityType::Dryden},
        {R"("Edirne")", false, {}},  // a village, not a city
        {"75", false, {}},           // past the last member
        {"-1", false, {}},
        {"65.0", false, {}},
        {R"("65")", false, {}},  // numbers are not read from text
        {R"(" QuebecCity")", false, {}},
        {R"("")", false, {}},
        {"null", false, {}},
        {"true", false, {}},
    };
    for (const EnumCase& c : cases) {
        // The fragment is pasted in as raw JSON, so the table itself decides between text and
        // number: 65 gives {"FromCity":65}, while a quoted name brings its own quotes.
        const std::string text = R"({"FromCity":)" + std::string(c.json) + "}";
        if (!c.read) {
            EXPECT_TRUE(Fails<MissionData>(text, "FromCity: "));
            continue;
        }
        const auto mission = ReadOk<MissionData>(text);
        // ReadOk only records a failed read and still returns, so this assertion ends the test
        // before a null record is dereferenced.
        ASSERT_NE(mission, nullptr) << text;
        EXPECT_EQ(mission->FromCity, c.expected) << text;
        // Whatever form was read, the member's name is written: 65, "quebeccity" and "QUEBECCITY"
        // all come out as "QuebecCity". Searching for the one key keeps the check independent of
        // the record's other fields.
        EXPECT_NE(ModelJson::Write(*mission).find(R"("FromCity":")" + std::string(ModelEnum::Name(c.expected)) + "\""),
                  std::string::npos);
    }

    const auto price = ReadOk<JovCurrency>(R"({"CurrencyCode":"cm","Amount":5})");
    EXPECT_EQ(ModelJson::Write(*price), R"({"CurrencyCode":"CM","Amount":5})");
    // The JSON name follows the member's spelling, Manuel. The near match Manual on the next line
    // is refused, not guessed at.
    EXPECT_EQ(ReadOk<GeneralSettings>(R"({"GearShifting":"Manuel"})")->GearShifting, GearShifting::Manuel);
    EXPECT_TRUE(Fails<GeneralSettings>(R"({"GearShifting":"Manual"})", "GearShifting: "));
    // Lists of enumerations follow the same rule, element by element.
    const auto cities = ReadOk<ContentAllCity>(R"({"cityTypeList":["moscow",2,"Trois","Rivieres"]})");
    // Trois and Rivieres are two separate members, so the four entries stay four. The number 2 is
    // written back as Bucharest.
    ASSERT_EQ(cities->cityTypeList->size(), 4u);
    EXPECT_EQ(ModelJson::Write(*cities), R"({"cityTypeList":["Moscow","Bucharest","Trois","Rivieres"]})");
    // List positions in error paths count from zero: Moscow at 0 is read, and the path names entry
    // 1.
    EXPECT_TRUE(Fails<ContentAllCity>(R"({"cityTypeList":["Moscow","Meridian"]})", "cityTypeList[1]: "));
}

TEST(JsonDefaults, MissingKeysKeepTheConstructorsValues) {
    const auto control = ReadOk<ControlSettings>("{}");
    EXPECT_EQ(control->ControlType, ControlType::Arrows);
    EXPECT_EQ(control->MouseSensitivity, 1.0f);
    EXPECT_EQ(control->SteeringWheelSensitivity, 1.0f);
    EXPECT_EQ(control->TiltSensitivity, 1.0f);

    // Two ways of leaving values out are covered here: generalSettings is present but empty, while
    // the other nested records are missing altogether. Both must end with the defaults.
    const auto display = ReadOk<DisplaySettings>(R"({"generalSettings":{}})");
    EXPECT_EQ(display->generalSettings->QualitySettings, QualityType::Normal);
    EXPECT_EQ(display->generalSettings->ButtonSize, 1.0f);
    EXPECT_EQ(display->performanceSettings->FSPFOV, 60);
    EXPECT_EQ(display->performanceSettings->FPSType, FPSType::Normal);
    EXPECT_EQ(display->languageSettings->ActiveLanguageCode, "EN");
    EXPECT_EQ(display->otherSettings->Mirrors, OnOffType::On);

    const auto paint = ReadOk<InventoryPaintData>(R"({"FullBodyColor":"FF0000"})");
    EXPECT_TRUE(paint->IsMetallic);
    EXPECT_EQ(paint->BodySoftness, "0");
    EXPECT_EQ(paint->Truck, "");

    // Paint is not taken for PaintInstanceId, although the key begins the same way. The tuning
    // values are texts, so "0.04" is compared character by character, not as a number.
    const auto truck = ReadOk<InventoryTruckData>(R"({"PaintInstanceId":"P1","Paint":"ignored"})");
    EXPECT_EQ(truck->PaintInstanceId, "P1");
    EXPECT_EQ(truck->TuningStanceHeight, "0.04");
    EXPECT_EQ(truck->TuningStanceCamber, "0");

    EXPECT_EQ(ReadOk<VIPPrize>("{}")->VIPPrizeType, VIPPrizeType::Character);
    // The default for a missing text depends on the record: here it is absent, while Item's ItemId
    // starts as an empty text.
    EXPECT_EQ(ReadOk<VIPPrize>("{}")->ItemId, std::nullopt);

    const auto game = ReadOk<ProfileGame>(R"({"ProfileGameState":"InGame"})");
    EXPECT_EQ(game->ProfileGameState, ProfileGameState::InGame);
    EXPECT_EQ(game->Distance, 0.0f);
    ASSERT_NE(game->violationCount, nullptr);
    EXPECT_EQ(game->violationCount->RedLightViolationCount, 0);
    ASSERT_NE(game->playerPrefsData, nullptr);
}

TEST(JsonDefaults, KeysMatchExactlyAndUnknownKeysAreIgnored) {
    // Unlike enumeration names, keys are case-sensitive: itemId is just an unknown key, and ItemId
    // keeps its empty default.
    EXPECT_EQ(ReadOk<Item>(R"({"itemId":"small"})")->ItemId, "");
    EXPECT_EQ(ReadOk<Item>(R"({"itemId":"small","ItemId":"big","Other":{"deep":[1,2]}})")->ItemId, "big");
    EXPECT_EQ(ReadOk<GeneralSettings>(R"({"FavoriteTruckId":"x"})")->SpeedUnit, SpeedUnit::KM);
}

TEST(JsonNestedRecords, ADefaultMadeByTheConstructorIsFilledInPlace) {
    const auto version = ReadOk<ContentVersion>(R"({"androidVersionData":{"lastOptionalVersion":{"Major":2}}})");
    // DeviceType is not in the input. Android here and Apple below come from the enclosing
    // constructor, so replacing these nested records with fresh ones while reading could lose the
    // values.
    EXPECT_EQ(version->androidVersionData->DeviceType, DeviceType::Android);
    EXPECT_EQ(version->androidVersionData->lastForceVersion, nullptr);
    ASSERT_NE(version->androidVersionData->lastOptionalVersion, nullptr);
    EXPECT_EQ(version->androidVersionData->lastOptionalVersion->Major, 2);
    EXPECT_EQ(version->appleVersionData->DeviceType, DeviceType::Apple);
    EXPECT_EQ(version->appleVersionData->lastForceVersion, nullptr);
    // A record made by the reader, rather than by the constructor, starts from its own defaults.
    const auto nested = ReadOk<ContentVersion>(R"({"androidVersionData":null})");
    // A missing key keeps the record the constructor made, but an explicit null removes it. Code
    // that uses a nested record must therefore allow for null even where the constructor always
    // supplies one.
    EXPECT_EQ(nested->androidVersionData, nullptr);

    const auto violations = ReadOk<ContentViolationData>(
        R"({"redLightViolation":{"violationPenaltyList":[{"Order":1,"penaltyCurrency":{"CurrencyCode":"CM","Amount":50}}]}})");
    // The violation type again comes from the constructor, while the list entry and its currency
    // are built from the input: the amount 50 arrives through a record, a list, an entry and a
    // nested currency.
    EXPECT_EQ(violations->redLightViolation->ViolationType, ViolationType::RedLight);
    ASSERT_EQ(violations->redLightViolation->violationPenaltyList->size(), 1u);
    EXPECT_EQ(violations->redLightViolation->violationPenaltyList->front()->penaltyCurrency->Amount, 50u);
    EXPECT_EQ(violations->highSpeedViolation->ViolationType, ViolationType::HighSpeed);

    const auto general = ReadOk<GeneralSettings>(R"({"cameraSettings":{"ViewDistance":0.5}})");
    EXPECT_EQ(general->cameraSettings->ViewDistance, 0.5f);
    EXPECT_EQ(general->cameraSettings->CameraSensitivity, 1.0f);
}

TEST(JsonAbsentValues, NullReadsAsAbsentAndAbsentIsWrittenAsNull) {
    const auto general = ReadOk<GeneralSettings>(R"({"cameraSettings":null})");
    EXPECT_EQ(general->cameraSettings, nullptr);
    EXPECT_EQ(ModelJson::Write(*general), R"({"cameraSettings":null,"SpeedUnit":"KM","GearShifting":"Auto"})");

    // Absent and empty differ on output, for texts, lists, maps and records.
    const auto news = ReadOk<JovNews>(R"({"NewsId":null,"TitleId":"","CustomData":null,"TimeData":null})");
    EXPECT_EQ(news->NewsId, std::nullopt);
    EXPECT_EQ(news->TitleId, "");
    EXPECT_EQ(ModelJson::Write(*news),
              R"({"NewsId":null,"TitleId":"","MessageId":"","SenderId":"","NewsState":"None","TimeData":null,)"
              R"("CustomData":null})");
    // The same keys as above, now with the constructor's values: texts are empty instead of null,
    // the time is written out as zeros, and the map is {}. Hour is a float, hence 0.0 beside the
    // integer 0 of Day.
    EXPECT_EQ(ModelJson::Write(JovNews()),
              R"({"NewsId":"","TitleId":"","MessageId":"","SenderId":"","NewsState":"None",)"
              R"("TimeData":{"Hour":0.0,"Day":0,"Month":0,"Year":0},"CustomData":{}})");
    EXPECT_EQ(ModelJson::Write(*ReadOk<ContentAllCity>(R"({"cityTypeList":null})")), R"({"cityTypeList":null})");
    EXPECT_EQ(ModelJson::Write(ContentAllCity()), R"({"cityTypeList":[]})");
    EXPECT_EQ(ModelJson::Write(ProfileBundleData()), R"({"BundleId":null,"AvailableTime":null})");

    // Absent entries of lists survive too.
    const auto paint = ReadOk<EconomyPaintData>(R"({"truckList":["t1",null]})");
    // The null entry still takes up its place, so the list has two entries and later positions
    // would not shift.
    ASSERT_EQ(paint->truckList->size(), 2u);
    EXPECT_EQ((*paint->truckList)[1], std::nullopt);

    // A top-level null is an absent record, and an absent record is written as null.
    const auto top = ModelJson::Read<ProfileGame>("null");
    // Ok() with a null Value() is a valid outcome, so success alone does not promise a record. A
    // failed read also has no value, and only Ok() tells the two apart.
    EXPECT_TRUE(top.Ok());
    EXPECT_EQ(top.Value(), nullptr);
    EXPECT_EQ(ModelJson::Write(Shared<ProfileGame>()), "null");
}

TEST(JsonMaps, KeepTheOrderInWhichKeysArrived) {
    const auto news = ReadOk<JovNews>(R"({"CustomData":{"zeta":"1","alpha":"2","mid":null,"zeta":"3"}})");
    // Four pairs arrive but zeta comes twice, so three entries remain. The null under mid counts
    // as an entry with an absent value.
    ASSERT_EQ(news->CustomData->size(), 3u);
    // A repeated key keeps its first place and takes the last value.
    EXPECT_EQ(news->CustomData->begin()->first, "zeta");
    EXPECT_EQ(news->CustomData->begin()->second, "3");
    EXPECT_NE(ModelJson::Write(*news).find(R"("CustomData":{"zeta":"3","alpha":"2","mid":null})"), std::string::npos);
}

TEST(JsonWrongForm, AnyBadValueFailsTheWholeRead) {
    // Integers: whole JSON numbers within 32 bits only.
    EXPECT_TRUE(Fails<ViolationCount>(R"({"RedLightViolationCount":"5"})", "RedLightViolationCount: "));
    EXPECT_TRUE(Fails<ViolationCount>(R"({"RedLightViolationCount":1.5})", "RedLightViolationCount: "));
    // The written form counts, not only the value: 1.0 is whole but has a fraction part, so it is
    // refused for an integer field.
    EXPECT_TRUE(Fails<ViolationCount>(R"({"RedLightViolationCount":1.0})", "RedLightViolationCount: "));
    // One above the largest 32-bit integer, 2147483647. The next line is one below the smallest,
    // -2147483648, which is itself accepted further down.
    EXPECT_TRUE(Fails<ViolationCount>(R"({"RedLightViolationCount":2147483648})", "RedLightViolationCount: "));
    EXPECT_TRUE(Fails<ViolationCount>(R"({"RedLightViolationCount":-2147483649})", "RedLightViolationCount: "));
    // Null means absent only for fields that can be absent. A plain integer cannot be, so null is
    // an error and does not fall back to the default.
    EXPECT_TRUE(Fails<ViolationCount>(R"({"RedLightViolationCount":null})", "RedLightViolationCount: "));
    EXPECT_TRUE(Fails<JovCurrency>(R"({"Amount":-1})", "Amount: "));
    EXPECT_TRUE(Fails<JovCurrency>(R"({"Amount":4294967296})", "Amount: "));
    // This is 2 to the power 64, one more than an unsigned 64-bit integer can hold. It must be
    // refused like 4294967296, not wrapped to 0.
    EXPECT_TRUE(Fails<JovCurrency>(R"({"Amount":18446744073709551616})", "Amount: "));
    EXPECT_EQ(ReadOk<JovCurrency>(R"({"Amount":4294967295})")->Amount, 4294967295u);
    EXPECT_EQ(ReadOk<ViolationCount>(R"({"AccidentViolationCount":-2147483648})")->AccidentViolationCount,
              std::numeric_limits<int>::min());
    // Floats: any JSON number that fits a float.
    EXPECT_TRUE(Fails<ContentGamePlay>(R"({"AutoSaveTimeSec":"60"})", "AutoSaveTimeSec: "));
    EXPECT_TRUE(Fails<ContentGamePlay>(R"({"AutoSaveTimeSec":1e39})", "AutoSaveTimeSec: "));
    // The rule is looser in this direction: a float field takes the integer form 60, though an
    // integer field refuses 1.0.
    EXPECT_EQ(ReadOk<ContentGamePlay>(R"({"AutoSaveTimeSec":60})")->AutoSaveTimeSec, 60.0f);
    // Truth values, texts, lists, maps and records.
    EXPECT_TRUE(Fails<ProfileSocialMediaData>(R"({"IsFollow":"true"})", "IsFollow: "));
    EXPECT_TRUE(Fails<ProfileSocialMediaData>(R"({"IsFollow":1})", "IsFollow: "));
    EXPECT_TRUE(Fails<ExploredArea>(R"({"ExploredAreaName":5})", "ExploredAreaName: "));
    EXPECT_TRUE(Fails<ContentAllCity>(R"({"cityTypeList":{}})", "cityTypeList: "));
    // An error inside a map names the entry by its key, where a list uses an index in brackets.
    EXPECT_TRUE(Fails<JovNews>(R"({"CustomData":{"a":5}})", "CustomData.a: "));
    EXPECT_TRUE(Fails<JovNews>(R"({"CustomData":[]})", "CustomData: "));
    EXPECT_TRUE(Fails<ProfileGame>(R"({"violationCount":[]})", "violationCount: "));
    EXPECT_TRUE(Fails<ProfileGame>(R"({"Distance":5,"violationCount":{"HighSpeedViolationCount":"x"}})",
                                   "violationCount.HighSpeedViolationCount: "));
    // Deep inside a list, after good entries.
    EXPECT_TRUE(Fails<ProfileNews>(R"({"newsList":[{"NewsId":"a"},{"TimeData":{"Day":"x"}}]})",
                                   "newsList[1].TimeData.Day: "));
    // A value record is never absent.
    EXPECT_TRUE(Fails<ProfileBundleData>(R"({"AvailableTime":{"Year":true}})", "AvailableTime.Year: "));
    // Text that is not one JSON object.
    EXPECT_TRUE(Fails<ProfileGame>("", "not JSON"));
    EXPECT_TRUE(Fails<ProfileGame>("{", "not JSON"));
    EXPECT_TRUE(Fails<ProfileGame>(R"({"Distance":1} x)", "not JSON"));
    EXPECT_TRUE(Fails<ProfileGame>("{'Distance':1}", "not JSON"));
    // The byte 0xFF never occurs in valid UTF-8, so the text is refused as a whole even though its
    // JSON structure is complete.
    EXPECT_TRUE(Fails<ProfileGame>("{\"MissionType\":\"\xff\"}", "not JSON"));
    // This is valid JSON of the wrong kind, so the message differs from a syntax error and carries
    // no field path. Null is the one non-object accepted at the top level.
    EXPECT_TRUE(Fails<ProfileGame>("[]", "expected an object"));
    EXPECT_TRUE(Fails<ProfileGame>("5", "expected an object"));
    // Nesting far beyond any record, even under a key the record does not have.
    const std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Unknown keys are otherwise ignored, so this shows that the depth limit also covers values
    // that would be dropped.
    EXPECT_TRUE(Fails<ProfileGame>(deep, "nested deeper"));
}

struct FloatCase {
    float value;
    std::string_view text;
};

TEST(JsonFloats, WrittenInTheShortestFormThatReadsBackExactly) {
    // Whole values written without an exponent keep a ".0", as in 16777216.0. One third needs its
    // eighth digit: 0.3333333 would read back as the next float below.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {1.0f / 3.0f, "0.33333334"},
        {123456.789f, "123456.79"},
        {16777216.0f, "16777216.0"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        // No JSON form: a written record must still read back.
        {std::numeric_limits<float>::quiet_NaN(), "0.0"},
        {-std::numeric_limits<float>::infinity(), "-3.4028235e+38"},
    };
    for (const FloatCase& c : cases) {
        ContentGamePlay record;
        record.AutoSaveTimeSec = c.value;
        const std::string text = ModelJson::Write(record);
        EXPECT_EQ(text, R"({"AutoSaveTimeSec":)" + std::string(c.text) + "}");
        const auto read = ReadOk<ContentGamePlay>(text);
        // NaN and infinity are written as substitutes, 0.0 and the largest float with its sign, so
        // they cannot match bit for bit. ReadOk has already checked that their text is readable.
        if (std::isfinite(c.value)) {
            // Comparing bits catches what == would miss: -0.0f equals 0.0f, yet the sign must
            // survive.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read->AutoSaveTimeSec), std::bit_cast<std::uint32_t>(c.value))
                << text;
        }
    }

    // The fixed seed yields the same sequence on every run, so a failing value can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Each 32-bit draw is used directly as a float's bit pattern, which spreads the values
        // over all exponents and both signs. About one in 256 has the exponent of infinity or NaN
        // and is skipped below.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        ContentGamePlay record;
        record.AutoSaveTimeSec = value;
        const auto read = ModelJson::Read<ContentGamePlay>(ModelJson::Write(record));
        // Asserting ends the test at the first failure, before the value is dereferenced and
        // before thousands of rounds repeat the same message.
        ASSERT_TRUE(read.Ok());
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.Value()->AutoSaveTimeSec), std::bit_cast<std::uint32_t>(value))
            << ModelJson::Write(record);
    }
}

}  // namespace
