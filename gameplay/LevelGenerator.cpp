/*
 * Expands a short list of event kinds into a full progress table, serialises it to indented JSON,
 * logs the text and hands it on to be written under a fixed file name. Building and serialising
 * are static and touch no component state, so either can be used without starting the component.
 */
#include "gameplay/LevelGenerator.h"

#include <nlohmann/json.hpp>

#include "core/data/DataFolderFile.h"
#include "engine/Log.h"

namespace Jov {

namespace {

struct Kind {
    const char* name;
    int levels;
};

constexpr Kind kKinds[] = {{"TimeTrial", 10}, {"SpeedCamera", 10}, {"Parkour", 6}, {"JumpX", 10}, {"DriftX", 6}};

}  // namespace

void LevelGenerator::OnStarted() { GenerateLevelData(); }

LevelDataa LevelGenerator::LevelTable() {
    LevelDataa table;
    for (const Kind& kind : kKinds)
        for (int level = 1; level <= kind.levels; ++level) {
            Levell row{kind.name, level, {}};
            for (int part = 1; part <= kPartsPerLevel; ++part) row.Parts.push_back({part, false});
            // Moving the row hands over its name and part list instead of copying them; the row is
            // not used again.
            table.LevelList.push_back(std::move(row));
        }
    return table;
}

std::string LevelGenerator::LevelTableJson(const LevelDataa& table) {
    // The ordered JSON type keeps keys in the order they are added; the plain one would sort them
    // by name.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const Levell& level : table.LevelList) {
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        for (const LevelPart& part : level.Parts) parts.push_back({{"Part", part.Part}, {"IsCompleted", part.IsCompleted}});
        levels.push_back({{"Name", level.Name}, {"Level", level.Level}, {"Parts", std::move(parts)}});
    }
    return nlohmann::ordered_json{{"LevelList", std::move(levels)}}.dump(4);
}

void LevelGenerator::GenerateLevelData() {
    const std::string text = LevelTableJson(LevelTable());
    engine::Log::Info(text);
    ReplaceDataFolderFile("LevelGenerator", kFileName, text);
}

}  // namespace Jov
