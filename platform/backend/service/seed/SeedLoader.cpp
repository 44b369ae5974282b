/*
 * Reads a seed folder into one SeedContent and gathers the mistakes it meets instead of stopping
 * at the first. LoadSeed takes each JSON file through ReadJsonFile and Parse to a reader that
 * copies the fields into the seed structs, while title-data files are kept as text. The readers
 * share small typed helpers that leave the target alone when a key is absent, so defaults survive.
 * A Where travels down with the data and puts the path of the record in front of each message.
 * Once the files are read the index is built and the cross-checks run, and the seed is handed out
 * only if the error list is still empty.
 */
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/backend/service/seed/SeedChecks.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace platform::backend::service {

namespace {

namespace fs = std::filesystem;
using Errors = std::vector<std::string>;

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Errors about one record go out as "<file>: <id>: <message>".
class Where {
public:
    // Holds a reference to the caller's list, so the list must outlive this object and the ones
    // made from it by In.
    Where(Errors& errors, std::string where) : errors_(errors), where_(std::move(where)) {}
    // Returns a longer path and leaves this one as it was, so one file-level Where serves all its
    // records. In("store_truck") and then In("item 3") on "stores.json" gives "stores.json:
    // store_truck: item 3".
    Where In(const std::string& part) const { return Where(errors_, where_ + ": " + part); }
    void Fail(const std::string& message) const { errors_.push_back(where_ + ": " + message); }

private:
    Errors& errors_;
    std::string where_;
};

std::optional<std::string> ReadText(const fs::path& path) {
    // Binary mode keeps line endings as they are in the file, which title data needs because its
    // text is served unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // With an empty file this sets the fail bit on the output stream, not on the input. The result
    // is then an empty text, not a read failure.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

// Parses JSON and reports keys that appear twice in one object: the parser would keep one of them silently,
// losing the other entry.
std::optional<Json> Parse(const std::string& text, const Where& where, bool reportSyntax = true) {
    // One set of keys for each object that is open at this point of the parse, innermost last. The
    // same key in an outer and an inner object is therefore no duplicate: {"a": 1, "b": {"a": 2}}
    // passes, while {"a": 1, "a": 2} is reported.
    std::vector<std::set<std::string>> open;
    std::set<std::string> duplicates;
    const Json::parser_callback_t watch = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                open.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                if (!open.empty()) open.pop_back();
                break;
            case Json::parse_event_t::key:
                // insert tells whether the key was new to the innermost object. The result is a
                // set, so a name repeated several times is reported once per file.
                if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second)
                    duplicates.insert(parsed.get<std::string>());
                break;
            default:
                break;
        }
        // Returning false would make the parser drop the value, so the callback only watches and
        // keeps everything.
        return true;
    };
    Json json;
    try {
        json = Json::parse(text, watch);
    } catch (const Json::exception& e) {
        // After a syntax error the duplicates found up to that point are not reported.
        if (reportSyntax) where.Fail(std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
    // The parsed value is still returned, so the readers can go on and find more errors. The entry
    // in the error list is what stops the load.
    for (const std::string& key : duplicates) where.Fail("key " + Quote(key) + " appears twice in one object");
    return json;
}

std::optional<Json> ReadJsonFile(const fs::path& folder, const std::string& name, Errors& errors) {
    const Where where(errors, name);
    // The error_code overload does not throw. A path that cannot be examined, or is a folder, is
    // reported as missing too.
    std::error_code ec;
    if (!fs::is_regular_file(folder / name, ec)) {
        where.Fail("missing");
        return std::nullopt;
    }
    const auto text = ReadText(folder / name);
    if (!text) {
        where.Fail("cannot be read");
        return std::nullopt;
    }
    return Parse(*text, where);
}

// ---------------------------------------------------------------- typed reads with an error for the wrong form

void CheckKeys(const Json& object, std::initializer_list<std::string_view> known, const Where& where) {
    // A misspelt key would otherwise go unnoticed and leave its default in force. Callers make
    // sure the value is an object first.
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) where.Fail("unknown key " + Quote(key));
}

// Null means the key is absent. A key whose value is JSON null gives a pointer to that null, so
// callers that accept null test for it themselves. The pointer is good only while the object
// lives.
const Json* Find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// True only when out was written. False covers both an absent key and a wrong form, and out keeps
// its earlier value in both cases. An absent key is an error only when required is set.
bool ReadString(const Json& object, const char* key, std::string& out, const Where& where, bool required) {
    const Json* value = Find(object, key);
    if (!value) {
        if (required) where.Fail(std::string("has no ") + key);
        return false;
    }
    if (!value->is_string()) {
        where.Fail(std::string(key) + " must be a text");
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool ReadStrings(const Json& object, const char* key, std::vector<std::string>& out, const Where& where) {
    const Json* value = Find(object, key);
    if (!value) return false;
    // The whole list is checked before out is cleared, so one wrong element leaves the default
    // list intact.
    if (!value->is_array() || !std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_string(); })) {
        where.Fail(std::string(key) + " must be a list of texts");
        return false;
    }
    // A list that is given replaces the default rather than adding to it, and an empty list
    // empties it.
    out.clear();
    for (const Json& v : *value) out.push_back(v.get<std::string>());
    return true;
}

bool ReadWhole(const Json& value, std::int64_t& out) {
    // A number written with a fraction or exponent is refused, even 8.0, because the parser stores
    // it as floating point.
    if (!value.is_number_integer()) return false;
    // The parser stores non-negative whole numbers as unsigned 64-bit. Without this test
    // 9223372036854775808, one above the signed maximum, would turn into a negative amount.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return false;
    out = value.get<std::int64_t>();
    return true;
}

template <class Int>
bool ReadInt(const Json& object, const char* key, Int& out, const Where& where) {
    const Json* value = Find(object, key);
    if (!value) return false;
    std::int64_t whole = 0;
    // The range test comes before the cast below, so 3000000000 for an int field is reported
    // instead of wrapping. It gets the same message as a value that is no whole number.
    if (!ReadWhole(*value, whole) || whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max()) {
        where.Fail(std::string(key) + " must be a whole number");
        return false;
    }
    out = static_cast<Int>(whole);
    return true;
}

bool ReadBool(const Json& object, const char* key, bool& out, const Where& where) {
    const Json* value = Find(object, key);
    if (!value) return false;
    if (!value->is_boolean()) {
        where.Fail(std::string(key) + " must be true or false");
        return false;
    }
    out = value->get<bool>();
    return true;
}

bool ReadNumber(const Json& object, const char* key, double& out, const Where& where) {
    const Json* value = Find(object, key);
    if (!value) return false;
    // Whole numbers are accepted as well, so -15 and -15.0 read the same.
    if (!value->is_number()) {
        where.Fail(std::string(key) + " must be a number");
        return false;
    }
    out = value->get<double>();
    return true;
}

// A currency table {"CM": 100, ...}, kept in its order.
bool ReadAmounts(const Json& object, const char* key, std::vector<CurrencyAmount>& out, const Where& where) {
    const Json* value = Find(object, key);
    if (!value) return false;
    if (!value->is_object()) {
        where.Fail(std::string(key) + " must be an object of currency codes and amounts");
        return false;
    }
    // The given table replaces the default as a whole: {"CM": 5} for the starter balances leaves
    // no entry for DM or TC.
    out.clear();
    for (const auto& [code, amount] : value->items()) {
        std::int64_t whole = 0;
        // A bad amount is reported and left out, but the function still returns true, since the
        // table itself had the right form.
        if (!ReadWhole(amount, whole)) {
            where.Fail(std::string(key) + " " + code + " must be a whole number");
            continue;
        }
        out.push_back({code, whole});
    }
    return true;
}

// ---------------------------------------------------------------- the files

bool ReadConfig(const Json& json, BackendConfig& config, bool& starterGiven, Errors& errors) {
    // Returns false only when the file is not an object. A single bad field adds an error and
    // keeps its default, and the cross-checks still run with it.
    const Where where(errors, "config.json");
    if (!json.is_object()) {
        where.Fail("must be a JSON object");
        return false;
    }
    // This list must match the reads below: a key that is read but not listed here is reported as
    // unknown, which fails the load.
    CheckKeys(json,
              {"titleId", "catalogueVersion", "adAppId", "starterTruckItemId", "starterCharacterItemIds",
               "starterBalances", "starterGameTime", "tutorialEnabled", "uniqueItemClasses", "editCurrencyMaxPerCall",
               "editExperienceMaxPerCall", "eventCompletionExperience", "skillPointsOnLevelUp", "stancePrice",
               "stanceRanges", "stanceRequiresProPack", "maxNewsMessages", "sessionLifetimeMinutes",
               "signInCodeLifetimeMinutes", "receiptPublicKeyFile", "receiptPackageName", "signInPublicKeyFile",
               "facebookPublicKeyFile", "hubEnabled", "hubBaseUrl"},
              where);
    ReadString(json, "titleId", config.titleId, where, false);
    ReadString(json, "catalogueVersion", config.catalogueVersion, where, false);
    ReadString(json, "adAppId", config.adAppId, where, false);
    // LoadSeed needs to know whether the file named a truck, because only then does it leave the
    // store's first truck out of it.
    starterGiven = ReadString(json, "starterTruckItemId", config.starterTruckItemId, where, false);
    ReadStrings(json, "starterCharacterItemIds", config.starterCharacterItemIds, where);
    ReadAmounts(json, "starterBalances", config.starterBalances, where);
    // Copied in whatever form it has; this reader does not look inside it.
    if (const Json* time = Find(json, "starterGameTime")) config.starterGameTime = *time;
    ReadBool(json, "tutorialEnabled", config.tutorialEnabled, where);
    ReadStrings(json, "uniqueItemClasses", config.uniqueItemClasses, where);
    ReadAmounts(json, "editCurrencyMaxPerCall", config.editCurrencyMaxPerCall, where);
    ReadInt(json, "editExperienceMaxPerCall", config.editExperienceMaxPerCall, where);
    ReadInt(json, "eventCompletionExperience", config.eventCompletionExperience, where);
    ReadBool(json, "skillPointsOnLevelUp", config.skillPointsOnLevelUp, where);
    ReadAmounts(json, "stancePrice", config.stancePrice, where);
    // The nested object fills four flat fields of the config. Each bound can be left out by itself
    // and then keeps its default.
    if (const Json* ranges = Find(json, "stanceRanges")) {
        const Where rangesWhere = where.In("stanceRanges");
        if (!ranges->is_object()) {
            rangesWhere.Fail("must be an object");
        } else {
            CheckKeys(*ranges, {"heightMin", "heightMax", "camberMin", "camberMax"}, rangesWhere);
            ReadNumber(*ranges, "heightMin", config.stanceHeightMin, rangesWhere);
            ReadNumber(*ranges, "heightMax", config.stanceHeightMax, rangesWhere);
            ReadNumber(*ranges, "camberMin", config.stanceCamberMin, rangesWhere);
            ReadNumber(*ranges, "camberMax", config.stanceCamberMax, rangesWhere);
        }
    }
    ReadBool(json, "stanceRequiresProPack", config.stanceRequiresProPack, where);
    ReadInt(json, "maxNewsMessages", config.maxNewsMessages, where);
    ReadInt(json, "sessionLifetimeMinutes", config.sessionLifetimeMinutes, where);
    ReadInt(json, "signInCodeLifetimeMinutes", config.signInCodeLifetimeMinutes, where);
    ReadString(json, "receiptPublicKeyFile", config.receiptPublicKeyFile, where, false);
    ReadString(json, "receiptPackageName", config.receiptPackageName, where, false);
    ReadString(json, "signInPublicKeyFile", config.signInPublicKeyFile, where, false);
    ReadString(json, "facebookPublicKeyFile", config.facebookPublicKeyFile, where, false);
    ReadBool(json, "hubEnabled", config.hubEnabled, where);
    ReadString(json, "hubBaseUrl", config.hubBaseUrl, where, false);
    return true;
}

bool ReadCatalogue(const Json& json, std::vector<CatalogueItem>& catalogue, Errors& errors) {
    const Where file(errors, "catalog_main.json");
    if (!json.is_array()) {
        file.Fail("must be a list of catalogue items");
        return false;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& entry = json[i];
        // Until its id is known, a record is named by its position counted from 1, so the entry at
        // index 0 is "item 1".
        const std::string fallback = "item " + std::to_string(i + 1);
        if (!entry.is_object()) {
            file.In(fallback).Fail("must be an object");
            continue;
        }
        CatalogueItem item;
        const Where unnamed = file.In(fallback);
        ReadString(entry, "ItemId", item.itemId, unnamed, true);
        // From here on messages carry the id, unless it is missing, of the wrong form or empty, in
        // which case the position stays.
        const Where where = item.itemId.empty() ? unnamed : file.In(item.itemId);
        CheckKeys(entry, {"ItemId", "ItemClass", "DisplayName", "ImageUrl", "CustomData", "Bundle"}, where);
        ReadString(entry, "ItemClass", item.itemClass, where, true);
        ReadString(entry, "DisplayName", item.displayName, where, false);
        ReadString(entry, "ImageUrl", item.imageUrl, where, false);
        if (const Json* custom = Find(entry, "CustomData")) {
            if (custom->is_object() || custom->is_null())
                item.customData = *custom;
            else
                where.Fail("CustomData must be an object or null");
        }
        // A null Bundle counts as no bundle. An empty object does give the item a bundle, one with
        // nothing in it.
        if (const Json* bundle = Find(entry, "Bundle"); bundle && !bundle->is_null()) {
            if (!bundle->is_object()) {
                where.Fail("Bundle must be an object");
            } else {
                const Where bundleWhere = where.In("Bundle");
                CheckKeys(*bundle, {"ItemIds", "Currencies", "DropTableIds"}, bundleWhere);
                CatalogueBundle contents;
                ReadStrings(*bundle, "ItemIds", contents.itemIds, bundleWhere);
                ReadAmounts(*bundle, "Currencies", contents.currencies, bundleWhere);
                ReadStrings(*bundle, "DropTableIds", contents.dropTableIds, bundleWhere);
                item.bundle = std::move(contents);
            }
        }
        // The item is added even if some of its fields failed, so references to its id can still
        // be resolved by the cross-checks.
        catalogue.push_back(std::move(item));
    }
    return true;
}

bool ReadStores(const Json& json, std::vector<Store>& stores, Errors& errors) {
    const Where file(errors, "stores.json");
    if (!json.is_object()) {
        file.Fail("must be an object of store ids and their items");
        return false;
    }
    for (const auto& [storeId, items] : json.items()) {
        const Where storeWhere = file.In(storeId);
        Store store{storeId, {}};
        if (!items.is_array()) {
            storeWhere.Fail("must be a list of store items");
            // The store is kept without items, so a lookup by its id still finds it and the wrong
            // form does not also look like a missing store.
            stores.push_back(std::move(store));
            continue;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Json& entry = items[i];
            // Items are named below their store, since the same item id can stand in several
            // stores.
            const Where unnamed = storeWhere.In("item " + std::to_string(i + 1));
            if (!entry.is_object()) {
                unnamed.Fail("must be an object");
                continue;
            }
            StoreItem item;
            ReadString(entry, "ItemId", item.itemId, unnamed, true);
            const Where where = item.itemId.empty() ? unnamed : storeWhere.In(item.itemId);
            // Prices has to be present. The second lookup below keeps a table of the wrong form,
            // already reported by ReadAmounts, from being called missing as well.
            CheckKeys(entry, {"ItemId", "Prices"}, where);
            // An item that is not for sale says so with an empty table.
            if (!ReadAmounts(entry, "Prices", item.prices, where) && !Find(entry, "Prices")) where.Fail("has no Prices");
            store.items.push_back(std::move(item));
        }
        stores.push_back(std::move(store));
    }
    return true;
}

bool ReadDropTables(const Json& json, std::vector<DropTable>& tables, Errors& errors) {
    const Where file(errors, "drop_tables.json");
    if (!json.is_object()) {
        file.Fail("must be an object of table ids and their tables");
        return false;
    }
    for (const auto& [tableId, body] : json.items()) {
        const Where where = file.In(tableId);
        DropTable table{tableId, {}, {}};
        if (!body.is_object()) {
            where.Fail("must be an object");
            // Kept empty, like a store of the wrong form, so that its id is still known.
            tables.push_back(std::move(table));
            continue;
        }
        CheckKeys(body, {"bigRewardItemId", "entries"}, where);
        // Optional: a table without it keeps an empty id.
        ReadString(body, "bigRewardItemId", table.bigRewardItemId, where, false);
        const Json* entries = Find(body, "entries");
        if (!entries || !entries->is_array()) {
            where.Fail("entries must be a list");
        } else {
            for (std::size_t i = 0; i < entries->size(); ++i) {
                const Json& entry = (*entries)[i];
                const Where entryWhere = where.In("entry " + std::to_string(i + 1));
                if (!entry.is_object()) {
                    entryWhere.Fail("must be an object");
                    continue;
                }
                CheckKeys(entry, {"ItemId", "Weight"}, entryWhere);
                DropEntry drop;
                ReadString(entry, "ItemId", drop.itemId, entryWhere, true);
                // ReadInt returns false for an absent weight and for a wrong one, but reports only
                // the wrong one. Find tells the two apart, so each gets exactly one message.
                if (!ReadInt(entry, "Weight", drop.weight, entryWhere) && !Find(entry, "Weight"))
                    entryWhere.Fail("has no Weight");
                table.entries.push_back(std::move(drop));
            }
        }
        tables.push_back(std::move(table));
    }
    return true;
}

// Writes to two places in the seed, the app id and the placements, which is why it takes the whole
// seed and not one list.
bool ReadPlacements(const Json& json, SeedContent& seed, Errors& errors) {
    const Where file(errors, "ad_placements.json");
    if (!json.is_object()) {
        file.Fail("must be an object with AppId and Placements");
        return false;
    }
    CheckKeys(json, {"AppId", "Placements"}, file);
    ReadString(json, "AppId", seed.adAppId, file, true);
    const Json* placements = Find(json, "Placements");
    if (!placements || !placements->is_array()) {
        file.Fail("Placements must be a list");
        // Without the list there is nothing to cross-check, so the file counts as unread. An empty
        // list is accepted here.
        return false;
    }
    for (std::size_t i = 0; i < placements->size(); ++i) {
        const Json& entry = (*placements)[i];
        const Where unnamed = file.In("placement " + std::to_string(i + 1));
        if (!entry.is_object()) {
            unnamed.Fail("must be an object");
            continue;
        }
        AdPlacement placement;
        ReadString(entry, "PlacementId", placement.placementId, unnamed, true);
        const Where where = placement.placementId.empty() ? unnamed : file.In(placement.placementId);
        CheckKeys(entry, {"PlacementId", "PlacementName", "DailyCap", "Rewards"}, where);
        ReadString(entry, "PlacementName", placement.placementName, where, true);
        // Absent and null both leave the cap unset, which means unlimited. A cap of 0 is a set
        // value and differs from that.
        if (const Json* cap = Find(entry, "DailyCap"); cap && !cap->is_null()) {
            int value = 0;
            // Read into a local first, so a value of the wrong form leaves the cap unset.
            if (ReadInt(entry, "DailyCap", value, where)) placement.dailyCap = value;
        }
        const Json* rewards = Find(entry, "Rewards");
        if (!rewards || !rewards->is_array()) {
            where.Fail("Rewards must be a list");
        } else {
            for (std::size_t r = 0; r < rewards->size(); ++r) {
                const Json& body = (*rewards)[r];
                const Where rewardUnnamed = where.In("reward " + std::to_string(r + 1));
                if (!body.is_object()) {
                    rewardUnnamed.Fail("must be an object");
                    continue;
                }
                AdReward reward;
                ReadString(body, "RewardId", reward.rewardId, rewardUnnamed, true);
                const Where rewardWhere = reward.rewardId.empty() ? rewardUnnamed : where.In(reward.rewardId);
                CheckKeys(body, {"RewardId", "RewardName", "Weight", "Currencies", "Items"}, rewardWhere);
                ReadString(body, "RewardName", reward.rewardName, rewardWhere, true);
                // Unlike the weight in a drop table this one may be left out, and the reward then
                // keeps weight 1.
                ReadInt(body, "Weight", reward.weight, rewardWhere);
                ReadAmounts(body, "Currencies", reward.currencies, rewardWhere);
                ReadStrings(body, "Items", reward.items, rewardWhere);
                placement.rewards.push_back(std::move(reward));
            }
        }
        seed.placements.push_back(std::move(placement));
    }
    return true;
}

// One file per key; the text is served exactly as it is in the file.
void ReadTitleData(const fs::path& folder, SeedContent& seed, Errors& errors) {
    const fs::path titleFolder = folder / "title_data";
    std::error_code ec;
    if (!fs::is_directory(titleFolder, ec)) {
        errors.push_back("title_data: missing");
        return;
    }
    // The error_code forms keep a failing listing from throwing. The loop ends on the error, and
    // the check after it tells that apart from a normal end.
    for (fs::directory_iterator it(titleFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // Names starting with a dot, such as ".gitkeep", are passed over without an error.
        if (name.empty() || name.front() == '.') continue;
        const Where where(errors, "title_data/" + name);
        // Subfolders are reported too, not searched.
        if (!it->is_regular_file(ec) || path.extension() != ".json") {
            where.Fail("not a .json file; every file here is the text of one title-data key");
            continue;
        }
        const auto text = ReadText(path);
        if (!text) {
            where.Fail("cannot be read");
            continue;
        }
        // Only duplicate keys are reported here: whether the text is a JSON object is a check of its own.
        Parse(*text, where, false);
        // The file name without its extension is the key: "EventLevelData.json" is served as
        // "EventLevelData".
        seed.titleData.emplace_back(path.stem().string(), *text);
    }
    if (ec) errors.push_back("title_data: cannot be listed: " + ec.message());
    // Directory order is unspecified, so sorting gives the same order on every machine. It has to
    // come before Reindex, which stores positions in this list.
    std::sort(seed.titleData.begin(), seed.titleData.end());
}

}  // namespace

SeedLoadResult LoadSeed(const fs::path& folder) {
    SeedLoadResult result;
    Errors& errors = result.errors;
    std::error_code ec;
    // The only early return: without the folder each file would be reported as missing.
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder.string() + ": no seed folder there");
        return result;
    }

    SeedContent seed;
    bool starterGiven = false;
    // The cross-checks need every one of these files in its expected form.
    const auto config = ReadJsonFile(folder, "config.json", errors);
    // filesRead covers the five files that the cross-checks refer to. Title data and news are not
    // part of it, so their errors do not hold the cross-checks back.
    bool filesRead = config && ReadConfig(*config, seed.config, starterGiven, errors);
    ReadTitleData(folder, seed, errors);
    if (const auto news = ReadJsonFile(folder, "title_news.json", errors)) {
        if (news->is_array() && std::all_of(news->begin(), news->end(), [](const Json& n) { return n.is_object(); }))
            seed.news = *news;
        else
            errors.push_back("title_news.json: must be a list of news objects");
    }
    const auto catalogue = ReadJsonFile(folder, "catalog_main.json", errors);
    // The reader stands to the left of filesRead on purpose. The other way round, a failure in an
    // earlier file would skip this reader and hide its errors until the next run.
    filesRead = (catalogue && ReadCatalogue(*catalogue, seed.catalogue, errors)) && filesRead;
    const auto stores = ReadJsonFile(folder, "stores.json", errors);
    filesRead = (stores && ReadStores(*stores, seed.stores, errors)) && filesRead;
    const auto tables = ReadJsonFile(folder, "drop_tables.json", errors);
    filesRead = (tables && ReadDropTables(*tables, seed.dropTables, errors)) && filesRead;
    const auto placements = ReadJsonFile(folder, "ad_placements.json", errors);
    filesRead = (placements && ReadPlacements(*placements, seed, errors)) && filesRead;

    // Runs before Reindex, so FindStore searches the list here. If the truck store is missing or
    // empty, the starter id stays as it is for the checks to judge.
    if (!starterGiven)
        if (const Store* trucks = seed.FindStore("store_truck"); trucks && !trucks->items.empty())
            seed.config.starterTruckItemId = trucks->items.front().itemId;

    // Comes after the last change to the lists and before the checks, which look records up by id.
    // The index holds positions, not pointers, so it stays right when the seed is moved into the
    // result.
    seed.Reindex();
    std::vector<std::string> checks;
    if (filesRead) {
        checks = ValidateSeed(seed);
        for (std::string& error : CheckShippedLayout(seed)) checks.push_back(std::move(error));
    } else {
        // Without one of these files every reference into it would be reported too; the cross-checks run once
        // the files read.
        checks = CheckTitleDataTexts(seed);
    }
    for (std::string& error : checks) errors.push_back(std::move(error));
    // One error from any step is enough to withhold the seed, so a caller never gets content that
    // was only partly read.
    if (errors.empty()) result.seed = std::move(seed);
    return result;
}

}  // namespace platform::backend::service
