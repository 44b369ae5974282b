/*
 * Builds two lists from one small reward table, kKinds, and writes each as a JSON array when the
 * component starts. LevelTable and CurrentLevels both walk slots first and kinds second and skip
 * the slots a kind does not have, so their names agree up to the level suffix. The two writers
 * turn rows into JSON, and Save logs the text and replaces the file.
 */
#include "ui/gameplay/LevelTitleDataCreate.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/data/DataFolderFile.h"
#include "engine/Log.h"

namespace Jov {

namespace {

struct KindCash {
    const char* kind;
    // Indexed by level from 0; raising kLevels without widening this array would read past its
    // end.
    std::array<int, 5> cashByLevel;
};

// In the order the files list them; parkour has six slots, the others ten.
constexpr KindCash kKinds[] = {
    {"TimeTrialNo", {4000, 10000, 20000, 30000, 40000}},
    {"DriftXNo", {5000, 11000, 25000, 28000, 42000}},
    {"JumpXNo", {2500, 5000, 15000, 25000, 45000}},
    {"ParkourNo", {6000, 12000, 25000, 40000, 50000}},
    {"SpeedCameraNo", {2000, 4000, 12000, 20000, 40000}},
};
constexpr int kSlots = 10;
constexpr int kParkourSlots = 6;
constexpr int kLevels = 5;

int SlotsOf(const std::string& kind) { return kind == "ParkourNo" ? kParkourSlots : kSlots; }

}  // namespace

void LevelTitleDataCreate::OnStarted() {
    GenerateAndSaveLevelDataJSON();
    GenerateAndSaveCurrentLevelJSON();
}

// Finds the row by exact name: DriftXNo at level 2 gives 25000, while level 5 or an unknown kind
// gives kDefaultCash.
int LevelTitleDataCreate::GetValueForLevel(const std::string& kind, int level) {
    if (level < 0 || level >= kLevels) return kDefaultCash;
    for (const KindCash& row : kKinds)
        if (kind == row.kind) return row.cashByLevel[static_cast<std::size_t>(level)];
    return kDefaultCash;
}

std::vector<LevelData> LevelTitleDataCreate::LevelTable() {
    std::vector<LevelData> rows;
    for (int slot = 0; slot < kSlots; ++slot)
        for (const KindCash& row : kKinds) {
            // Parkour drops out from slot 6 on, which leaves (4 * 10 + 6) * 5 = 230 rows, from
            // TimeTrialNo0_0 to SpeedCameraNo9_4.
            if (slot >= SlotsOf(row.kind)) continue;
            for (int level = 0; level < kLevels; ++level)
                rows.push_back({row.kind + std::to_string(slot) + "_" + std::to_string(level),
                                GetValueForLevel(row.kind, level)});
        }
    return rows;
}

std::vector<CurrentLevelData> LevelTitleDataCreate::CurrentLevels() {
    std::vector<CurrentLevelData> rows;
    // The same walk without the levels gives 46 rows, each at level 0.
    for (int slot = 0; slot < kSlots; ++slot)
        for (const KindCash& row : kKinds)
            if (slot < SlotsOf(row.kind)) rows.push_back({row.kind + std::to_string(slot), 0});
    return rows;
}

void LevelTitleDataCreate::GenerateAndSaveLevelDataJSON() {
    // The ordered type keeps Name ahead of CashValue in the file; the plain json type would sort
    // the keys.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LevelData& row : LevelTable()) list.push_back({{"Name", row.Name}, {"CashValue", row.CashValue}});
    Save(kLevelTitleDataFile, list.dump(2));
}

void LevelTitleDataCreate::GenerateAndSaveCurrentLevelJSON() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CurrentLevelData& row : CurrentLevels()) list.push_back({{"Name", row.Name}, {"Level", row.Level}});
    Save(kCurrentLevelDataFile, list.dump(2));
}

// Logged, then written whole into the data folder (or, without one, kept in the log alone).
void LevelTitleDataCreate::Save(const std::string& fileName, const std::string& text) {
    engine::Log::Info(text);
    ReplaceDataFolderFile("LevelTitleDataCreate", fileName, text);
}

}  // namespace Jov
