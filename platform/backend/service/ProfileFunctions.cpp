// The profile family of cloud functions: login bookkeeping, profile creation, the daily-login and ad state,
// mail, social-media follows, account deletion and the friend stub.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/FunctionRefusal.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/News.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/backend/service/TruckRoutines.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/backend/service/seed/SeedRules.h"

namespace platform::backend::service {
namespace {

using seed_rules::EnumIs;

// An entry's position is the number that stands for it, so the order is fixed: EnumIndex returns
// the position, and ProfileFollowUs indexes this array with the result of a RequireEnum call that
// spells out the same five names. Changing one list without the other would pair a number with the
// wrong name.
constexpr std::array kSocialMediaTypes{"None", "Facebook", "Instagram", "Twitter", "Discord"};

// The statistics only the service writes; a new profile starts them all at 0.
constexpr std::array kServerStatistics{"Experience",          "PassExperience", "SkillPoint",    "VIPLevel",
                                       "LuckyWheelSpinCount", "CriminalCount",  "TotalDistance", "PlayTime",
                                       "CleanCount",          "OilCount"};

constexpr std::size_t kMaxNewsKeyLength = 128;
// Going over this count is refused as NOT_ALLOWED, while an entry that is too long is refused as
// NULL_ERROR.
constexpr std::size_t kMaxNewsCustomEntries = 8;
// This limit and the next count code points through CharacterCount, not bytes, so a key of 64
// characters may take up to 256 bytes in UTF-8.
constexpr std::size_t kMaxNewsCustomKeyLength = 64;
constexpr std::size_t kMaxNewsCustomValueLength = 256;
// ProfileNewsRead searches the sent ids once for each stored mail, so this limit also bounds the
// work of one call.
constexpr std::size_t kMaxReadList = 200;

// ---- Small readers -------------------------------------------------------------------------------------

// Requests without fields are sent as {}; anything but an object (or nothing) is malformed.
void RequireNoFields(const Json& parameter) {
    // An object passes whatever it holds; extra fields are ignored, not refused.
    if (!parameter.is_null() && !parameter.is_object())
        RefuseFunction(FunctionErrorType::NULL_ERROR, "the parameter is not a record");
}

// The position of an enumeration member given by name (any case) or number; nullopt for anything else.
template <std::size_t N>
std::optional<int> EnumIndex(const Json& value, const std::array<const char*, N>& names) {
    // The loop index serves as the member's number as well as its place in the array. With
    // kSocialMediaTypes both "Instagram" and 2 give 2.
    for (std::size_t i = 0; i < N; ++i)
        if (EnumIs(value, names[i], static_cast<int>(i))) return static_cast<int>(i);
    return std::nullopt;
}

// A field of a record; null when the record is no object or lacks it.
const Json& FieldOf(const Json& record, const char* key) {
    // The function returns a reference, so the null it hands out has to outlive the call. A found
    // value is a reference into the record itself, so callers must keep that record alive and must
    // not pass a temporary whose field they use later.
    static const Json kNull;
    if (!record.is_object()) return kNull;
    const auto it = record.find(key);
    return it == record.end() ? kNull : *it;
}

// Reads a whole number, with 0 for a field that is missing, fractional or not a number. The
// callers treat 0 as nothing to do: no prize, no offer window, no login count.
std::int64_t WholeField(const Json& record, const char* key) {
    const Json& value = FieldOf(record, key);
    // The unsigned case has to come first, because the integer test below is true for unsigned
    // values too. A value above INT64_MAX is capped here instead of wrapping to a negative one.
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return 0;
}

// Only the shape is checked: any object is handed on as it is, and everything else becomes the
// zero time.
Json TimeField(const Json& record, const char* key) {
    const Json& value = FieldOf(record, key);
    return value.is_object() ? value : ZeroJovTime();
}

// Ids as every function takes them: non-empty, at most 64 printable ASCII characters.
bool IsMailId(const std::string& id) {
    // The range starts after the space, so blanks and control characters are refused, and every
    // byte of a non-ASCII UTF-8 character falls outside it.
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= 0x21 && c <= 0x7E; });
}

