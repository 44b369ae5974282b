#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::backend::service {

// Ordered, so price tables, bundled currencies and custom data keep the order the seed gives them.
using Json = nlohmann::ordered_json;

// One amount of one currency. Lists of them keep seed order: in a price table the first entry decides.
struct CurrencyAmount {
    std::string code;
    std::int64_t amount = 0;

    bool operator==(const CurrencyAmount&) const = default;
};

struct CatalogueBundle {
    std::vector<std::string> itemIds;
    std::vector<CurrencyAmount> currencies;
    std::vector<std::string> dropTableIds;
};

struct CatalogueItem {
    std::string itemId, itemClass, displayName, imageUrl;
    Json customData;  // an object, or null when the item has none
    std::optional<CatalogueBundle> bundle;
};

struct StoreItem {
    std::string itemId;
    std::vector<CurrencyAmount> prices;  // seed order; the first entry is the sale price
};

struct Store {
    std::string storeId;
    std::vector<StoreItem> items;

    // The first entry for the item, or null.
    const StoreItem* Find(std::string_view itemId) const;
};

struct DropEntry {
    std::string itemId;
    int weight = 0;
};

struct DropTable {
    std::string tableId, bigRewardItemId;
    std::vector<DropEntry> entries;
};

struct AdReward {
    std::string rewardId, rewardName;
    int weight = 1;
    std::vector<CurrencyAmount> currencies;
    std::vector<std::string> items;
};

struct AdPlacement {
    std::string placementId, placementName;
    std::vector<AdReward> rewards;
    std::optional<int> dailyCap;  // rewards per UTC day; none means unlimited
};

// config.json. A key the file leaves out keeps the default here.
struct BackendConfig {
    std::string titleId = "MAVO3", catalogueVersion = "main", adAppId = "MAVO3-Android";
    // When config.json names none, the loader takes the first truck of "store_truck".
    std::string starterTruckItemId;
    // The first is the fallback for a character that is not listed.
    std::vector<std::string> starterCharacterItemIds{"character_male_000", "character_female_000"};
    std::vector<CurrencyAmount> starterBalances{{"CM", 30000}, {"DM", 20}, {"TC", 0}};
    Json starterGameTime = Json{{"Hour", 8}, {"Day", 1}, {"Month", 1}, {"Year", 2024}};
    bool tutorialEnabled = true;
    std::vector<std::string> uniqueItemClasses{"Truck", "Character", "BoostNoAds", "SpecialOffer", "ProPack", "House"};
    std::vector<CurrencyAmount> editCurrencyMaxPerCall{{"CM", 1000000}, {"DM", 5}, {"TC", 1000}};
    std::int64_t editExperienceMaxPerCall = 100000, eventCompletionExperience = 100;
    bool skillPointsOnLevelUp = true;
    std::vector<CurrencyAmount> stancePrice{{"CM", 2000}};
    double stanceHeightMin = 0.04, stanceHeightMax = 0.28, stanceCamberMin = -15, stanceCamberMax = 15;
    bool stanceRequiresProPack = true;
    int maxNewsMessages = 200, sessionLifetimeMinutes = 1440, signInCodeLifetimeMinutes = 10;
    // Empty key files mean the keys generated in the game's data folder; no Facebook key means Facebook
    // sign-in is refused.
    std::string receiptPublicKeyFile, receiptPackageName = "com.zanvo.trucksim", signInPublicKeyFile,
        facebookPublicKeyFile;
    bool hubEnabled = false;
    std::string hubBaseUrl;
};

// Everything the service serves from content/backend/, read once at start and never written.
class SeedContent {
public:
    BackendConfig config;
    std::vector<std::pair<std::string, std::string>> titleData;  // key -> the file's text verbatim, sorted by key
    Json news = Json::array();
    std::vector<CatalogueItem> catalogue;  // seed order
    std::vector<Store> stores;             // seed order
    std::vector<DropTable> dropTables;
    std::string adAppId;
    std::vector<AdPlacement> placements;

    // Lookups go through an index that LoadSeed builds. Content built in code works without one (the lists
    // are searched); call Reindex after filling or changing the lists to get indexed lookups again.
    const CatalogueItem* FindItem(std::string_view itemId) const;
    const Store* FindStore(std::string_view storeId) const;
    const DropTable* FindDropTable(std::string_view tableId) const;
    const AdPlacement* FindPlacement(std::string_view placementId) const;
    const std::string* FindTitleData(std::string_view key) const;
    bool IsUniqueClass(std::string_view itemClass) const;

    void Reindex();

private:
    struct Index {
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::map<std::string, std::size_t, std::less<>> positions;  // first entry of each id
        std::size_t builtFor = kNone;  // the list's size when built; anything else means searching the list
    };
    Index items_, stores_, dropTables_, placements_, titleData_;
};

struct SeedLoadResult {
    std::optional<SeedContent> seed;  // empty when there is any error
    std::vector<std::string> errors;  // every error found, each naming its file and id
};

// Reads content/backend/ (or a folder laid out the same way) and validates it. Besides the checks of
// ValidateSeed it checks the files themselves and that the folder holds everything the game reads at start-up:
// every store and title-data key, the starter truck where the start-up truck list puts it, and every truck's
// factory parts in their stores.
SeedLoadResult LoadSeed(const std::filesystem::path& folder);

// The consistency checks on content however it was made; an empty list means the service can serve it.
std::vector<std::string> ValidateSeed(const SeedContent& seed);

// content/backend/ of the source tree.
std::filesystem::path DefaultSeedFolder();

}  // namespace platform::backend::service
