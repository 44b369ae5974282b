// Every JSON record of the backend contract, written and read back. A record filled with a value other than its
// default in every declared field must come back equal, and its layout must be covered by its declared fields,
// so a member left out of a record's JsonFields() fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/json/FieldKinds.h"
#include "models/json/JsonSchema.h"
#include "models/json/ModelEnum.h"
#include "models/json/ModelJson.h"
#include "models/content/AchievementData.h"
#include "models/content/ContentAchievement.h"
#include "models/content/ContentAdRule.h"
#include "models/content/ContentAllCity.h"
#include "models/content/ContentAllVillage.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/ContentEventLevelData.h"
#include "models/content/ContentExploredMapRule.h"
#include "models/content/ContentGamePlay.h"
#include "models/content/ContentLuckyWheelReward.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/ContentTimeData.h"
#include "models/content/ContentTruckSpec.h"
#include "models/content/ContentVIP.h"
#include "models/content/ContentVersion.h"
#include "models/content/ContentViolationData.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/content/EventLevelDB.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/content/LuckyWheelReward.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/content/MultiplierRule.h"
#include "models/content/SkillPointRule.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/content/TruckSpec.h"
#include "models/content/TruckSpecData.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/content/UpgradePrice.h"
#include "models/content/VIPPrize.h"
#include "models/content/VIPRuleData.h"
#include "models/content/VersionCode.h"
#include "models/content/VersionData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/customize/CustomizeAccessoryData.h"
#include "models/customize/CustomizeBarData.h"
#include "models/customize/CustomizeBodyKitData.h"
#include "models/customize/CustomizeDataRequest.h"
#include "models/customize/CustomizeHornData.h"
#include "models/customize/CustomizeInteriorData.h"
#include "models/customize/CustomizeInventoryAccessoryData.h"
#include "models/customize/CustomizeInventoryBarData.h"
#include "models/customize/CustomizeInventoryBodyKitData.h"
#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/customize/CustomizeInventoryHornData.h"
#include "models/customize/CustomizeInventoryInteriorData.h"
#include "models/customize/CustomizeInventoryLedData.h"
#include "models/customize/CustomizeInventoryPaintData.h"
#include "models/customize/CustomizeInventoryRimData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizeInventoryWindowTintData.h"
#include "models/customize/CustomizeLedData.h"
#include "models/customize/CustomizePaintData.h"
#include "models/customize/CustomizeRimData.h"
#include "models/customize/CustomizeVinylData.h"
#include "models/customize/CustomizeWindowTintData.h"
#include "models/customize/TruckCustomizeBuyShopListDataRequest.h"
#include "models/customize/TruckCustomizeInventoryShopListDataRequest.h"
#include "models/economy/CharacterSkill.h"
#include "models/economy/EconomyAccessoryConsole.h"
#include "models/economy/EconomyAccessoryConsoleData.h"
#include "models/economy/EconomyAccessoryEmoji.h"
#include "models/economy/EconomyAccessoryEmojiData.h"
#include "models/economy/EconomyAccessoryFan.h"
#include "models/economy/EconomyAccessoryFanData.h"
#include "models/economy/EconomyAccessoryLeftWindow.h"
#include "models/economy/EconomyAccessoryLeftWindowData.h"
#include "models/economy/EconomyAccessoryWindow.h"
#include "models/economy/EconomyAccessoryWindowData.h"
#include "models/economy/EconomyAccessoryWindshield.h"
#include "models/economy/EconomyAccessoryWindshieldData.h"
#include "models/economy/EconomyBarBull.h"
#include "models/economy/EconomyBarBullData.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/economy/EconomyBodyKitData.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyDiamondData.h"
#include "models/economy/EconomyDropTable.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyHornData.h"
#include "models/economy/EconomyHouse.h"
#include "models/economy/EconomyHouseData.h"
#include "models/economy/EconomyInterior.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyLed.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/economy/EconomyLuckySpin.h"
#include "models/economy/EconomyLuckySpinData.h"
#include "models/economy/EconomyNoAds.h"
#include "models/economy/EconomyNoAdsData.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyRimFrontLineData.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckCoin.h"
#include "models/economy/EconomyTruckCoinData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinyl.h"
#include "models/economy/EconomyVinylData.h"
#include "models/economy/EconomyWeapon.h"
#include "models/economy/EconomyWeaponData.h"
#include "models/economy/EconomyWindowTint.h"
#include "models/economy/EconomyWindowTintData.h"
#include "models/economy/Item.h"
#include "models/economy/JovCurrency.h"
#include "models/functions/AddFriendResponse.h"
#include "models/functions/AzureFunctionError.h"
#include "models/functions/AzureResponse.h"
#include "models/functions/DailyLoginClaimDataRequest.h"
#include "models/functions/DailyLoginClaimDataResponse.h"
#include "models/functions/DailyLoginClaimDataTruckResponse.h"
#include "models/functions/DailyLoginDataRequest.h"
#include "models/functions/DeleteAccountDataRequest.h"
#include "models/functions/DeleteAccountDataResponse.h"
#include "models/functions/EditCurrencyRequest.h"
#include "models/functions/EditCurrencyResponse.h"
#include "models/functions/EditExperienceRequest.h"
#include "models/functions/EditExperienceResponse.h"
#include "models/functions/FollowUsDataRequest.h"
#include "models/functions/FollowUsDataResponse.h"
#include "models/functions/FunctionResponseContext.h"
#include "models/functions/GrantLuckyItemDataRequest.h"
#include "models/functions/GrantLuckyItemDataResponse.h"
#include "models/functions/LuckyDropTableListDataRequest.h"
#include "models/functions/LuckyDropTableListDataResponse.h"
#include "models/functions/LuckyItemDataTruckResponse.h"
#include "models/functions/LuckyWheelSpinRequest.h"
#include "models/functions/LuckyWheelSpinResponse.h"
#include "models/functions/ModifyItemUsageDataRequest.h"
#include "models/functions/ModifyItemUsageDataResponse.h"
#include "models/functions/NewsDataReadRequest.h"
#include "models/functions/NewsDataRequest.h"
#include "models/functions/OnLoginDataRequest.h"
#include "models/functions/OnLoginDataResponse.h"
#include "models/functions/ProPackDefaultDataRequest.h"
#include "models/functions/ProPackDefaultDataResponse.h"
#include "models/functions/ProfileAdDataRequest.h"
#include "models/functions/ProfileAdDataResponse.h"
#include "models/functions/ProfileCurrentLevelRequest.h"
#include "models/functions/ProfileCurrentLevelResponse.h"
#include "models/functions/ProfileDailyLoginDataResponse.h"
#include "models/functions/ProfileDataDefaultRequest.h"
#include "models/functions/ProfileDataResponse.h"
#include "models/functions/SignalRConnectionRequest.h"
#include "models/functions/SignalRConnectionResponse.h"
#include "models/functions/TruckDataControlRequest.h"
#include "models/functions/TruckDataControlResponse.h"
#include "models/functions/TruckDataDefaultRequest.h"
#include "models/functions/TruckDataResponse.h"
#include "models/functions/TruckTuningStanceDataRequest.h"
#include "models/functions/TruckUpgradeEngineLevelDataRequest.h"
#include "models/functions/TruckUpgradeGearboxLevelDataRequest.h"
#include "models/functions/TruckUpgradeNitroLevelDataRequest.h"
#include "models/functions/TruckUpgradeSuspensionLevelDataRequest.h"
#include "models/functions/TruckUpgradeTireLevelDataRequest.h"
#include "models/functions/TruckUpgradeTurboLevelDataRequest.h"
#include "models/functions/ViolationCheckDataRequest.h"
#include "models/functions/ViolationCheckDataResponse.h"
#include "models/functions/VipFillDataRequest.h"
#include "models/functions/VipFillDataResponse.h"
#include "models/functions/VipFillDataTruckResponse.h"
#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryConsoleData.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryEmojiData.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryFanData.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryLeftWindowData.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindowData.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryAccessoryWindshieldData.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryBodyKitData.h"
#include "models/inventory/InventoryBoostNoAds.h"
#include "models/inventory/InventoryBoostNoAdsData.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryHornData.h"
#include "models/inventory/InventoryHouse.h"
#include "models/inventory/InventoryHouseData.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryInteriorData.h"
#include "models/inventory/InventoryItem.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryLedData.h"
#include "models/inventory/InventoryLuckySpin.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventoryProPackData.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventorySpecialOffer.h"
#include "models/inventory/InventorySpecialOfferData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryVinylData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/inventory/InventoryWeapon.h"
#include "models/inventory/InventoryWeaponData.h"
#include "models/inventory/InventoryWindowTint.h"
#include "models/inventory/InventoryWindowTintData.h"
#include "models/online/MultiplayerCharacter.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/MultiplayerTruckCharacterRequest.h"
#include "models/online/MultiplayerTruckCharacterResponse.h"
#include "models/online/PlayerOnlineInstance.h"
#include "models/online/PlayerTruckBarBullData.h"
#include "models/online/PlayerTruckBodyKitData.h"
#include "models/online/PlayerTruckPaintData.h"
#include "models/online/PlayerTruckRimData.h"
#include "models/online/PlayerTruckVinylData.h"
#include "models/online/PlayerTruckWindowTintData.h"
#include "models/online/RandomPlayer.h"
#include "models/online/RandomPlayerAIRequest.h"
#include "models/online/RandomPlayerAIResponse.h"
#include "models/profile/AchievementStatistics.h"
#include "models/profile/ExploredArea.h"
#include "models/profile/ExploredGrid.h"
#include "models/profile/JovNews.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionData.h"
#include "models/profile/MissionList.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileBundle.h"
#include "models/profile/ProfileBundleData.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileExploredMap.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/profile/SpawnPointData.h"
#include "models/profile/SpawnPointReference.h"
#include "models/profile/ViolationCount.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/DisplaySettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/settings/SoundSettings.h"
#include "models/values/JovTimeData.h"
#include "models/values/SerializeVector2Int.h"
#include "models/values/SerializeVector3.h"