// Text length in characters (UTF-8 code points); the parser has already checked the encoding.
std::size_t CharacterCount(const std::string& text) {
    // In UTF-8 the bytes that continue a character have 10 as their top two bits. Counting the
    // other bytes counts each character once, so the two bytes C3 A9 count as one.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A balance code of a title-data prize: the member name or its number in the game's currency enumeration.
std::optional<std::string> PrizeCode(const Json& code) {
    // The order gives the numbers, so a CurrencyCode of 2 is read as "DM".
    static constexpr std::array kCodes{"None", "CM", "DM", "TC", "RM"};
    const auto index = EnumIndex(code, kCodes);
    // Being in the list is not enough. IsGameCurrency has the last word, and a code it turns down
    // gives nullopt just as an unknown one does.
    if (!index || !seed_rules::IsGameCurrency(kCodes[static_cast<std::size_t>(*index)])) return std::nullopt;
    return std::string(kCodes[static_cast<std::size_t>(*index)]);
}

// Credits a title-data currency list [{CurrencyCode, Amount}], skipping entries that are not game currencies or
// not a non-negative whole amount.
void CreditPrizes(CallContext& ctx, const Json& prizes) {
    // A rule or record without a prize list credits nothing and is no error.
    if (!prizes.is_array()) return;
    for (const Json& prize : prizes) {
        if (!prize.is_object()) continue;
        const auto code = PrizeCode(FieldOf(prize, "CurrencyCode"));
        const std::int64_t amount = WholeField(prize, "Amount");
        // An amount of 0 is skipped too, which also covers amounts WholeField could not read, such
        // as the text "5". The cap applies to this one credit, not to the balance that results
        // from it.
        if (code && amount > 0) Credit(ctx, *code, std::min(amount, kMaxBalance));
    }
}

// ---- Player row ----------------------------------------------------------------------------------------

struct PlayerProfileRow {
    // The state, character and truck are those noted by CreateProfile when the profile was made,
    // not the player's present choice; AnswerExistingProfile falls back on them. The campaign id
    // is kept up to date by OnLogin.
    bool created = false;
    std::string state, characterId, truckId, dailyCampaignId;
};

PlayerProfileRow ReadPlayerRow(CallContext& ctx) {
    auto row = ctx.db.Prepare(
        "SELECT profile_created, created_state, created_character_id, created_truck_id, daily_campaign_id "
        "FROM players WHERE player_id = ?");
    // Parameters are numbered from 1, but the columns read below are numbered from 0 in the order
    // of the SELECT.
    row.Bind(1, ctx.playerId);
    PlayerProfileRow result;
    // Throwing keeps a missing account apart from a profile that is not created yet, which is a
    // normal answer with created left false.
    if (!row.Step()) throw StorageError("the calling player has no account row");
    result.created = row.Int(0) != 0;
    result.state = row.Text(1);
    result.characterId = row.Text(2);
    result.truckId = row.Text(3);
    result.dailyCampaignId = row.Text(4);
    return result;
}

// ---- Stored records ------------------------------------------------------------------------------------

// "DailyLoginProfile" with every field the client reads, whatever the stored value held.
Json DailyLoginRecord(CallContext& ctx) {
    // Starts from the stored record, so members other than the three set below survive when
    // OnLogin writes the result back. Nothing is stored here.
    Json record = GetReadOnlyRecord(ctx.db, ctx.playerId, "DailyLoginProfile");
    // A stored count of -3 is read as 0, and one above kStatisticMax as kStatisticMax.
    record["DailyLoginCount"] = std::clamp<std::int64_t>(WholeField(record, "DailyLoginCount"), 0, kStatisticMax);
    record["lastLoginTime"] = TimeField(record, "lastLoginTime");
    record["lastClaimedTime"] = TimeField(record, "lastClaimedTime");
    return record;
}

// Returns a copy, so OnLogin can append windows to it and then put it back into the record it came
// from.
Json BundleList(const Json& profileBundle) {
    const Json& list = FieldOf(profileBundle, "profileBundleDataList");
    return list.is_array() ? list : Json::array();
}

// Entries that are no objects or lack a BundleId simply do not match. The time in an entry plays
// no part, so a window that has ended still counts as given.
bool HasBundleEntry(const Json& list, const std::string& bundleId) {
    return std::any_of(list.begin(), list.end(), [&](const Json& entry) {
        return entry.is_object() && entry.value("BundleId", Json()) == bundleId;
    });
}

// A special offer that runs for a while per player: its window, when it should get one now.
std::optional<std::int64_t> OfferWindowEnd(CallContext& ctx, const CatalogueItem& item) {
    const Json& data = item.customData;
    if (!data.is_object()) return std::nullopt;
    const Json& type = FieldOf(data, "ConsumableType");
    // The type may be stored by name or by number; offers of other types have no window per
    // player.
    if (!EnumIs(type, "ByAvailability", 2) && !EnumIs(type, "ConsumeAndAvailability", 3)) return std::nullopt;
    const std::int64_t minutes = WholeField(data, "AvailabilityMinute");
    if (minutes <= 0) return std::nullopt;
    const Json last = TimeField(data, "LastConsumeDate");
    // A zero or missing LastConsumeDate means the offer has no closing date, so only the minutes
    // limit the window.
    const bool hasLast = !IsZeroJovTime(last);
    const std::int64_t lastMs = hasLast ? JovTimeMs(last) : 0;
    // An offer whose closing date has been reached opens no new windows.
    if (hasLast && lastMs <= ctx.now) return std::nullopt;
    // Minutes are bounded so the sum stays far inside 64 bits.
    std::int64_t end = ctx.now + std::min<std::int64_t>(minutes, kMaxBalance) * 60000;
    // The window never runs past the offer's own closing date. With 1440 minutes and a closing
    // date three hours away, it ends after three hours and not after a day.
    if (hasLast) end = std::min(end, lastMs);
    return end;
}

Json SocialMediaRules(CallContext& ctx) {
    const Json title = TitleRecord(ctx, "SocialMediaFollow");
    const Json& rules = FieldOf(title, "socialMediaFollowRuleList");
    // The rules are a reference into the local title record, so they are returned as a copy that
    // outlives it.
    return rules.is_array() ? rules : Json::array();
}

// ---- Items ---------------------------------------------------------------------------------------------

std::optional<ItemInstance> OwnedOfClass(CallContext& ctx, const std::string& instanceId, std::string_view itemClass) {
    // Callers pass an empty id when they have nothing to look up, which gives the same result as
    // an item the player does not own.
    if (instanceId.empty()) return std::nullopt;
    auto item = FindItem(ctx.db, ctx.playerId, instanceId);
    // The class check matters because the id may come from the general profile, which the client
    // can write. An owned item of another class must not be taken for a truck or a character.
    if (!item || item->itemClass != itemClass) return std::nullopt;
    return item;
}

// Keeps the order of ListItems, and callers rely on it: they take the last truck as the newest one
// and the first character as the fallback.
std::vector<ItemInstance> ItemsOfClass(CallContext& ctx, std::string_view itemClass) {
    std::vector<ItemInstance> items;
    for (ItemInstance& item : ListItems(ctx.db, ctx.playerId))
        if (item.itemClass == itemClass) items.push_back(std::move(item));
    return items;
}

Json CharacterRecord(const std::optional<ItemInstance>& character) {
    // Without a character the answer still has both fields, as empty texts.
    if (!character) return {{"ItemId", ""}, {"ItemInstanceId", ""}};
    return {{"ItemId", character->itemId}, {"ItemInstanceId", character->instanceId}};
}

// ---- Profile creation ----------------------------------------------------------------------------------

struct ProfileRequest {
    std::string characterItemId;
    Json general, game;
};

// Only checks and copies, and writes nothing, so a malformed request is refused before profile
// creation has changed anything.
ProfileRequest ReadProfileRequest(const Json& parameter) {
    ProfileRequest request;
    request.characterItemId = OptionalId(parameter, "CharacterItemId");
    request.general = RequireRecord(parameter, "profileGeneral");
    request.game = RequireRecord(parameter, "profileGame");
    // The records are stored as player data, under the same limit as the client's own writes.
    if (request.general.dump().size() > kMaxDataValueBytes || request.game.dump().size() > kMaxDataValueBytes)
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "profile record too large");
    return request;
}

