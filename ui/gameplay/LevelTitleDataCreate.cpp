#include "ui/gameplay/LevelTitleDataCreate.h"

#include <array>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"

namespace Jov {

namespace {

struct KindCash {
    const char* kind;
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
            if (slot >= SlotsOf(row.kind)) continue;
            for (int level = 0; level < kLevels; ++level)
                rows.push_back({row.kind + std::to_string(slot) + "_" + std::to_string(level),
                                GetValueForLevel(row.kind, level)});
        }
    return rows;
}

std::vector<CurrentLevelData> LevelTitleDataCreate::CurrentLevels() {
    std::vector<CurrentLevelData> rows;
    for (int slot = 0; slot < kSlots; ++slot)
        for (const KindCash& row : kKinds)
            if (slot < SlotsOf(row.kind)) rows.push_back({row.kind + std::to_string(slot), 0});
    return rows;
}

void LevelTitleDataCreate::GenerateAndSaveLevelDataJSON() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LevelData& row : LevelTable()) list.push_back({{"Name", row.Name}, {"CashValue", row.CashValue}});
    Save(kLevelTitleDataFile, list.dump(2));
}

void LevelTitleDataCreate::GenerateAndSaveCurrentLevelJSON() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CurrentLevelData& row : CurrentLevels()) list.push_back({{"Name", row.Name}, {"Level", row.Level}});
    Save(kCurrentLevelDataFile, list.dump(2));
}

// Logged, then written beside the target and renamed over it, so a reader never sees half a file. Without a
// data folder the game keeps nothing on disk, so the text stays in the log alone (the path would otherwise be
// relative to whatever folder the game was started from).
void LevelTitleDataCreate::Save(const std::string& fileName, const std::string& text) {
    engine::Log::Info(text);
    if (engine::App::DataFolder().empty()) {
        engine::Log::Info("LevelTitleDataCreate: no data folder, " + fileName + " is not written");
        return;
    }
    const std::filesystem::path target = engine::App::DataFolder() / fileName;
    const std::filesystem::path temporary = engine::App::DataFolder() / (fileName + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            engine::Log::Error("LevelTitleDataCreate: cannot write " + temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) engine::Log::Error("LevelTitleDataCreate: cannot replace " + target.string() + ": " + error.message());
}

}  // namespace Jov
