#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "content/LocalizationTables.h"
#include "engine/localization/LocalizationContent.h"
#include "models/json/ModelEnum.h"
#include "models/world/RegionType.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "support/EngineTest.h"
#include "ui/menu/FastTravelDontHaveTruckPopUpPanel.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace service = platform::backend::service;

std::set<std::string> Keys(const char* locale) {
    std::set<std::string> keys;
    if (const auto table = engine::LocalizationContent::Table(content::kStringTable, locale))
        for (const auto& [key, text] : *table) keys.insert(key);
    return keys;
}

// Every fixed key, read from the header that declares them, so a key added there is walked without a list
// here to keep in step. The seed lies in content/backend/ of the source tree.
std::set<std::string> FixedKeys() {
    const std::filesystem::path header = std::filesystem::absolute(service::DefaultSeedFolder()).parent_path().parent_path() /
                                         "core/localization/LocalizationConst.h";
    std::ifstream in(header);
    EXPECT_TRUE(in) << header;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::set<std::string> keys;
    const std::regex literal(R"(=\s*"([^"]+)\")");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it)
        keys.insert((*it)[1]);
    return keys;
}

// The keys the screens build from the title's content: the greeting of every city and village the world holds,
// the name and history of every truck and the story and birthday of every character of the catalogue, the
// name and explanation of every achievement, the name of every customisation part, and the fast-travel refusal
// of every region.
std::set<std::string> BuiltKeys() {
    std::set<std::string> keys;
    const auto loaded = service::LoadSeed(service::DefaultSeedFolder());
    EXPECT_TRUE(loaded.seed);
    if (!loaded.seed) return keys;
    const auto titleData = [&](const char* name) {
        const std::string* text = loaded.seed->FindTitleData(name);
        EXPECT_NE(text, nullptr) << name;
        return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
    };
    for (const char* list : {"AllCityData", "AllVillageData"})
        for (const auto& place : titleData(list).value("cityTypeList", nlohmann::json::array()))
            keys.insert("Welcome_to_" + place.get<std::string>());
    for (const auto& achievement : titleData("Achievement").value("achievementDataList", nlohmann::json::array())) {
        const std::string type = achievement.at("achievementType").get<std::string>();
        keys.insert({type, type + "_description"});
    }
    // The garage's cart names a part by its item id.
    const std::set<std::string> parts = {"Paint", "RimFrontLine", "AccessoryConsole", "AccessoryWindow",
                                         "AccessoryLeftWindow", "AccessoryWindshield", "AccessoryFan", "AccessoryEmoji",
                                         "BarBull", "BodyKit", "WindowTint", "Vinyl", "Horn", "Led", "Interior"};
    for (const auto& item : loaded.seed->catalogue) {
        if (parts.count(item.itemClass)) keys.insert(item.itemId);
        if (item.itemClass == "Truck") keys.insert({item.itemId, item.itemId + "_history"});
        if (item.itemClass == "Character") keys.insert({item.itemId + "_story", item.itemId + "_birthdate"});
    }
    for (const std::string_view region : ModelsEnumTable(M::RegionType{}).names)
        if (region != "None")
            keys.insert(Jov::FastTravelDontHaveTruckPopUpPanel::kTextKeyPrefix + std::string(region));
    return keys;
}

// A text that only spells its key out ("Missing line header" for missingline_error_header) tells the player
// nothing.
bool SpellsItsKey(const std::string& key, const std::string& text) {
    std::string words;
    for (char c : key) words += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* tail : {" key", " error"})
        for (std::size_t at; (at = words.find(tail)) != std::string::npos;) words.erase(at, std::string(tail).size());
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(words) != std::string::npos && words.find(' ') != std::string::npos &&
           key.rfind("Welcome_to_", 0) != 0;
}

TEST(LocalizationTablesTest, EveryKeyTheGameAsksForHasAnEnglishTextOfItsOwn) {
    content::RegisterAll();
    ASSERT_TRUE(engine::LocalizationContent::FindLocale("en"));
    const std::set<std::string> en = Keys("en");
    const std::set<std::string> fixed = FixedKeys();
    ASSERT_GT(fixed.size(), 100u);
    std::set<std::string> asked = BuiltKeys();
    asked.insert(fixed.begin(), fixed.end());
    for (const std::string& key : asked) EXPECT_TRUE(en.count(key)) << key << " has no English text";

    const auto english = *engine::LocalizationContent::Table(content::kStringTable, "en");
    for (const auto& [key, text] : english) {
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_FALSE(SpellsItsKey(key, text)) << key << ": \"" << text << "\"";
    }
}

// A translation holds what it translates and nothing else: the rest falls back to English at lookup.
TEST(LocalizationTablesTest, TheTurkishTableHoldsOnlyTranslations) {
    content::RegisterAll();
    ASSERT_TRUE(engine::LocalizationContent::FindLocale("tr"));
    const auto english = *engine::LocalizationContent::Table(content::kStringTable, "en");
    const auto turkish = *engine::LocalizationContent::Table(content::kStringTable, "tr");
    EXPECT_FALSE(turkish.empty());
    for (const auto& [key, text] : turkish) {
        const auto it = english.find(key);
        ASSERT_NE(it, english.end()) << key << " is translated but has no English text";
        EXPECT_NE(text, it->second) << key << " is a copy of the English";
    }
    EXPECT_EQ(turkish.at("something_went_wrong_header_key"), "Bir şeyler ters gitti");
}

}  // namespace