Json StatisticsRecord(CallContext& ctx) {
    Json record = Json::object();
    // Only four of the server statistics belong in the profile answer; a statistic with no stored
    // value is reported as 0.
    for (const char* name : {"Experience", "PassExperience", "SkillPoint", "VIPLevel"})
        record[name] = StatisticOrZero(ctx.db, ctx.playerId, name);
    return record;
}

// Apart from the state, the truck and the character, every section is read back from the database.
// It must therefore be called after all writes, or the client would get the values from before
// them.
Json ProfileAnswer(CallContext& ctx, const std::string& state, Json truckResponse,
                   const std::optional<ItemInstance>& character) {
    Json time = GetPlayerRecord(ctx.db, ctx.playerId, "TimeProfile");
    Json achievements = GetPlayerRecord(ctx.db, ctx.playerId, "AchievementProfile");
    Json missions = GetPlayerRecord(ctx.db, ctx.playerId, "CurrentLevelData");
    return {{"ProfileState", state},
            {"profileTime", std::move(time)},
            {"profileAchievement", std::move(achievements)},
            {"profileStatistics", StatisticsRecord(ctx)},
            {"TruckDataResponse", std::move(truckResponse)},
            {"profileVIP", GetReadOnlyRecord(ctx.db, ctx.playerId, "VIPProfile")},
            {"profileDailyLogin", DailyLoginRecord(ctx)},
            {"inventoryCharacter", CharacterRecord(character)},
            {"MissionList", std::move(missions)}};
}