namespace {

using namespace MAVO3::Server::Domain::Models;

// Writes each listed record to JSON, reads it back and compares the two. Filler, Comparer and
// Layout all walk the tuple returned by a record's JsonFields(), whose entries stand either for
// one member or for all the fields of a base class. Filler changes the declared fields of a fresh
// record, ModelJson turns it into text and back, and Comparer checks the result. Neither of these
// helpers can see a member that is missing from JsonFields(), so Layout compares the declared
// fields with the size of the record instead. The typed tests at the end run these steps for every
// type in JsonRecords.
template <class T>
struct IsBase : std::false_type {};
// Matches an entry that stands for the fields of base B and so has no member pointer to follow.
// FillSpec and SameSpec branch on it; Layout tells the two kinds of entry apart by overloads
// instead.
template <class B>
struct IsBase<JsonBaseFields<B>> : std::true_type {};

// Gives every field a value other than the one it holds, with texts that need escaping, absent entries inside
// lists and maps, numbers beyond the signed range and floats that have no short decimal form.
class Filler {
public:
    // Serves the outermost record, its bases and its nested records alike, so one call reaches the
    // whole tree and draws on a single counter.
    template <class R>
    void FillRecord(R& record) {
        // std::apply unpacks the tuple and the comma fold visits its entries from left to right,
        // so a given record type gets the same values on each run. A record with an empty tuple is
        // left as it is.
        std::apply([&](const auto&... spec) { (FillSpec(record, spec), ...); }, R::JsonFields());
    }

private:
    // Handles one tuple entry, either by going down into a base or by filling the member it points
    // to.
    template <class R, class Spec>
    void FillSpec(R& record, const Spec& spec) {
        // This has to be if constexpr: a base entry has no member to fill, and BaseOf has no
        // definition for a member entry, so each branch compiles only for its own kind.
        if constexpr (IsBase<Spec>::value) {
            // The cast yields a reference to the base part inside the same object, so the
            // inherited fields are filled in place and not in a copy.
            FillRecord(static_cast<typename BaseOf<Spec>::type&>(record));
        } else {
            // spec.member is a pointer to member, and applying it to the record gives the field
            // itself as an lvalue that Fill can change.
            Fill(record.*spec.member);
        }
    }

