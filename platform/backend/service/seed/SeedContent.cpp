/*
 * Finds seed records by id and keeps the indexes that speed this up. The SeedContent lookups pass
 * their list, its index and a key function to one shared search, which uses the index only while
 * the list has the size it had when the index was built, and otherwise walks the list from the
 * front. Results point into the lists, so they must not be kept across a change to the list. The
 * default seed folder and the comparison of JSON enum values are here too.
 */
#include "platform/backend/service/seed/SeedContent.h"

#include <cctype>
#include <cstdlib>

#include "platform/backend/service/seed/SeedRules.h"

namespace platform::backend::service {

namespace {

template <class T, class KeyOf>
const T* Lookup(const std::vector<T>& list, const auto& index, std::string_view key, KeyOf keyOf) {
    // A miss in an index of matching size is final, so an id changed in place is found under its
    // new text only after Reindex.
    if (index.builtFor == list.size()) {
        const auto it = index.positions.find(key);
        if (it == index.positions.end()) return nullptr;
        if (it->second < list.size() && keyOf(list[it->second]) == key) return &list[it->second];
        // An entry was changed in place since the index was built: fall back to searching.
    }
    for (const T& entry : list)
        if (keyOf(entry) == key) return &entry;
    return nullptr;
}

template <class T, class KeyOf>
void Build(const std::vector<T>& list, auto& index, KeyOf keyOf) {
    index.positions.clear();
    // emplace keeps a position already stored, so among duplicate ids the first entry wins, as it
    // does in the plain search.
    for (std::size_t i = 0; i < list.size(); ++i) index.positions.emplace(std::string(keyOf(list[i])), i);
    index.builtFor = list.size();
}

const std::string& ItemKey(const CatalogueItem& item) { return item.itemId; }
const std::string& StoreKey(const Store& store) { return store.storeId; }
const std::string& TableKey(const DropTable& table) { return table.tableId; }
const std::string& PlacementKey(const AdPlacement& placement) { return placement.placementId; }
const std::string& TitleKey(const std::pair<std::string, std::string>& entry) { return entry.first; }

}  // namespace

const StoreItem* Store::Find(std::string_view itemId) const {
    for (const StoreItem& item : items)
        if (item.itemId == itemId) return &item;
    return nullptr;
}

const CatalogueItem* SeedContent::FindItem(std::string_view itemId) const {
    return Lookup(catalogue, items_, itemId, ItemKey);
}

const Store* SeedContent::FindStore(std::string_view storeId) const {
    return Lookup(stores, stores_, storeId, StoreKey);
}

const DropTable* SeedContent::FindDropTable(std::string_view tableId) const {
    return Lookup(dropTables, dropTables_, tableId, TableKey);
}

const AdPlacement* SeedContent::FindPlacement(std::string_view placementId) const {
    return Lookup(placements, placements_, placementId, PlacementKey);
}

const std::string* SeedContent::FindTitleData(std::string_view key) const {
    const auto* entry = Lookup(titleData, titleData_, key, TitleKey);
    return entry ? &entry->second : nullptr;
}

bool SeedContent::IsUniqueClass(std::string_view itemClass) const {
    for (const std::string& unique : config.uniqueItemClasses)
        if (unique == itemClass) return true;
    return false;
}

void SeedContent::Reindex() {
    Build(catalogue, items_, ItemKey);
    Build(stores, stores_, StoreKey);
    Build(dropTables, dropTables_, TableKey);
    Build(placements, placements_, PlacementKey);
    Build(titleData, titleData_, TitleKey);
}

// Without the macro the path starts at this source file: five steps up pass seed, service, backend
// and platform and end at the root of the tree.
std::filesystem::path DefaultSeedFolder() {
#ifdef TRUCK_BACKEND_SEED_DIR
    return std::filesystem::path(TRUCK_BACKEND_SEED_DIR);
#else
    // This file sits in platform/backend/service/seed/ of the source tree.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() /
           "content" / "backend";
#endif
}

namespace seed_rules {

// Takes the number or the name in any letter case: for member "Daily" and number 2, both 2 and
// "DAILY" match, but the text "2" does not.
bool EnumIs(const Json& value, std::string_view member, int number) {
    if (value.is_number_integer()) return value.get<std::int64_t>() == number;
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != member.size()) return false;
    // The sizes are equal here, so one index fits both texts. The casts are needed because tolower
    // is undefined for negative char values.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(member[i])))
            return false;
    return true;
}

}  // namespace seed_rules

}  // namespace platform::backend::service