// For records that may have been written before the profile was created; what is already there is
// left untouched.
void PutReadOnlyWhenAbsent(CallContext& ctx, std::string_view key, const Json& record) {
    if (!GetReadOnlyData(ctx.db, ctx.playerId, key)) PutReadOnlyRecord(ctx.db, ctx.playerId, key, record, ctx.now);
}

// Runs while the player's row says that no profile exists. The row is marked only in step 7, so an
// error thrown in an earlier step does not mark the profile as created.
Json CreateProfile(CallContext& ctx, const ProfileRequest& request) {
    const BackendConfig& config = ctx.config;
    // The fallback below takes the first element of this list, which an empty list does not have.
    if (config.starterCharacterItemIds.empty()) throw std::logic_error("no starter characters are configured");

    // 1. The character: the one chosen when it is offered, else the first offered.
    const auto& allowed = config.starterCharacterItemIds;
    std::string characterItemId = request.characterItemId;
    // An empty id, sent when the player chose nothing, ends here in the same way as an id that is
    // not on offer.
    if (std::find(allowed.begin(), allowed.end(), characterItemId) == allowed.end()) {
        engine::Log::Warning("backend: profile creation: the chosen character is not offered, using the first one");
        characterItemId = allowed.front();
    }
    std::optional<ItemInstance> character;
    // A grant may return several instances, so the loop looks for the character itself and accepts
    // it only when it was stored; its instance id is written to the profile and the player row.
    for (ItemInstance& granted : Grant(ctx, characterItemId))
        if (granted.itemId == characterItemId && granted.stored) {
            character = std::move(granted);
            break;
        }
    // When the grant yields no stored character, one of the same item that the player already
    // holds is used. Only when there is none of those either does creation fail.
    if (!character)
        for (ItemInstance& owned : ItemsOfClass(ctx, "Character"))
            if (owned.itemId == characterItemId) {
                character = std::move(owned);
                break;
            }
    if (!character) throw std::logic_error("the starter character could not be granted");

    // 2. The truck: one bought before the profile existed (the newest), else the starter truck.
    Json truckResponse;
    // Both branches below fill this in, since the general profile and the player row need the id
    // whichever way the truck was obtained.
    std::string truckInstanceId;
    std::optional<ItemInstance> ownedTruck;
    if (auto trucks = ItemsOfClass(ctx, "Truck"); !trucks.empty()) ownedTruck = trucks.back();
    std::vector<ItemInstance> fittedParts;
    if (ownedTruck) {
        FitResult fit = FitFactory(ctx, *ownedTruck);
        // The truck returned by the fitting replaces the copy read before it, because the answer
        // at the end is built from this one.
        ownedTruck = fit.truck;
        fittedParts = std::move(fit.created);
        truckInstanceId = ownedTruck->instanceId;
    } else {
        Json prize = GrantTruck(ctx, config.starterTruckItemId);
        truckResponse = prize.value("truckDataResponse", Json::object());
        // A prize without a truck record gives an empty object and so an empty id, which the next
        // line turns into an error instead of storing a profile without a truck.
        truckInstanceId = truckResponse.value("ItemInstanceId", std::string());
        if (truckInstanceId.empty()) throw std::logic_error("the starter truck could not be granted");
    }

    // 3. The starting balances.
    for (const CurrencyAmount& amount : config.starterBalances)
        if (seed_rules::IsGameCurrency(amount.code) && amount.amount > 0)
            Credit(ctx, amount.code, std::min(amount.amount, kMaxBalance));

    // 4. The server statistics start at 0 before the game profile is written, since that write feeds the
    //    distance and play-time statistics.
    for (const char* name : kServerStatistics) SetStatistic(ctx.db, ctx.playerId, name, 0, ctx.now);

    // 5. Player data.
    const std::string state = config.tutorialEnabled ? "Tutorial" : "Done";
    Json general = request.general;
    // These three fields overwrite whatever the client sent under the same names; the rest of its
    // record is stored as sent.
    general["ProfileState"] = state;
    general["CharacterId"] = character->instanceId;
    general["SelectedTruckInstanceId"] = truckInstanceId;
    PutPlayerRecord(ctx.db, ctx.playerId, "GeneralProfile", general, ctx.now);
    PutPlayerRecord(ctx.db, ctx.playerId, "GameProfile", request.game, ctx.now);
    PutPlayerRecord(ctx.db, ctx.playerId, "TimeProfile", {{"jovTimeData", config.starterGameTime}}, ctx.now);
    PutPlayerRecord(ctx.db, ctx.playerId, "AchievementProfile", {{"profileAchievementDataList", Json::array()}},
                    ctx.now);
    PutPlayerRecord(ctx.db, ctx.playerId, "CurrentLevelData", {{"LevelList", Json::array()}}, ctx.now);

    // 6. Read-only data.
    const Json noDiamonds = {{"CurrencyCode", "DM"}, {"Amount", 0}};
    // This record and the follow list are written unconditionally, unlike the three further down,
    // which may hold data from before the profile existed.
    PutReadOnlyRecord(ctx.db, ctx.playerId, "VIPProfile",
                      {{"usedCurrency", noDiamonds}, {"rechargeableCurrency", noDiamonds}}, ctx.now);
    Json follows = Json::array();
    for (const Json& rule : SocialMediaRules(ctx)) {
        // Rules may name the type by text or number, but the stored entry has the canonical name:
        // a rule with 4 is stored as "Discord". Unknown types and "None" get no entry.
        const auto type = EnumIndex(FieldOf(rule, "SocialMediaType"), kSocialMediaTypes);
        if (type && *type != 0)
            follows.push_back(
                {{"SocialMediaType", kSocialMediaTypes[static_cast<std::size_t>(*type)]}, {"IsFollow", false}});
    }
    PutReadOnlyRecord(ctx.db, ctx.playerId, "SocialMediaFollow", {{"ProfileSocialMediaDataList", follows}}, ctx.now);
    // Stores the ad state; the record it returns is not needed here, while ProfileAdGet puts it in
    // its answer.
    StoreProfileAd(ctx);
    // Mail posted before the profile existed (a truck bought on the start-up truck list) is kept.
    PutReadOnlyWhenAbsent(ctx, "ProfileNews", {{"newsList", Json::array()}});
    // OnLogin writes this record too, so a login before creation has already filled it, and
    // resetting it would lose that login time.
    PutReadOnlyWhenAbsent(
        ctx, "DailyLoginProfile",
        {{"DailyLoginCount", 0}, {"lastLoginTime", ZeroJovTime()}, {"lastClaimedTime", ZeroJovTime()}});
    // Windows opened by an earlier OnLogin have to stay. With an empty list the next login would
    // find no entry for those offers and give them a second window.
    PutReadOnlyWhenAbsent(ctx, "ProfileBundle", {{"profileBundleDataList", Json::array()}});

    // 7. Remember what was made, so a repeated call answers the same profile.
    ctx.db
        .Prepare(
            "UPDATE players SET profile_created = 1, created_state = ?, created_character_id = ?, "
            "created_truck_id = ? WHERE player_id = ?")
        .BindAll(state, character->instanceId, truckInstanceId, ctx.playerId)
        .Run();

    if (ownedTruck) {
        // Passes on the parts that the fitting in step 2 created, which were kept for this call.
        truckResponse = TruckResponse(ctx, *ownedTruck, fittedParts);
    } else {
        // The truck record was built before the starting balances were credited.
        truckResponse["inventoryVirtualCurrency"] = Balances(ctx);
    }
    return ProfileAnswer(ctx, state, std::move(truckResponse), character);
}