    // Declared but not defined, so asking for the base of an entry that is not a JsonBaseFields
    // stops the build.
    template <class Spec>
    struct BaseOf;
    // Recovers B from the type of the entry, because FillSpec knows that entry only as the
    // template parameter Spec.
    template <class B>
    struct BaseOf<JsonBaseFields<B>> {
        using type = B;
    };

    // Chooses by the static type of the field, and calls itself for whatever a container holds. A
    // type without a branch, such as double, ends in FillRecord and does not compile for want of
    // JsonFields(); a new field type needs a branch here and a look at Comparer::Same.
    template <class V>
    void Fill(V& value) {
        // Taken before the branches, so n stays fixed while nested calls raise the counter
        // further. Distinct numbers give two fields of type int or two texts different values,
        // which lets a mix-up between them show.
        const int n = ++counter_;
        if constexpr (std::is_same_v<V, bool>) {
            // A bool has only one other value, so the counter plays no part. Starting from a fresh
            // record makes the result the opposite of the default.
            value = !value;
        } else if constexpr (std::is_same_v<V, int>) {
            // Gives -1001 for n = 1 and goes down from there, so a lost sign shows as well as a
            // lost digit.
            value = -1000 - n;
        } else if constexpr (std::is_same_v<V, std::uint32_t>) {
            // For n = 1 this is 3,000,000,001, above the largest signed 32-bit value of
            // 2,147,483,647. Passing the field through a signed int on the way out or back would
            // therefore change it.
            value = 3'000'000'000u + static_cast<std::uint32_t>(n);
        } else if constexpr (std::is_same_v<V, float>) {
            // As n is at least 1, the divisor is at least 3 and the result can be neither 0 nor 1.
            // For n = 1 it is one third, which no finite decimal states exactly, so the text must
            // carry enough digits to restore the same float.
            value = 1.0f / static_cast<float>(n + 2);
        } else if constexpr (std::is_enum_v<V>) {
            // Steps to the next enumerator and wraps at the end: with a count of 4, value 3
            // becomes (3 + 1) % 4 = 0. The result names a declared enumerator only if they are
            // numbered from 0 without gaps, and it differs from the start only if there is more
            // than one.
            value = static_cast<V>((static_cast<int>(value) + 1) % static_cast<int>(ModelEnum::Count<V>()));
        } else if constexpr (std::is_same_v<V, std::string>) {
            // For n = 1 the text is t1, a quoted q, a backslash and an e with an acute accent,
            // given as its two UTF-8 bytes. A hex escape swallows all the hex digits after it, so
            // text added behind the last one should start a new literal.
            value = "t" + std::to_string(n) + " \"q\" \\ \xc3\xa9";
        } else if constexpr (IsOptional<V>::value) {
            // Fills a plain value first and then stores it, so the optional ends up present
            // whatever its default was. The inner value goes through Fill too and so is not merely
            // a default that happens to be present.
            typename V::value_type present{};
            Fill(present);
            value = std::move(present);
        } else if constexpr (IsShared<V>::value) {
            // A new object replaces any the field held, so nothing that the old pointer shared is
            // changed. A record that reached its own type through such a pointer would be filled
            // without end, since each new object would ask for another.
            value = std::make_shared<typename V::element_type>();
            FillRecord(*value);
        } else if constexpr (IsVector<V>::value) {
            // Drops entries that the default may hold, so the length is known: two filled
            // elements, and a third where an element can be absent.
            value.clear();
            // Two elements rather than one, so that a change of order can show where the counter
            // makes their values differ.
            for (int i = 0; i < 2; ++i) {
                // Filled as a local and then moved in, which would also suit std::vector<bool>,
                // whose elements are proxies and cannot bind to a V&.
                typename V::value_type element{};
                Fill(element);
                value.push_back(std::move(element));
            }
            // Only an optional or a shared pointer can be absent; for other types emplace_back()
            // would just add a default element. Reading back must keep the empty entry, as
            // dropping it would make the sizes differ in Comparer::Same.
            if constexpr (IsOptional<typename V::value_type>::value || IsShared<typename V::value_type>::value)
                value.emplace_back();  // an absent element
        } else if constexpr (IsOrderedMap<V>::value) {
            // Starts from a new map, so entries held by the default cannot mix with the three keys
            // set below.
            value = V();
            typename V::Entry::second_type first{};
            typename V::Entry::second_type second{};
            // The values are filled in the order in which they are set, and their separate counter
            // numbers show it if two keys swap values.
            Fill(first);
            Fill(second);
            // Keys out of sorted order, so a map that sorts them shows.
            value.Set("zeta", std::move(first));
            // Sorted keys would come back as alpha, mu, zeta instead of zeta, alpha, mu.
            // Comparer::Same walks both maps in step and so sees the difference at the first
            // entry.
            value.Set("alpha", std::move(second));
            // The third value is left value-initialised: absent for an optional, null for a
            // pointer, zero for a number. It has to survive as an entry and not vanish along with
            // its key.
            value.Set("mu", typename V::Entry::second_type{});
        } else {
            // What is left must be a record held by value, filled in place through its own
            // JsonFields().
            FillRecord(value);
        }
    }

