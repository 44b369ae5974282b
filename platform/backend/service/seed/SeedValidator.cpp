/*
 * Checks a loaded seed for mistakes and returns them as readable lines, an empty list meaning that
 * nothing was found. A Checker first indexes the seed's records by id or name, then runs one check
 * per section; the checks append to a shared error list and carry on, so one run reports many
 * mistakes. Title data is parsed midway, because the checks after it read the parsed objects. The
 * three functions at the end are the entry points: the full check, a parse of the title-data texts
 * alone, and a check that what the game reads at start-up is present and fits together.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/service/seed/EventLevels.h"
#include "platform/backend/service/seed/SeedChecks.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/backend/service/seed/SeedRules.h"

namespace platform::backend::service {

namespace {

using namespace seed_rules;
using Errors = std::vector<std::string>;

// These names only label messages here, telling the reader which seed file to open; no check opens
// a file by them.
constexpr const char* kConfigFile = "config.json";
constexpr const char* kCatalogueFile = "catalog_main.json";
constexpr const char* kStoresFile = "stores.json";
constexpr const char* kDropTablesFile = "drop_tables.json";
constexpr const char* kPlacementsFile = "ad_placements.json";

// The highest VIP level the checks walk; anything above is a typing error, not a level list.
constexpr std::int64_t kMaxVipLevel = 1000;

// The key VipData, for example, gives title_data/VipData.json.
std::string TitleFile(std::string_view key) { return "title_data/" + std::string(key) + ".json"; }

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Ids travel in requests that accept at most 64 printable characters without blanks.
bool IsValidId(std::string_view id) {
    // The length is counted in bytes. A byte outside ASCII fails the next test whether char is
    // signed (negative, so not above the blank) or unsigned (above '~'), so accented letters are
    // refused on each platform.
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c <= '~'; });
}

// Shared by price lists and currency lists, which differ only in the codes they accept:
// codeAllowed decides and allowedText names the same set in the message, so the two must be
// changed together. One amount can raise up to three errors, and an empty list raises none; a
// caller that needs an amount has to test for that itself.
void CheckAmounts(const std::vector<CurrencyAmount>& amounts, bool (*codeAllowed)(std::string_view),
                  const char* allowedText, const std::string& where, const std::string& what, Errors& errors) {
    // Codes are compared exactly, so CM 5 followed by CM 7 is reported once as a repeat, even
    // though the amounts differ.
    std::set<std::string> seen;
    for (const CurrencyAmount& amount : amounts) {
        if (!codeAllowed(amount.code))
            errors.push_back(where + ": " + what + " code " + Quote(amount.code) + " is not " + allowedText);
        if (!seen.insert(amount.code).second)
            errors.push_back(where + ": " + what + " lists " + Quote(amount.code) + " twice");
        // Both ends are allowed: 0 and 2147483647 pass, while -1 and 2147483648 fail because the
        // client could not hold them or would read a negative balance.
        if (amount.amount < 0 || amount.amount > kMaxAmount)
            errors.push_back(where + ": " + what + " " + amount.code + " " + std::to_string(amount.amount) +
                             " is outside 0 to " + std::to_string(kMaxAmount));
    }
}

// For amounts in the game's own currencies. RM is refused here, as real money can only be a store
// price.
void CheckGameAmounts(const std::vector<CurrencyAmount>& amounts, const std::string& where, const std::string& what,
                      Errors& errors) {
    CheckAmounts(amounts, IsGameCurrency, "CM, DM or TC", where, what, errors);
}

// Holds a reference to the seed and pointers into its lists, so the seed must outlive the checker
// and must not change meanwhile. One checker serves one Run, which moves the error list out.
class Checker {
public:
    // emplace keeps the first record when an id occurs twice, so lookups resolve to the first one;
    // the section checks walk the seed's own lists and report the repeat. Placements are indexed
    // by name rather than id, because a lucky wheel refers to its placement by name.
    explicit Checker(const SeedContent& seed) : seed_(seed) {
        for (const CatalogueItem& item : seed.catalogue) items_.emplace(item.itemId, &item);
        for (const DropTable& table : seed.dropTables) tables_.emplace(table.tableId, &table);
        for (const Store& store : seed.stores) stores_.emplace(store.storeId, &store);
        for (const AdPlacement& placement : seed.placements) placementsByName_.emplace(placement.placementName, &placement);
    }

    Errors Run() {
        // The checks up to the title data read only the seed and the indexes, so their order just
        // sets the order of the messages. A check that calls Title must stay below ParseTitleData,
        // or it would find nothing and pass silently.
        CheckCatalogue();
        CheckBundleGraph();
        CheckStores();
        CheckDropTables();
        CheckConfig();
        CheckPlacements();
        ParseTitleData(errors_);
        CheckVip();
        CheckDailyLogin();
        CheckLuckyWheels();
        CheckEventLevels();
        // Returning a member would copy it; the move hands the list over and leaves this checker
        // spent.
        return std::move(errors_);
    }

    // Parses every title-data text; a text that is no JSON object is an error.
    void ParseTitleData(Errors& errors) {
        for (const auto& [key, text] : seed_.titleData) {
            // With exceptions switched off, the parser returns a discarded value for bad text
            // instead of throwing, so one broken file does not hide the errors of the others.
            Json parsed = Json::parse(text, nullptr, false);
            if (parsed.is_discarded())
                errors.push_back(TitleFile(key) + ": not valid JSON");
            else if (!parsed.is_object())
                errors.push_back(TitleFile(key) + ": must be a JSON object");
            else
                titles_.emplace(key, std::move(parsed));
        }
    }

private:
    // Null means that the catalogue has no such id. The maps are keyed by std::string without a
    // transparent comparison, so the view has to be copied for the lookup.
    const CatalogueItem* Item(std::string_view id) const {
        const auto it = items_.find(std::string(id));
        return it == items_.end() ? nullptr : it->second;
    }

    // Null when the seed lacks the key or its text did not parse to an object. Callers return
    // quietly then: a bad text has been reported already, and a missing key is a matter for
    // CheckShippedLayout. A pointer that is returned always refers to a JSON object.
    const Json* Title(std::string_view key) const {
        const auto it = titles_.find(std::string(key));
        return it == titles_.end() ? nullptr : &it->second;
    }

    void Fail(const std::string& where, const std::string& message) { errors_.push_back(where + ": " + message); }

    // A named item must exist and, when a class is given, be of that class.
    void CheckReference(const std::string& where, const std::string& what, const std::string& id,
                        std::string_view itemClass = {}) {
        // An empty id is looked up like any other and normally reported as unknown, so callers
        // with an optional id test for empty first. Without a class, the item only has to exist.
        const CatalogueItem* item = Item(id);
        if (!item)
            Fail(where, what + " " + Quote(id) + " is not in the catalogue");
        else if (!itemClass.empty() && item->itemClass != itemClass)
            Fail(where, what + " " + Quote(id) + " is a " + item->itemClass + ", not a " + std::string(itemClass));
    }

    // ------------------------------------------------------------------ catalogue

    void CheckCatalogue() {
        std::set<std::string> seen;
        // The walk goes over the list and not over items_, since the index has dropped repeated
        // ids and would hide them.
        for (std::size_t i = 0; i < seed_.catalogue.size(); ++i) {
            const CatalogueItem& item = seed_.catalogue[i];
            // An item without an id is named by its place counted from 1, so the first one appears
            // as "item 1".
            const std::string where =
                std::string(kCatalogueFile) + ": " + (item.itemId.empty() ? "item " + std::to_string(i + 1) : item.itemId);
            if (!IsValidId(item.itemId)) Fail(where, "ItemId must be 1 to 64 printable characters without blanks");
            if (!seen.insert(item.itemId).second) Fail(where, "listed twice");
            if (item.itemClass.empty()) Fail(where, "has no ItemClass");
            // Null stands for no custom data and is fine. A wrong kind is reported but the item is
            // still checked further, which is why later steps test is_object again before they
            // look inside.
            if (!item.customData.is_null() && !item.customData.is_object()) Fail(where, "CustomData must be an object");

            if (item.bundle) {
                // Only existence is tested here; what the contents lead to in turn is followed by
                // CheckBundleGraph.
                for (const std::string& content : item.bundle->itemIds) {
                    if (!Item(content)) Fail(where, "bundles " + Quote(content) + ", which is not in the catalogue");
                }
                CheckGameAmounts(item.bundle->currencies, where, "bundled currency", errors_);
                for (const std::string& tableId : item.bundle->dropTableIds)
                    if (!tables_.count(tableId))
                        Fail(where, "names drop table " + Quote(tableId) + ", which does not exist");
            }
            // The amount check above accepts an empty list, so a currency item that gives nothing
            // has to be caught separately.
            if (IsCurrencyClass(item.itemClass) && (!item.bundle || item.bundle->currencies.empty()))
                Fail(where, "a " + item.itemClass + " item must bundle the amount it gives");
            if (item.itemClass == "LuckyWheelSpin" && item.customData.is_object() &&
                item.customData.contains("UsageCount")) {
                // The kind is tested first because reading a text as a number would throw. 3.0 is
                // refused too, since JSON parsing makes it a floating-point value and not a whole
                // number.
                const Json& uses = item.customData["UsageCount"];
                if (!uses.is_number_integer() || uses.get<std::int64_t>() < 1 || uses.get<std::int64_t>() > kMaxAmount)
                    Fail(where, "UsageCount must be a whole number of at least 1");
            }
            if (item.itemClass == "Truck") CheckTruck(item, where);
        }
    }

    void CheckTruck(const CatalogueItem& truck, const std::string& where) {
        // A truck without any custom data gets two errors here, for paint and for front rims; the
        // five optional slots stay quiet.
        for (const FactorySlot& slot : kFactorySlots) {
            const std::string key(slot.key);
            // The contains test is needed: on a const JSON object, operator[] must not be called
            // with a key that is absent.
            const Json* value =
                truck.customData.is_object() && truck.customData.contains(key) ? &truck.customData[key] : nullptr;
            if (value && !value->is_string()) {
                Fail(where, key + " must be a text");
                continue;
            }
            const std::string id = value ? value->get<std::string>() : std::string();
            // A missing key and an empty text mean the same, an unfilled slot, and matter only
            // where the slot is required.
            if (id.empty()) {
                if (slot.required) Fail(where, "has no " + key + "; every truck needs its factory part there");
                continue;
            }
            // This proves that the part exists and has the slot's class. Whether the slot's store
            // sells it is tested in CheckShippedLayout.
            CheckReference(where, "factory part (" + key + ")", id, slot.itemClass);
        }
    }

    // Granting an item grants its bundled items and a draw from each of its drop tables, so both are edges.
    void CheckBundleGraph() {
        // Nodes are positions in the catalogue list, so a repeated item keeps a node of its own,
        // while edges lead to the first item with the id.
        const std::size_t n = seed_.catalogue.size();
        std::map<std::string, std::size_t> position;
        for (std::size_t i = 0; i < n; ++i) position.emplace(seed_.catalogue[i].itemId, i);
        std::vector<std::vector<std::size_t>> children(n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& bundle = seed_.catalogue[i].bundle;
            if (!bundle) continue;
            // Unknown ids add no edge; CheckCatalogue and CheckDropTables report them. An id
            // listed twice gives two equal edges, which change neither the cycles nor the depth.
            auto add = [&](const std::string& id) {
                if (const auto it = position.find(id); it != position.end()) children[i].push_back(it->second);
            };
            for (const std::string& id : bundle->itemIds) add(id);
            // The edge skips the table and goes straight to its entries, so a bundle that draws
            // from a table nests one level, not two. Every entry counts, as any of them may be
            // drawn.
            for (const std::string& tableId : bundle->dropTableIds)
                if (const auto t = tables_.find(tableId); t != tables_.end())
                    for (const DropEntry& entry : t->second->entries) add(entry.itemId);
        }

        // New is unvisited, Open lies on the path being walked, and Done has its final depth.
        // Meeting an Open node again is what proves a cycle.
        enum class Mark { New, Open, Done };
        std::vector<Mark> mark(n, Mark::New);
        std::vector<int> depth(n, 0);
        // A set, because the same loop can be met more than once, for example through two equal
        // edges; it is then reported once.
        std::set<std::vector<std::string>> cycles;
        for (std::size_t root = 0; root < n; ++root) {
            if (mark[root] != Mark::New) continue;
            // An explicit stack replaces recursion, so a long chain of bundles cannot exhaust the
            // call stack. Each element holds a node and the index of its next child to visit.
            std::vector<std::pair<std::size_t, std::size_t>> stack{{root, 0}};
            mark[root] = Mark::Open;
            while (!stack.empty()) {
                // These are references into the stack, and the emplace_back below may move its
                // elements. The index is therefore advanced before the push, and the loop
                // continues without touching either name afterwards.
                auto& [node, next] = stack.back();
                if (next < children[node].size()) {
                    const std::size_t child = children[node][next++];
                    if (mark[child] == Mark::New) {
                        mark[child] = Mark::Open;
                        stack.emplace_back(child, 0);
                    } else if (mark[child] == Mark::Open) {
                        // The loop is the part of the path from the child's own place to the top.
                        // With A, B, C on the stack and an edge from C to B, it is B, C; an item
                        // that bundles itself gives a loop of one.
                        std::vector<std::string> cycle;
                        auto at = std::find_if(stack.begin(), stack.end(), [&](const auto& e) { return e.first == child; });
                        for (; at != stack.end(); ++at) cycle.push_back(seed_.catalogue[at->first].itemId);
                        // Rotating the smallest id to the front gives a loop one spelling wherever
                        // the walk entered it: B, C, A and C, A, B both become A, B, C, so the set
                        // can recognise them as equal.
                        std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
                        cycles.insert(std::move(cycle));
                    }
                    continue;
                }
                // A leaf has depth 0 and a parent one more than its deepest finished child.
                // Children that are still Open are left out, as they belong to a cycle and have no
                // depth yet; if no child is finished, -1 + 1 gives 0.
                int deepest = -1;
                for (const std::size_t child : children[node])
                    if (mark[child] == Mark::Done) deepest = std::max(deepest, depth[child]);
                depth[node] = children[node].empty() ? 0 : deepest + 1;
                mark[node] = Mark::Done;
                stack.pop_back();
            }
        }
        // The first id is repeated at the end to close the loop, so A and B read "A -> B -> A".
        for (const auto& cycle : cycles) {
            std::string path;
            for (const std::string& id : cycle) path += id + " -> ";
            Fail(std::string(kCatalogueFile) + ": " + cycle.front(), "bundle cycle " + path + cycle.front());
        }
        // In a chain A, B, C, D, E the depths are 4, 3, 2, 1, 0, so only A is reported. An item
        // above A would have depth 5 and be reported as well.
        for (std::size_t i = 0; i < n; ++i)
            if (depth[i] > 3)
                Fail(std::string(kCatalogueFile) + ": " + seed_.catalogue[i].itemId,
                     "bundles nest " + std::to_string(depth[i]) + " levels deep; at most three are allowed");
    }

    // ------------------------------------------------------------------ stores

    void CheckStores() {
        std::set<std::string> seen;
        for (const Store& store : seed_.stores) {
            const std::string storeWhere = std::string(kStoresFile) + ": " + store.storeId;
            if (store.storeId.empty()) Fail(kStoresFile, "a store has an empty id");
            if (!seen.insert(store.storeId).second) Fail(storeWhere, "listed twice");
            // Null for a store the rules do not know. Such a store is allowed, and its items are
            // then checked without a class test.
            const StoreRule* rule = FindStoreRule(store.storeId);
            // Starts afresh for each store, so an item may be sold in several stores but only once
            // in each.
            std::set<std::string> inStore;
            for (const StoreItem& entry : store.items) {
                const std::string where = storeWhere + ": " + entry.itemId;
                if (!inStore.insert(entry.itemId).second) Fail(where, "listed twice in the store");
                // An unknown item does not end the checks for this entry: its prices are still
                // examined, so the class tests have to guard against null.
                const CatalogueItem* item = Item(entry.itemId);
                if (!item) {
                    Fail(where, "not in the catalogue");
                } else if (rule && item->itemClass != rule->itemClass) {
                    Fail(where, "is a " + item->itemClass + "; " + store.storeId + " sells " +
                                    std::string(rule->itemClass));
                }
                CheckAmounts(entry.prices, IsPriceCode, "CM, DM, TC or RM", where, "price", errors_);
                // An entry may carry an RM price beside game prices; a single RM price is enough
                // to require a class that can be bought with real money.
                const bool realMoney = std::any_of(entry.prices.begin(), entry.prices.end(),
                                                   [](const CurrencyAmount& p) { return p.code == "RM"; });
                if (realMoney && item && !TakesRealMoney(item->itemClass))
                    Fail(where, "priced in RM, but the platform store registers no " + item->itemClass + " products");
            }
        }
    }

    // ------------------------------------------------------------------ drop tables

    void CheckDropTables() {
        std::set<std::string> seen;
        for (const DropTable& table : seed_.dropTables) {
            const std::string where = std::string(kDropTablesFile) + ": " + table.tableId;
            if (table.tableId.empty()) Fail(kDropTablesFile, "a drop table has an empty id");
            if (!seen.insert(table.tableId).second) Fail(where, "listed twice");
            if (table.entries.empty()) Fail(where, "has no entries");
            for (const DropEntry& entry : table.entries) {
                // Entries may be of any class, so only their existence is tested.
                CheckReference(where, "entry", entry.itemId);
                // A weight of 0 is refused as well: an entry that is listed has to be able to come
                // up.
                if (entry.weight < 1)
                    Fail(where, "entry " + Quote(entry.itemId) + " has weight " + std::to_string(entry.weight) +
                                    "; weights start at 1");
            }
            // Empty means that the table has no big reward. A named one must be in the catalogue,
            // but it is not compared with the table's entries.
            if (!table.bigRewardItemId.empty()) CheckReference(where, "big reward", table.bigRewardItemId);
        }
    }

    // ------------------------------------------------------------------ configuration

    void CheckConfig() {
        const BackendConfig& config = seed_.config;
        const std::string where = kConfigFile;
        if (config.titleId.empty()) Fail(where, "titleId is empty");
        if (config.catalogueVersion.empty()) Fail(where, "catalogueVersion is empty");
        if (config.starterTruckItemId.empty())
            Fail(where, "names no starter truck");
        else
            CheckReference(where, "starter truck", config.starterTruckItemId, "Truck");
        // The list must hold at least one id, and each id must be a Character; a second unknown id
        // is reported besides the first.
        if (config.starterCharacterItemIds.empty()) Fail(where, "names no starter character");
        for (const std::string& id : config.starterCharacterItemIds)
            CheckReference(where, "starter character", id, "Character");
        CheckGameAmounts(config.starterBalances, where, "starterBalances", errors_);
        CheckGameAmounts(config.editCurrencyMaxPerCall, where, "editCurrencyMaxPerCall", errors_);
        CheckGameAmounts(config.stancePrice, where, "stancePrice", errors_);
        if (!config.starterGameTime.is_object()) Fail(where, "starterGameTime must be an object");
        for (const std::string& itemClass : config.uniqueItemClasses)
            if (itemClass.empty()) Fail(where, "uniqueItemClasses holds an empty class");
        if (config.editExperienceMaxPerCall < 0) Fail(where, "editExperienceMaxPerCall is negative");
        if (config.eventCompletionExperience < 0) Fail(where, "eventCompletionExperience is negative");
        // Equal limits pass. Written as a negated comparison, the test also fails when a limit is
        // NaN, which a plain "minimum > maximum" would let through.
        if (!(config.stanceHeightMin <= config.stanceHeightMax)) Fail(where, "stance height minimum exceeds its maximum");
        if (!(config.stanceCamberMin <= config.stanceCamberMax)) Fail(where, "stance camber minimum exceeds its maximum");
        if (config.maxNewsMessages < 1) Fail(where, "maxNewsMessages must be at least 1");
        if (config.sessionLifetimeMinutes < 1) Fail(where, "sessionLifetimeMinutes must be at least 1");
        if (config.signInCodeLifetimeMinutes < 1) Fail(where, "signInCodeLifetimeMinutes must be at least 1");
        if (config.receiptPackageName.empty()) Fail(where, "receiptPackageName is empty; no receipt could match it");
        if (config.hubEnabled && config.hubBaseUrl.empty()) Fail(where, "hubEnabled needs a hubBaseUrl");
        // The id is kept in two files that must agree. If both are empty they agree here, and
        // CheckPlacements reports the empty one.
        if (config.adAppId != seed_.adAppId)
            Fail(where, "adAppId " + Quote(config.adAppId) + " differs from the AppId " + Quote(seed_.adAppId) + " of " +
                            kPlacementsFile);
    }

    // ------------------------------------------------------------------ ad placements

    void CheckPlacements() {
        if (seed_.adAppId.empty()) Fail(kPlacementsFile, "AppId is empty");
        // Ids and names are checked apart: the id tells placements apart, while the name is what a
        // lucky wheel looks up.
        std::set<std::string> ids, names;
        for (const AdPlacement& placement : seed_.placements) {
            const std::string where = std::string(kPlacementsFile) + ": " + placement.placementId;
            if (!IsValidId(placement.placementId)) Fail(where, "PlacementId must be 1 to 64 printable characters");
            if (!ids.insert(placement.placementId).second) Fail(where, "listed twice");
            if (placement.placementName.empty()) Fail(where, "has no PlacementName");
            // The client keeps one placement per name.
            if (!names.insert(placement.placementName).second)
                Fail(where, "PlacementName " + Quote(placement.placementName) + " is used twice");
            if (placement.rewards.empty()) Fail(where, "has no rewards");
            // The cap is optional; when it is set, 0 is accepted and only negative numbers are
            // refused.
            if (placement.dailyCap && *placement.dailyCap < 0) Fail(where, "DailyCap is negative");
            // Reward ids need to be unique only within their placement, so two placements may both
            // use the same one.
            std::set<std::string> rewardIds;
            for (const AdReward& reward : placement.rewards) {
                const std::string rewardWhere = where + ": " + reward.rewardId;
                if (!IsValidId(reward.rewardId)) Fail(rewardWhere, "RewardId must be 1 to 64 printable characters");
                if (!rewardIds.insert(reward.rewardId).second) Fail(rewardWhere, "listed twice");
                if (reward.rewardName.empty()) Fail(rewardWhere, "has no RewardName");
                if (reward.weight < 1)
                    Fail(rewardWhere, "has weight " + std::to_string(reward.weight) + "; weights start at 1");
                CheckGameAmounts(reward.currencies, rewardWhere, "currency", errors_);
                for (const std::string& id : reward.items) CheckReference(rewardWhere, "item", id);
            }
        }
    }

    // ------------------------------------------------------------------ title data, by the game's field names

    // A member of an object that must have the given kind when present; null when absent or mistyped.
    const Json* Member(const Json& object, const char* key, bool (Json::*is)() const noexcept, const char* kind,
                       const std::string& where) {
        // Absent is no error, because the caller decides whether the field is needed. A field that
        // is present as JSON null counts as mistyped and is reported.
        if (!object.is_object() || !object.contains(key)) return nullptr;
        const Json& value = object[key];
        // The kind test is passed as a pointer to a Json member function, so one routine serves
        // lists, whole numbers and texts. The returned pointer refers into the object, and callers
        // can read it as that kind without a further test.
        if (!(value.*is)()) {
            Fail(where, std::string(key) + " must be " + kind);
            return nullptr;
        }
        return &value;
    }
    const Json* List(const Json& object, const char* key, const std::string& where) {
        return Member(object, key, &Json::is_array, "a list", where);
    }
    const Json* Whole(const Json& object, const char* key, const std::string& where) {
        // Accepts signed and unsigned whole numbers; 5.0 is refused because it is stored as
        // floating point.
        return Member(object, key, &Json::is_number_integer, "a whole number", where);
    }
    const Json* Text(const Json& object, const char* key, const std::string& where) {
        return Member(object, key, &Json::is_string, "a text", where);
    }

    void CheckVip() {
        const Json* vip = Title("VipData");
        if (!vip) return;
        const std::string where = TitleFile("VipData");
        // Read before the list so that a mistyped MaxLevel is reported even when the list is
        // missing; it is used only at the end.
        const Json* maxLevel = Whole(*vip, "MaxLevel", where);
        std::set<std::int64_t> levels;
        if (const Json* rules = List(*vip, "vipRuleDataList", where)) {
            for (const Json& rule : *rules) {
                if (!rule.is_object()) {
                    Fail(where, "every vipRuleDataList entry must be an object");
                    continue;
                }
                // A rule without a usable Level counts as level 0, both in the message label and
                // in the set of levels found.
                const Json* level = Whole(rule, "Level", where);
                const std::string ruleWhere = where + ": level " + (level ? level->dump() : std::string("0"));
                levels.insert(level ? level->get<std::int64_t>() : 0);
                if (const Json* prizes = List(rule, "prizeList", ruleWhere))
                    for (const Json& prize : *prizes) {
                        if (!prize.is_object()) continue;
                        const Json* id = Text(prize, "ItemId", ruleWhere);
                        // A prize without an item id names nothing to look up, so it is skipped; a
                        // mistyped id has been reported by Text.
                        if (!id || id->get_ref<const std::string&>().empty()) continue;
                        // Character is the type's zero value; food prizes name no catalogue item.
                        const Json type = prize.contains("VIPPrizeType") ? prize["VIPPrizeType"] : Json(0);
                        if (EnumIs(type, "Character", 0))
                            CheckReference(ruleWhere, "prize", id->get<std::string>(), "Character");
                        else if (EnumIs(type, "Truck", 1))
                            CheckReference(ruleWhere, "prize", id->get<std::string>(), "Truck");
                    }
            }
        }
        if (!maxLevel) return;
        const std::int64_t top = maxLevel->get<std::int64_t>();
        // The limit comes before the loop, which would otherwise report a line for each missing
        // level of a mistyped number such as 1000000000.
        if (top < 0 || top > kMaxVipLevel) {
            Fail(where, "MaxLevel " + std::to_string(top) + " is outside 0 to " + std::to_string(kMaxVipLevel));
            return;
        }
        // With MaxLevel 3 and rules for 0, 1 and 3, this reports level 2. Level 0 is not demanded,
        // and rules above the top are not reported.
        for (std::int64_t level = 1; level <= top; ++level)
            if (!levels.count(level)) Fail(where, "level " + std::to_string(level) + " has no rule");
    }

    void CheckDailyLogin() {
        const Json* title = Title("DailyLogin");
        if (!title) return;
        const std::string where = TitleFile("DailyLogin");
        // Null when absent or mistyped, in which case the search for the active campaign is
        // skipped altogether.
        const Json* active = Text(*title, "activeDailyLoginId", where);
        bool activeFound = false;
        if (const Json* campaigns = List(*title, "dailyLoginList", where)) {
            for (const Json& campaign : *campaigns) {
                if (!campaign.is_object()) {
                    Fail(where, "every dailyLoginList entry must be an object");
                    continue;
                }
                const Json* id = Text(campaign, "dailyLoginId", where);
                const std::string campaignId = id ? id->get<std::string>() : std::string();
                if (active && campaignId == active->get_ref<const std::string&>()) activeFound = true;
                const std::string campaignWhere = where + ": " + campaignId;
                const Json* days = List(campaign, "dailyLoginDataList", campaignWhere);
                if (!days) continue;
                for (std::size_t i = 0; i < days->size(); ++i) CheckDay((*days)[i], i, campaignWhere);
            }
        }
        // An empty active id means that no campaign is named, so nothing has to match. dump()
        // writes the id with its quotation marks.
        if (active && !active->get_ref<const std::string&>().empty() && !activeFound)
            Fail(where, "the active campaign " + active->dump() + " is not in dailyLoginList");
    }

    void CheckDay(const Json& day, std::size_t index, const std::string& campaignWhere) {
        // DayCount is read before the day has a label, so its own type error carries the
        // campaign's label. The messages after it use DayCount or, without one, the position
        // counted from 1.
        const Json* count = day.is_object() ? Whole(day, "DayCount", campaignWhere) : nullptr;
        const std::string where = campaignWhere + ": day " + std::to_string(count ? count->get<std::int64_t>()
                                                                                  : static_cast<std::int64_t>(index + 1));
        if (!day.is_object()) {
            Fail(where, "must be an object");
            return;
        }
        // Two things make a day worth something: a currency amount above zero or a prize found in
        // the catalogue. A day with only amounts of 0 and unknown item ids is reported as having
        // no prizes.
        bool hasPrize = false;
        if (const Json* currencies = List(day, "prizeCurrencyList", where))
            for (const Json& currency : *currencies)
                if (currency.is_object() && currency.contains("Amount") && currency["Amount"].is_number() &&
                    currency["Amount"].get<double>() > 0)
                    hasPrize = true;
        if (const Json* prizes = List(day, "prizeList", where))
            for (const Json& prize : *prizes) {
                if (!prize.is_object()) continue;
                // Apart from trucks, an unknown item id raises no error of its own; it merely
                // fails to count as a prize.
                const Json* id = Text(prize, "ItemId", where);
                if (!id || id->get_ref<const std::string&>().empty()) continue;
                // A truck day without its truck loses the prize; other prizes are granted only when they name a
                // catalogue item.
                if (prize.contains("DailyLoginPrizeType") && EnumIs(prize["DailyLoginPrizeType"], "Truck", 5))
                    CheckReference(where, "truck prize", id->get<std::string>(), "Truck");
                if (Item(id->get<std::string>())) hasPrize = true;
            }
        if (!hasPrize) Fail(where, "has no prizes");
    }

    // The wheel a ticket spin uses: the drop table of the first lucky-wheel store entry.
    const DropTable* WheelTable() const {
        // Entries whose item bundles no drop table are passed over, so a later entry can still
        // supply one. Once an entry names a table the search ends, and null is returned if that
        // table does not exist.
        if (const auto store = stores_.find("store_lucky"); store != stores_.end())
            for (const StoreItem& entry : store->second->items)
                if (const CatalogueItem* item = Item(entry.itemId); item && item->bundle && !item->bundle->dropTableIds.empty()) {
                    const auto table = tables_.find(item->bundle->dropTableIds.front());
                    return table == tables_.end() ? nullptr : table->second;
                }
        // Without a store entry to go by, a seed with exactly one drop table leaves no doubt. With
        // none or several the choice would be a guess, so the answer is null.
        return seed_.dropTables.size() == 1 ? &seed_.dropTables.front() : nullptr;
    }

    void CheckLuckyWheels() {
        const Json* title = Title("LuckyWheelReward");
        if (!title) return;
        const std::string where = TitleFile("LuckyWheelReward");
        const Json* wheels = List(*title, "LuckyWheelRewardList", where);
        if (!wheels) return;
        // All wheels share this one table. It may be null, which is reported for each wheel below,
        // while the checks that need no table still run.
        const DropTable* table = WheelTable();
        // Gathers the slices of all wheels for the last check: an entry of the table is accepted
        // when at least one wheel shows it.
        std::set<std::string> allSlices;
        for (const Json& wheel : *wheels) {
            if (!wheel.is_object()) {
                Fail(where, "every LuckyWheelRewardList entry must be an object");
                continue;
            }
            const Json* placementName = Text(wheel, "PlacementName", where);
            const std::string name = placementName ? placementName->get<std::string>() : std::string();
            const std::string wheelWhere = where + ": " + name;
            std::vector<std::string> slices;
            if (const Json* list = List(wheel, "RewardItemList", wheelWhere))
                for (const Json& slice : *list) {
                    // A slice that is no text is reported and left out, so the comparisons below
                    // see only ids.
                    if (slice.is_string())
                        slices.push_back(slice.get<std::string>());
                    else
                        Fail(wheelWhere, "RewardItemList must hold texts");
                }
            allSlices.insert(slices.begin(), slices.end());
            auto isSlice = [&](const std::string& id) { return std::find(slices.begin(), slices.end(), id) != slices.end(); };

            if (!table) {
                Fail(wheelWhere, "no drop table serves the wheel (the first store_lucky item names none)");
            } else {
                // The test runs in both directions: here each slice must be an entry of the table,
                // and after the loop each entry must be on some slice.
                for (const std::string& slice : slices) {
                    const bool entry = std::any_of(table->entries.begin(), table->entries.end(),
                                                   [&](const DropEntry& e) { return e.itemId == slice; });
                    if (!entry) Fail(wheelWhere, "slice " + Quote(slice) + " is no entry of drop table " + table->tableId);
                }
            }
            // The field holds the reward's plain id, while the slice carries the bundle's: a big
            // reward "X" needs the slice "X_bundle" on this same wheel.
            if (const Json* big = Text(wheel, "BigRewardItemId", wheelWhere);
                big && !big->get_ref<const std::string&>().empty() && !isSlice(big->get<std::string>() + "_bundle"))
                Fail(wheelWhere, "the big reward " + big->dump() + " has no slice " +
                                     Quote(big->get<std::string>() + "_bundle"));

            // An ad spin turns the wheel to the reward's name.
            const auto placement = placementsByName_.find(name);
            // Without a placement there are no ad rewards to compare, and that comparison is the
            // last step for this wheel.
            if (placement == placementsByName_.end()) {
                Fail(wheelWhere, "no ad placement is named " + Quote(name));
                continue;
            }
            // The reward's name is compared, not its id, and only with this wheel's own slices.
            for (const AdReward& reward : placement->second->rewards)
                if (!isSlice(reward.rewardName))
                    Fail(std::string(kPlacementsFile) + ": " + placement->second->placementId + ": " + reward.rewardId,
                         "reward name " + Quote(reward.rewardName) + " is no slice of the wheel");
        }
        // A draw must land on a slice, or the wheel stops on none.
        if (table && !wheels->empty())
            for (const DropEntry& entry : table->entries)
                if (!allSlices.count(entry.itemId))
                    Fail(std::string(kDropTablesFile) + ": " + table->tableId,
                         "entry " + Quote(entry.itemId) + " is on no slice of the lucky wheel");
    }

    void CheckEventLevels() {
        const Json* title = Title("EventLevelData");
        if (!title) return;
        const std::string where = TitleFile("EventLevelData");
        std::set<std::string> names;
        if (const Json* rows = List(*title, "eventLevelDBList", where))
            for (const Json& row : *rows) {
                if (!row.is_object()) {
                    Fail(where, "every eventLevelDBList entry must be an object");
                    continue;
                }
                const Json* name = Text(row, "Name", where);
                // A row without a name cannot be matched to a slot, so it is skipped; it is
                // reported only if its Name has the wrong type.
                if (!name) continue;
                const std::string rowWhere = where + ": " + name->get<std::string>();
                if (!names.insert(name->get<std::string>()).second) Fail(rowWhere, "listed twice");
                // The field is optional. The message gives the range because the value must fit
                // the client's 32-bit field.
                if (const Json* cash = Whole(row, "CashValue", rowWhere);
                    cash && (cash->get<std::int64_t>() < 0 || cash->get<std::int64_t>() > kMaxAmount))
                    Fail(rowWhere, "CashValue is outside 0 to " + std::to_string(kMaxAmount));
            }
        std::vector<std::string> missing;
        // Counts each name that should exist, whether found or not, by advancing with the
        // innermost loop. With three levels, a kind of two slots would add 6.
        std::size_t expected = 0;
        for (const StreetEventKind& kind : kStreetEventKinds)
            for (int slot = 0; slot < kind.slots; ++slot)
                for (int level = 0; level < kStreetEventLevels; ++level, ++expected) {
                    // The names come from the shared EventLevelName, so this check asks for
                    // exactly what that function builds. Rows with other names are not reported.
                    std::string name = EventLevelName(kind.prefix, slot, level);
                    if (!names.count(name)) missing.push_back(std::move(name));
                }
        // When nothing matches, one message with the remedy replaces a line for each name. This is
        // also the outcome when eventLevelDBList is absent.
        if (missing.size() == expected) {
            Fail(where, "has no row for any street-event slot; write them with backendseedcheck --write-event-levels");
            return;
        }
        for (const std::string& name : missing) Fail(where, "no row " + Quote(name) + " for that slot and level");
    }

    const SeedContent& seed_;
    // The four indexes hold pointers into the seed's lists and own nothing.
    std::map<std::string, const CatalogueItem*> items_;
    std::map<std::string, const DropTable*> tables_;
    std::map<std::string, const Store*> stores_;
    std::map<std::string, const AdPlacement*> placementsByName_;
    // Owns the parsed objects, and Title returns pointers into it. Map nodes stay in place when
    // others are added, so those pointers remain valid for the whole run.
    std::map<std::string, Json> titles_;
    Errors errors_;
};

}  // namespace

std::vector<std::string> ValidateSeed(const SeedContent& seed) { return Checker(seed).Run(); }

// Parses into a list of its own and runs no other check, so it tells whether the texts are JSON
// objects and nothing about what they hold.
std::vector<std::string> CheckTitleDataTexts(const SeedContent& seed) {
    Errors errors;
    Checker(seed).ParseTitleData(errors);
    return errors;
}

// Asks for what ValidateSeed lets pass: a seed without some store or title-data key can be
// consistent in itself and still not start the game. It works on the seed directly, without a
// Checker.
std::vector<std::string> CheckShippedLayout(const SeedContent& seed) {
    Errors errors;
    // Only presence is tested; an empty store passes here, and stores or keys beyond the lists are
    // not reported.
    for (const StoreRule& rule : kStores)
        if (!seed.FindStore(rule.storeId))
            errors.push_back(std::string(kStoresFile) + ": " + std::string(rule.storeId) +
                             ": missing; the game reads this store at start-up");
    for (std::string_view key : kTitleDataKeys)
        if (!seed.FindTitleData(key)) errors.push_back(TitleFile(key) + ": missing; the game reads this key");

    // The start-up truck list offers the first European truck of the truck store for free, so that truck must
    // be the one the service grants, and priced in cash.
    if (const Store* trucks = seed.FindStore("store_truck")) {
        // Stays null if no truck qualifies. The order of the entries in the store decides, so
        // moving a European truck to the front changes which one must be the starter.
        const StoreItem* firstEuropean = nullptr;
        for (const StoreItem& entry : trucks->items) {
            const CatalogueItem* item = seed.FindItem(entry.itemId);
            // Trucks without a usable region list are passed over, as they cannot count as
            // European.
            if (!item || !item->customData.is_object() || !item->customData.contains("RegionTypeList") ||
                !item->customData["RegionTypeList"].is_array())
                continue;
            const Json& regions = item->customData["RegionTypeList"];
            // A truck may list several regions; one match, by name or by number, is enough.
            if (std::any_of(regions.begin(), regions.end(), [](const Json& r) { return EnumIs(r, "Europe", 6); })) {
                firstEuropean = &entry;
                break;
            }
        }
        const std::string& starter = seed.config.starterTruckItemId;
        // The three tests build on each other, so at most one message appears. For the price, only
        // the first one listed is looked at: CM in second place does not pass.
        if (!firstEuropean)
            errors.push_back(std::string(kStoresFile) + ": store_truck: holds no European truck for the start-up list");
        else if (firstEuropean->itemId != starter)
            errors.push_back(std::string(kConfigFile) + ": starter truck " + Quote(starter) +
                             " is not the first European truck of store_truck (" + firstEuropean->itemId + ")");
        else if (firstEuropean->prices.empty() || firstEuropean->prices.front().code != "CM")
            errors.push_back(std::string(kStoresFile) + ": store_truck: " + starter +
                             ": the starter truck must be priced in CM");
    }

    // The garage finds a truck's factory parts in the parts' stores.
    for (const CatalogueItem& item : seed.catalogue) {
        // Custom data of a wrong kind is reported by CheckTruck, so such trucks are skipped here,
        // as are slots that hold no text or an empty one.
        if (item.itemClass != "Truck" || !item.customData.is_object()) continue;
        for (const FactorySlot& slot : kFactorySlots) {
            const std::string key(slot.key);
            if (!item.customData.contains(key) || !item.customData[key].is_string()) continue;
            const std::string& id = item.customData[key].get_ref<const std::string&>();
            if (id.empty()) continue;
            // A missing store has been reported at the top of this function; testing for it avoids
            // one more message for each truck that has a part there.
            const Store* store = seed.FindStore(slot.storeId);
            if (store && !store->Find(id))
                errors.push_back(std::string(kCatalogueFile) + ": " + item.itemId + ": factory part " + Quote(id) +
                                 " (" + key + ") is not sold in " + std::string(slot.storeId));
        }
    }
    return errors;
}

}  // namespace platform::backend::service