// A profile that exists is answered as it stands; nothing is granted, credited or reset. The three fields the
// client depends on are written back, mending a general profile the client overwrote with a default one.
Json AnswerExistingProfile(CallContext& ctx, const PlayerProfileRow& row) {
    Json general = GetPlayerRecord(ctx.db, ctx.playerId, "GeneralProfile");
    const bool done = EnumIs(FieldOf(general, "ProfileState"), "Done", 4);
    // "Done" wins from either source. With "Tutorial" in the row and 4 in the general profile the
    // state is "Done", and a row with "Done" is not set back by a general profile that says
    // otherwise.
    const std::string state = done || row.state == "Done" ? "Done" : "Tutorial";

    std::optional<ItemInstance> character = OwnedOfClass(ctx, row.characterId, "Character");
    // When the recorded character is gone, the first one owned takes its place. With none at all,
    // the answer and the general profile hold empty ids.
    if (!character)
        if (auto characters = ItemsOfClass(ctx, "Character"); !characters.empty()) character = characters.front();

    // The truck is looked for in three steps: the one selected in the general profile, then the
    // one noted at creation, then the newest owned. The type test guards against a selection that
    // is missing or not a text.
    std::optional<ItemInstance> truck = OwnedOfClass(ctx,
                                                     general.value("SelectedTruckInstanceId", Json()).is_string()
                                                         ? general["SelectedTruckInstanceId"].get<std::string>()
                                                         : std::string(),
                                                     "Truck");
    if (!truck) truck = OwnedOfClass(ctx, row.truckId, "Truck");
    if (!truck)
        if (auto trucks = ItemsOfClass(ctx, "Truck"); !trucks.empty()) truck = trucks.back();

    general["ProfileState"] = state;
    general["CharacterId"] = character ? character->instanceId : std::string();
    general["SelectedTruckInstanceId"] = truck ? truck->instanceId : std::string();
    PutPlayerRecord(ctx.db, ctx.playerId, "GeneralProfile", general, ctx.now);

    // No parts are passed because nothing is fitted on this path. A player without a truck still
    // gets a truck record, the empty one.
    Json truckResponse = truck ? TruckResponse(ctx, *truck, {}) : EmptyTruckResponse(ctx);
    return ProfileAnswer(ctx, state, std::move(truckResponse), character);
}