    // Raised before use, so the first field filled gets 1. It belongs to one Filler, and the test
    // makes a new one for each record, so values do not depend on which tests ran earlier.
    int counter_ = 0;
};

// Field-by-field equality through the declared fields; nested records are compared by value.
class Comparer {
public:
    // Needs no state, hence static throughout. Only declared fields are compared, so two records
    // that differ in an undeclared member count as equal here; Layout deals with that side.
    template <class R>
    static bool SameRecord(const R& a, const R& b) {
        // The fold over && stops at the first entry that differs, and gives true for a record with
        // no entries.
        return std::apply([&](const auto&... spec) { return (SameSpec(a, b, spec) && ...); }, R::JsonFields());
    }

private:
    // Mirrors Filler::FillSpec, so that what was filled through a base or a member is compared by
    // the same route.
    template <class R, class Spec>
    static bool SameSpec(const R& a, const R& b, const Spec& spec) {
        if constexpr (IsBase<Spec>::value) {
            // Passing the entry on lets the compiler deduce B from it, which does here what BaseOf
            // does in Filler.
            return SameBase(a, b, spec);
        } else {
            // The same member pointer is applied to both records, so the two arguments are always
            // the same field.
            return Same(a.*spec.member, b.*spec.member);
        }
    }

    // The last parameter has no name because only its type matters: it supplies B.
    template <class R, class B>
    static bool SameBase(const R& a, const R& b, JsonBaseFields<B>) {
        // The casts make SameRecord take the tuple of B and not that of R, which would lead back
        // to this same entry and never end.
        return SameRecord(static_cast<const B&>(a), static_cast<const B&>(b));
    }

