#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "gameplay/LevelDataa.h"

namespace Jov {

// A developer tool, placed only in developer builds: when it first starts it writes the skeleton of the street
// events' progress table ("ClevelData.json", indented JSON) into the data folder, replacing any earlier one
// whole, and logs it. Every kind in order (TimeTrial 10 levels, SpeedCamera 10, Parkour 6, JumpX 10, DriftX 6),
// each level with parts 1 to 5 not completed: 42 levels and 210 parts.
class LevelGenerator : public engine::Component {
public:
    static constexpr const char* kFileName = "ClevelData.json";
    static constexpr int kPartsPerLevel = 5;

    void OnStarted() override;

    void GenerateLevelData();
    static LevelDataa LevelTable();
    static std::string LevelTableJson(const LevelDataa& table);

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