// ---- The functions -------------------------------------------------------------------------------------

Json OnLogin(CallContext& ctx, const Json& parameter) {
    RequireNoFields(parameter);
    const PlayerProfileRow row = ReadPlayerRow(ctx);

    // A new campaign starts the player's count again.
    Json dailyLogin = DailyLoginRecord(ctx);
    // Kept in a local variable because the active id below is a reference into it.
    const Json dailyTitle = TitleRecord(ctx, "DailyLogin");
    const Json& active = FieldOf(dailyTitle, "activeDailyLoginId");
    const std::string activeId = active.is_string() ? active.get<std::string>() : std::string();
    // With no active campaign the id is empty, so the end of a campaign resets the count as well.
    // The reset happens once: the new id, empty or not, is stored and matches at the next login.
    if (activeId != row.dailyCampaignId) {
        dailyLogin["DailyLoginCount"] = 0;
        dailyLogin["lastClaimedTime"] = ZeroJovTime();
        ctx.db.Prepare("UPDATE players SET daily_campaign_id = ? WHERE player_id = ?")
            .BindAll(activeId, ctx.playerId)
            .Run();
    }
    // Set at every login, whether or not the campaign changed. The count itself is not raised
    // here.
    dailyLogin["lastLoginTime"] = JovTimeOf(ctx.now);
    PutReadOnlyRecord(ctx.db, ctx.playerId, "DailyLoginProfile", dailyLogin, ctx.now);

    // Each timed offer gets one window per player, at the first login while it runs; windows are never renewed.
    Json profileBundle = GetReadOnlyRecord(ctx.db, ctx.playerId, "ProfileBundle");
    Json windows = BundleList(profileBundle);
    if (const Store* offers = ctx.seed.FindStore("store_special_offer"))
        for (const StoreItem& entry : offers->items) {
            const CatalogueItem* item = ctx.seed.FindItem(entry.itemId);
            // Skips store entries without a catalogue item and offers that already have a window.
            // Windows added earlier in this loop count too, so an item listed twice in the store
            // gets only one.
            if (item == nullptr || HasBundleEntry(windows, item->itemId)) continue;
            if (OwnsItem(ctx.db, ctx.playerId, item->itemId)) continue;
            // An offer that yields no end time leaves no entry behind, so it is looked at again at
            // the next login.
            if (const auto end = OfferWindowEnd(ctx, *item))
                windows.push_back({{"BundleId", item->itemId}, {"AvailableTime", JovTimeOf(*end)}});
        }
    profileBundle["profileBundleDataList"] = std::move(windows);
    PutReadOnlyRecord(ctx.db, ctx.playerId, "ProfileBundle", profileBundle, ctx.now);

    return {{"ProfileDailyLogin", std::move(dailyLogin)}};
}

Json ProfileCreate(CallContext& ctx, const Json& parameter) {
    // The request is checked even when the profile already exists, so a malformed repeat is
    // refused and not answered.
    const ProfileRequest request = ReadProfileRequest(parameter);
    const PlayerProfileRow row = ReadPlayerRow(ctx);
    // The flag set in step 7 of CreateProfile decides, which keeps a repeated call from granting
    // the starter items and balances again.
    return row.created ? AnswerExistingProfile(ctx, row) : CreateProfile(ctx, request);
}

Json ProfileDailyLoginGet(CallContext& ctx, const Json& parameter) {
    RequireNoFields(parameter);
    // The stored names start with a capital and the answer's do not. Reading the fields directly
    // from a const record needs them to exist, which DailyLoginRecord ensures.
    const Json record = DailyLoginRecord(ctx);
    return {{"dailyLoginCount", record["DailyLoginCount"]}, {"lastLoginTime", record["lastLoginTime"]}};
}

Json ProfileAdGet(CallContext& ctx, const Json& parameter) {
    // The type is checked but does not change the answer: the timers come from the service's own reward records.
    RequireEnum(parameter, "AdType",
                {"None", "WatchToEarn", "LuckyWheel", "DailyLoginReward", "Hunger", "Sleep", "Toilet", "Fuel", "Tow",
                 "LeaveMission", "MissionComplete", "ProPack"});
    Json answer = AzureResponse(ctx);
    // The call stores the ad state as well as returning it, so this request writes to the
    // database.
    answer["ProfileAd"] = StoreProfileAd(ctx);
    Json counters = Json::object();
    for (const char* name :
         {"PlayTime", "TotalDistance", "CriminalCount", "CleanCount", "OilCount", "LuckyWheelSpinCount"})
        counters[name] = StatisticOrZero(ctx.db, ctx.playerId, name);
    answer["achievementStatistics"] = std::move(counters);
    return answer;
}