    // Takes the same families of types as Filler::Fill and goes into containers in the same way.
    // The branches are tried in order, and the float test must come before the general arithmetic
    // one.
    template <class V>
    static bool Same(const V& a, const V& b) {
        if constexpr (std::is_same_v<V, float>) {
            // Compares the bits with no tolerance for rounding, so a float written with too few
            // digits fails. Unlike ==, this treats 0.0 and -0.0 as different and a NaN as equal to
            // one with the same bits.
            return std::memcmp(&a, &b, sizeof(float)) == 0;
        } else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string>) {
            // Covers bool, int, the unsigned type, enumerators and texts, for which == is exact.
            // Floats never get this far.
            return a == b;
        } else if constexpr (IsOptional<V>::value) {
            // Once the presence flags agree, !a means that both are absent and the values are not
            // touched. Both are dereferenced only when both are present.
            return a.has_value() == b.has_value() && (!a || Same(*a, *b));
        } else if constexpr (IsShared<V>::value) {
            // Compares the records pointed to and not the addresses, since reading builds objects
            // of its own. Two null pointers are equal; one null against one record is not.
            return (a == nullptr) == (b == nullptr) && (!a || SameRecord(*a, *b));
        } else if constexpr (IsVector<V>::value) {
            // Checked first because the loop takes its bound from a alone and would otherwise
            // index past the end of a shorter b.
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!Same(a[i], b[i])) return false;
            // Reached with equal lengths and no differing element, which includes two empty lists.
            return true;
        } else if constexpr (IsOrderedMap<V>::value) {
            // The loop below tests only the iterator of a, so equal sizes are what keeps ib from
            // passing the end of b.
            if (a.size() != b.size()) return false;
            // Entries are matched by position and not looked up by key, so the same pairs in
            // another order count as different.
            for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
                if (ia->first != ib->first || !Same(ia->second, ib->second)) return false;
            return true;
        } else {
            // Nested records held by value go back to SameRecord, just as Fill hands them to
            // FillRecord.
            return SameRecord(a, b);
        }
    }
};

// The bytes of a record that its declared fields (and bases) occupy.
class Layout {
public:
    // One stretch of memory taken up by a declared field or by the marker base.
    struct Range {
        // Counted from the start of the outermost record, also for fields that come from a base.
        std::size_t offset;
        std::size_t size;
        // Uncovered needs it to work out how much padding may come before this range.
        std::size_t align;
    };

    // Measures addresses in a live object, which is why it takes a record and not just the type.
    // The values of the fields do not matter.
    template <class R>
    static std::vector<Range> Declared(const R& record) {
        std::vector<Range> ranges;
        // The start address is passed down unchanged through the bases, so all offsets share one
        // origin and can be sorted together.
        Collect(record, reinterpret_cast<const char*>(&record), ranges);
        // The marker base is not among the ranges Collect has gathered. Without this step its
        // bytes would be reported as undeclared in each record that derives from it.
        if constexpr (std::is_base_of_v<IEconomyItem, R>) {
            // The marker base holds only the pointer to the kind's virtual table.
            const auto* marker = static_cast<const IEconomyItem*>(&record);
            ranges.push_back({Offset(marker, reinterpret_cast<const char*>(&record)), sizeof(IEconomyItem),
                              alignof(IEconomyItem)});
        }
        // JsonFields() may list fields in another order than the class declares them, while
        // Uncovered can only walk forward through memory.
        std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.offset < b.offset; });
        return ranges;
    }

    // Empty when every byte is a declared field or the least padding the compiler needs between them.
    template <class R>
    static std::string Uncovered(const R& record) {
        // An object of an empty class still has a size of at least 1. Without this exit the final
        // check would report bytes 0 to 1 of a record that has no members at all.
        if constexpr (std::is_empty_v<R>) return {};
        // Holds the end of the last range seen, which is where the next one would begin if no
        // padding were needed.
        std::size_t cursor = 0;
        for (const Range& range : Declared(record)) {
            // A bool at 0 leaves the cursor at 1, and an int at 4 passes because AlignUp(1, 4) is
            // 4. With an undeclared int between them the second int sits at 8, and bytes 1 to 8
            // are reported. A field declared twice fails too, since its second range starts before
            // the cursor.
            if (range.offset != AlignUp(cursor, range.align))
                return "bytes " + std::to_string(cursor) + " to " + std::to_string(range.offset) + " are undeclared";
            cursor = range.offset + range.size;
        }
        // The same rule for the end of the record: if the last field ends at 9 and the record is
        // aligned to 4, its size must be 12. A larger size means that something follows the last
        // declared field.
        if (AlignUp(cursor, alignof(R)) != sizeof(R))
            return "bytes " + std::to_string(cursor) + " to " + std::to_string(sizeof(R)) + " are undeclared";
        return {};
    }

