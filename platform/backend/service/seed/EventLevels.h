#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/service/seed/SeedContent.h"

// Street-event rewards. The world has a fixed set of event slots per kind; each slot pays the "EventLevelData"
// row named prefix + slot + "_" + level for the level the player has reached there.
namespace platform::backend::service {

struct StreetEventKind {
    std::string_view prefix;  // "SprintRaceNo" ...
    int slots;
    std::int64_t baseCash;  // level L pays baseCash * (L + 1)
};

inline constexpr std::array<StreetEventKind, 6> kStreetEventKinds{{
    {"SprintRaceNo", 10, 2000},
    {"TimeTrialNo", 10, 1500},
    {"DriftXNo", 10, 1500},
    {"JumpXNo", 10, 1000},
    {"SpeedCameraNo", 10, 500},
    {"ParkourNo", 6, 2500},
}};

// Levels 0 to 4.
inline constexpr int kStreetEventLevels = 5;

std::string EventLevelName(std::string_view prefix, int slot, int level);

// The title-data text of "EventLevelData": one row for every slot and level, in kind, slot and level order.
std::string EventLevelDataText();

// Writes EventLevelDataText() to <titleDataFolder>/EventLevelData.json, replacing the file whole. Returns why
// it could not, or nothing.
std::optional<std::string> WriteEventLevelData(const std::filesystem::path& titleDataFolder);

}  // namespace platform::backend::service