std::string RequireNewsKey(const Json& parameter, const char* key) {
    const std::string text = RequireText(parameter, key, kMaxNewsKeyLength);
    // Letters, digits, underscore, dot and hyphen are allowed: "mail.title-1" passes, while an
    // empty text or one with a space is refused.
    const bool valid = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
    if (!valid) RefuseFunction(FunctionErrorType::NULL_ERROR, std::string(key) + " is not a text key");
    return text;
}

// Posts a mail to the calling player and returns an empty record; it does not return any mail.
Json ProfileNewsGet(CallContext& ctx, const Json& parameter) {
    const std::string titleId = RequireNewsKey(parameter, "TitleId");
    const std::string messageId = RequireNewsKey(parameter, "MessageId");
    const std::string senderId = RequireNewsKey(parameter, "SenderId");
    const Json& customData = FieldOf(parameter, "CustomData");
    // CustomData may be left out, and the null is then handed to PostNews as it is.
    if (!customData.is_null()) {
        if (!customData.is_object()) RefuseFunction(FunctionErrorType::NULL_ERROR, "CustomData is not a map of texts");
        // Checked before the loop, so at most eight entries are ever walked and measured.
        if (customData.size() > kMaxNewsCustomEntries)
            RefuseFunction(FunctionErrorType::NOT_ALLOWED, "CustomData has too many entries");
        for (const auto& [key, value] : customData.items()) {
            if (!value.is_string()) RefuseFunction(FunctionErrorType::NULL_ERROR, "CustomData is not a map of texts");
            if (CharacterCount(key) > kMaxNewsCustomKeyLength ||
                CharacterCount(value.get_ref<const std::string&>()) > kMaxNewsCustomValueLength)
                RefuseFunction(FunctionErrorType::NULL_ERROR, "a CustomData entry is too long");
        }
    }
    // Reached only after every field has passed, so a refused request posts nothing.
    PostNews(ctx, titleId, messageId, senderId, customData);
    return Json::object();
}

Json ProfileNewsRead(CallContext& ctx, const Json& parameter) {
    const Json& readList = RequireList(parameter, "readList", kMaxReadList);
    std::vector<std::string> ids;
    for (const Json& entry : readList) {
        // One bad entry refuses the whole request before the mail record is read, so a list is
        // never applied in part.
        if (!entry.is_string() || !IsMailId(entry.get_ref<const std::string&>()))
            RefuseFunction(FunctionErrorType::NULL_ERROR, "readList holds an entry that is not an id");
        ids.push_back(entry.get<std::string>());
    }

    Json record = GetReadOnlyRecord(ctx.db, ctx.playerId, "ProfileNews");
    const Json& list = FieldOf(record, "newsList");
    // Without a stored list there is nothing to mark. Returning here also keeps the access by name
    // below from adding a null list to the record.
    if (!list.is_array() || ids.empty()) return Json::object();
    bool changed = false;
    for (Json& news : record["newsList"]) {
        if (!news.is_object() || !news.value("NewsId", Json()).is_string()) continue;
        const std::string id = news["NewsId"].get<std::string>();
        // Unknown ids are ignored: the mail may have been trimmed since the client listed it.
        if (std::find(ids.begin(), ids.end(), id) == ids.end() || EnumIs(news.value("NewsState", Json()), "Read", 2))
            continue;
        news["NewsState"] = "Read";
        changed = true;
    }
    // The record is written back only when a mail really changed, so a repeated read request costs
    // no write.
    if (changed) PutReadOnlyRecord(ctx.db, ctx.playerId, "ProfileNews", record, ctx.now);
    return Json::object();
}