private:
    // The part must lie inside the object that starts at whole; otherwise the difference could be
    // negative and the cast would turn it into a huge number.
    template <class T>
    static std::size_t Offset(const T* part, const char* whole) {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(part) - whole);
    }

    // Relies on integer division to round up to a multiple: with an alignment of 4, 5 gives 8 / 4
    // * 4 = 8, while 8 gives 11 / 4 * 4 = 8 and stays put.
    static std::size_t AlignUp(std::size_t value, std::size_t align) { return (value + align - 1) / align * align; }

    // Appends to the caller's vector, so a base adds its ranges to those of the record that
    // derives from it. Overload resolution picks the CollectSpec that fits each entry.
    template <class R>
    static void Collect(const R& record, const char* whole, std::vector<Range>& ranges) {
        std::apply([&](const auto&... spec) { (CollectSpec(record, whole, ranges, spec), ...); }, R::JsonFields());
    }

    // Adds a single range for a member. A nested record, list or text counts as one block of
    // sizeof(V), without looking inside or at memory it owns elsewhere; a nested record has its
    // own layout checked where it is listed in JsonRecords.
    template <class R, class Owner, class V>
    static void CollectSpec(const R& record, const char* whole, std::vector<Range>& ranges,
                            const JsonField<Owner, V>& field) {
        // The member pointer belongs to Owner, which may be R itself or a base of it, so it can be
        // applied to the record directly.
        ranges.push_back({Offset(&(record.*field.member), whole), sizeof(V), alignof(V)});
    }

    // Adds no range for the base as a whole but goes on into its fields, so a member that the base
    // leaves undeclared can show up in the derived record too.
    template <class R, class B>
    static void CollectSpec(const R& record, const char* whole, std::vector<Range>& ranges, JsonBaseFields<B>) {
        Collect(static_cast<const B&>(record), whole, ranges);
    }
};

// Empty on purpose: the tests share no state and each builds its own record. The template
// parameter is what lets GoogleTest make one suite per type.
template <class R>
class RecordRoundTrip : public ::testing::Test {};

