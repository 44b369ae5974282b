#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/CurrentLevelData.h"
#include "core/data/LevelData.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A developer tool, placed only in developer builds: when started it writes the street events' reward table
// ("LevelTitleData.json", the shape of the title data "EventLevelData") and a new player's progress list
// ("CurrentLevelData.json") into the data folder. The names are fixed; nothing from outside chooses a path.
class LevelTitleDataCreate : public engine::Component {
public:
    static constexpr const char* kLevelTitleDataFile = "LevelTitleData.json";
    static constexpr const char* kCurrentLevelDataFile = "CurrentLevelData.json";
    // Any kind or level outside the table.
    static constexpr int kDefaultCash = 1000;

    void OnStarted() override;

    void GenerateAndSaveLevelDataJSON();
    void GenerateAndSaveCurrentLevelJSON();
    static int GetValueForLevel(const std::string& kind, int level);

    // The two lists as the files hold them.
    static std::vector<LevelData> LevelTable();
    static std::vector<CurrentLevelData> CurrentLevels();

    ENGINE_COPYABLE(engine::Component);

private:
    static void Save(const std::string& fileName, const std::string& text);
};

}  // namespace Jov