Json ProfileFollowUs(CallContext& ctx, const Json& parameter) {
    const int type = RequireEnum(parameter, "SocialMediaType", {"None", "Facebook", "Instagram", "Twitter", "Discord"});
    // Safe as an index only while both lists hold the same names in the same order.
    const char* typeName = kSocialMediaTypes[static_cast<std::size_t>(type)];

    // Holds a copy, because the list the rule comes from exists only for the duration of the loop.
    std::optional<Json> rule;
    if (type != 0)
        for (const Json& candidate : SocialMediaRules(ctx))
            if (EnumIs(FieldOf(candidate, "SocialMediaType"), typeName, type)) {
                rule = candidate;
                break;
            }
    // Covers "None" as well as a network for which the title data has no rule.
    if (!rule) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "no follow reward for that account");

    Json record = GetReadOnlyRecord(ctx.db, ctx.playerId, "SocialMediaFollow");
    // Replaces a missing or malformed list, so the code below can rely on an array.
    if (!record.contains("ProfileSocialMediaDataList") || !record["ProfileSocialMediaDataList"].is_array())
        record["ProfileSocialMediaDataList"] = Json::array();
    // A reference into the record, so the changes made through it are stored when the record is
    // written.
    Json& list = record["ProfileSocialMediaDataList"];

    // Points into the list, where an append could move the elements. It stays valid because the
    // append below happens only when no entry was found.
    Json* entry = nullptr;
    for (Json& candidate : list)
        if (candidate.is_object() && EnumIs(candidate.value("SocialMediaType", Json()), typeName, type)) {
            entry = &candidate;
            break;
        }
    // A repeated follow succeeds without a second reward.
    const bool followed =
        entry != nullptr && entry->value("IsFollow", Json()).is_boolean() && (*entry)["IsFollow"].get<bool>();
    if (!followed) {
        if (entry == nullptr) {
            list.push_back({{"SocialMediaType", typeName}, {"IsFollow", true}});
        } else {
            (*entry)["IsFollow"] = true;
        }
        // The reward is credited only in the branch that also sets and stores IsFollow, and that
        // flag is what stops a second reward.
        CreditPrizes(ctx, FieldOf(*rule, "prizeList"));
        PutReadOnlyRecord(ctx.db, ctx.playerId, "SocialMediaFollow", record, ctx.now);
    }

    Json answer = AzureResponse(ctx);
    // Answers the whole list, not just the account that was followed.
    answer["ProfileSocialMediaDataList"] = list;
    return answer;
}

Json ProfileAccountDelete(CallContext& ctx, const Json& parameter) {
    const Json& sent = FieldOf(parameter, "ClientSessionTicket");
    // The ticket checks come before the first statement that changes data, so a refused request
    // deletes nothing.
    if (!sent.is_string()) RefuseFunction(FunctionErrorType::NULL_ERROR, "ClientSessionTicket is missing");
    RequireOwnSession(ctx, sent.get<std::string>());

    // The answer needs the id after the rows that held it are gone.
    const std::string playerId = ctx.playerId;
    Database& db = ctx.db;
    // Receipts outlive the account, so a purchase token can never be redeemed twice.
    db.Prepare("UPDATE receipts_used SET player_id = NULL WHERE player_id = ?").Bind(1, playerId).Run();
    // Removes the friendships in both directions, including the rows that other players hold for
    // this one.
    db.Prepare("DELETE FROM friends WHERE player_id = ? OR friend_id = ?").BindAll(playerId, playerId).Run();
    // Each table here is cleared by its player_id column. A new table that stores data per player
    // has to be added to the list, or its rows will outlive the account.
    for (const char* table :
         {"logins", "sessions", "player_data", "read_only_data", "statistics", "stat_accumulators", "items", "balances",
          "ad_views", "ad_current_reward", "ad_activity", "usage_acks", "push_tokens", "player_events"})
        db.Prepare(std::string("DELETE FROM ") + table + " WHERE player_id = ?").Bind(1, playerId).Run();
    // The account row goes last, after the rows that refer to it by player_id.
    db.Prepare("DELETE FROM players WHERE player_id = ?").Bind(1, playerId).Run();
    return {{"PlayFabId", playerId}};
}

Json FriendAdd(CallContext&, const Json&) { return Json::object(); }

}  // namespace

// The handlers are local to this file, so this registration is how the service reaches them. The
// texts are the names they are registered under and do not always tell what a handler does:
// ProfileNewsGetFunction posts a mail.
void RegisterProfileFunctions(BackendService& service) {
    service.RegisterFunction("OnLoginFunction", OnLogin);
    service.RegisterFunction("ProfileCreateFunction", ProfileCreate);
    service.RegisterFunction("ProfileDailyLoginGetFunction", ProfileDailyLoginGet);
    service.RegisterFunction("ProfileAdGetFunction", ProfileAdGet);
    service.RegisterFunction("ProfileNewsGetFunction", ProfileNewsGet);
    service.RegisterFunction("ProfileNewsReadFunction", ProfileNewsRead);
    service.RegisterFunction("ProfileFollowUsFunction", ProfileFollowUs);
    service.RegisterFunction("ProfileAccountDeleteFunction", ProfileAccountDelete);
    service.RegisterFunction("FriendAddFunction", FriendAdd);
}

}  // namespace platform::backend::service