using JsonRecords = ::testing::Types<
    JovTimeData, SerializeVector3, SerializeVector2Int, JovCurrency, Item, EconomyBundleData, EconomyLuckyData,
    EconomyDropTable, EconomyAccessoryConsoleData, EconomyAccessoryEmojiData, EconomyAccessoryFanData,
    EconomyAccessoryLeftWindowData, EconomyAccessoryWindshieldData, EconomyBarBullData, EconomyBodyKitData,
    EconomyHornData, EconomyAccessoryWindowData, EconomyInteriorData, EconomyLedData, EconomyRimFrontLineData,
    EconomyWindowTintData, EconomyPaintData, EconomyVinylData, EconomyLuckySpinData, EconomyNoAdsData, EconomyHouseData,
    EconomyWeaponData, EconomyCashData, EconomyDiamondData, EconomyTruckCoinData, EconomyTruckData, CharacterSkill,
    EconomyCharacterData, EconomyCharacter, EconomyLuckySpin, EconomyNoAds, EconomyCash, EconomyDiamond, EconomyHouse,
    EconomyTruckCoin, EconomyWeapon, EconomyTruck, EconomyAccessoryConsole, EconomyAccessoryEmoji, EconomyAccessoryFan,
    EconomyAccessoryLeftWindow, EconomyAccessoryWindow, EconomyAccessoryWindshield, EconomyBarBull, EconomyBodyKit,
    EconomyHorn, EconomyInterior, EconomyLed, EconomyPaint, EconomyRimFrontLine, EconomyVinyl, EconomyWindowTint,
    InventoryItem, InventoryAccessoryConsoleData, InventoryAccessoryEmojiData, InventoryAccessoryFanData,
    InventoryAccessoryLeftWindowData, InventoryAccessoryWindshieldData, InventoryBarBullData, InventoryBodyKitData,
    InventoryHornData, InventoryAccessoryWindowData, InventoryInteriorData, InventoryLedData, InventoryRimFrontLineData,
    InventoryVinylData, InventoryWindowTintData, InventoryPaintData, InventoryLuckySpinData, InventoryTruckData,
    InventoryHouseData, InventoryWeaponData, InventoryBoostNoAdsData, InventoryProPackData, InventorySpecialOfferData,
    InventoryVirtualCurrency, InventoryAccessoryConsole, InventoryAccessoryEmoji, InventoryAccessoryFan,
    InventoryAccessoryLeftWindow, InventoryAccessoryWindshield, InventoryBoostNoAds, InventoryCharacter, InventoryHouse,
    InventoryLuckySpin, InventoryProPack, InventorySpecialOffer, InventoryAccessoryWindow, InventoryBarBull,
    InventoryBodyKit, InventoryHorn, InventoryInterior, InventoryTruck, InventoryLed, InventoryPaint,
    InventoryRimFrontLine, InventoryVinyl, InventoryWindowTint, InventoryWeapon, ProfileGeneral, ViolationCount,
    PlayerPrefsData, ProfileGame, ProfileTime, ProfileAchievementData, ProfileAchievement, LevelList, MissionList,
    ExploredArea, ExploredGrid, ProfileExploredMap, ProfileWatchToEarn, ProfileLuckyWheel, ProfileAd, ProfileBundleData,
    ProfileBundle, ProfileDailyLogin, JovNews, ProfileNews, ProfileSocialMediaData, ProfileSocialMedia, ProfileVIP,
    ProfileStatistics, AchievementStatistics, MissionData, SpawnPointReference, SpawnPointData, AchievementData,
    ContentAchievement, ContentAllCity, ContentAllVillage, DailyLoginPrize, DailyLoginData, DailyLogin,
    ContentDailyLogin, EventLevelDB, ContentEventLevelData, ContentGamePlay, LuckyWheelReward, ContentLuckyWheelReward,
    SocialMediaFollowRule, ContentSocialMediaFollow, ContentTimeData, TruckSpecData, TruckSpec, ContentTruckSpec,
    VersionCode, VersionData, ContentVersion, ViolationPenalty, Violation, ContentViolationData, VIPPrize, VIPRuleData,
    ContentVIP, WatchToEarnRuleData, LuckyWheelRuleData, ContentAdRule, SkillPointRule, LevelRule, ExperienceRule,
    MultiplierRule, ContentExploredMapRule, UpgradePrice, TruckUpgradeRule, SoundSettings, ControlSettings,
    GeneralSettings, GeneralSettings::CameraSettings, DisplaySettings, DisplaySettings::GeneralSettings,
    DisplaySettings::PerformanceSettings, DisplaySettings::LanguageSettings, DisplaySettings::OtherSettings,
    CustomizeAccessoryData, CustomizeBarData, CustomizeBodyKitData, CustomizeDataRequest, CustomizeHornData,
    CustomizeInteriorData, CustomizeInventoryAccessoryData, CustomizeInventoryBarData, CustomizeInventoryBodyKitData,
    CustomizeInventoryDataRequest, CustomizeInventoryHornData, CustomizeInventoryInteriorData,
    CustomizeInventoryLedData, CustomizeInventoryPaintData, CustomizeInventoryRimData, CustomizeInventoryVinylData,
    CustomizeInventoryWindowTintData, CustomizeLedData, CustomizePaintData, CustomizeRimData, CustomizeVinylData,
    CustomizeWindowTintData, TruckCustomizeBuyShopListDataRequest, TruckCustomizeInventoryShopListDataRequest,
    AddFriendResponse, AzureFunctionError, AzureResponse, DailyLoginClaimDataRequest, DailyLoginClaimDataResponse,
    DailyLoginClaimDataTruckResponse, DailyLoginDataRequest, DeleteAccountDataRequest, DeleteAccountDataResponse,
    EditCurrencyRequest, EditCurrencyResponse, EditExperienceRequest, EditExperienceResponse, FollowUsDataRequest,
    FollowUsDataResponse, GrantLuckyItemDataRequest, GrantLuckyItemDataResponse, LuckyDropTableListDataRequest,
    LuckyDropTableListDataResponse, LuckyItemDataTruckResponse, LuckyWheelSpinRequest, LuckyWheelSpinResponse,
    ModifyItemUsageDataRequest, ModifyItemUsageDataResponse, NewsDataReadRequest, NewsDataRequest, OnLoginDataRequest,
    OnLoginDataResponse, ProPackDefaultDataRequest, ProPackDefaultDataResponse, ProfileAdDataRequest,
    ProfileAdDataResponse, ProfileCurrentLevelRequest, ProfileCurrentLevelResponse, ProfileDailyLoginDataResponse,
    ProfileDataDefaultRequest, ProfileDataResponse, SignalRConnectionRequest, SignalRConnectionResponse,
    TruckDataControlRequest, TruckDataControlResponse, TruckDataDefaultRequest, TruckDataResponse,
    TruckTuningStanceDataRequest, TruckUpgradeEngineLevelDataRequest, TruckUpgradeGearboxLevelDataRequest,
    TruckUpgradeNitroLevelDataRequest, TruckUpgradeSuspensionLevelDataRequest, TruckUpgradeTireLevelDataRequest,
    TruckUpgradeTurboLevelDataRequest, ViolationCheckDataRequest, ViolationCheckDataResponse, VipFillDataRequest,
    VipFillDataResponse, VipFillDataTruckResponse, MultiplayerCharacter, MultiplayerTruck,
    MultiplayerTruckCharacterRequest, MultiplayerTruckCharacterResponse, PlayerOnlineInstance, PlayerTruckBarBullData,
    PlayerTruckBodyKitData, PlayerTruckPaintData, PlayerTruckRimData, PlayerTruckVinylData, PlayerTruckWindowTintData,
    RandomPlayer, RandomPlayerAIRequest, RandomPlayerAIResponse, FunctionResponseContext<TruckDataResponse>,
    FunctionResponseContext<ProfileDataResponse>, FunctionResponseContext<AddFriendResponse>>;
// Ties the list to the fixture and must stand before the first TYPED_TEST. The tests below are
// then built for each type in the list, so a record that is not named there is not checked by
// them.
TYPED_TEST_SUITE(RecordRoundTrip, JsonRecords);

// The main check: fill, write, read, compare the fields, then write again and compare the texts.
TYPED_TEST(RecordRoundTrip, EveryFieldSurvivesWriteAndRead) {
    // Has to be fresh, because Filler moves away from whatever a field holds and only a new record
    // holds the defaults.
    TypeParam filled;
    Filler().FillRecord(filled);
    const std::string text = ModelJson::Write(filled);
    const auto read = ModelJson::Read<TypeParam>(text);
    // An assertion and not an expectation, so that a failed read ends the test before its value is
    // used. The text is printed along with the error to show what could not be read.
    ASSERT_TRUE(read.Ok()) << read.Error() << "\n" << text;
    // The lines below dereference the value, so a null result must stop the test here.
    ASSERT_NE(read.Value(), nullptr);
    // On failure both texts are printed, the one first written and the one made from the record
    // read back, so that the differing field can be found by eye.
    EXPECT_TRUE(Comparer::SameRecord(filled, *read.Value())) << text << "\n" << ModelJson::Write(*read.Value());
    // Also asks for stable output: the record read back must give the same text character for
    // character, including the order of keys.
    EXPECT_EQ(ModelJson::Write(*read.Value()), text);
}

// Covers what the filled record cannot. Filler leaves entries absent only inside lists and maps,
// so an optional or pointer field that is absent by default is written and read in that state
// here.
TYPED_TEST(RecordRoundTrip, DefaultSurvivesWriteAndRead) {
    // Being const without an initialiser has an effect: in a class with no constructor of its own,
    // a number or flag lacking a default in its declaration would not compile here.
    const TypeParam defaults;
    const std::string text = ModelJson::Write(defaults);
    const auto read = ModelJson::Read<TypeParam>(text);
    ASSERT_TRUE(read.Ok()) << read.Error() << "\n" << text;
    EXPECT_TRUE(Comparer::SameRecord(defaults, *read.Value())) << text;
    // An empty object gives exactly the default record.
    const auto empty = ModelJson::Read<TypeParam>("{}");
    // Stops before the value is dereferenced on the next line.
    ASSERT_TRUE(empty.Ok()) << empty.Error();
    // Compares against the text of the default record, so a reader that gave a missing field some
    // value other than its default would fail.
    EXPECT_EQ(ModelJson::Write(*empty.Value()), text);
}

// Closes the gap left by the other two tests, which see a record only through its declared fields.
// No JSON is involved.
TYPED_TEST(RecordRoundTrip, DeclaredFieldsCoverTheRecord) {
    const TypeParam record;
    // Comparing with a text and not a flag puts the byte range into the failure message. Uncovered
    // returns at the first gap, so a further one may show up only after that is closed.
    EXPECT_EQ(Layout::Uncovered(record), "");
}

}  // namespace
