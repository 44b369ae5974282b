#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A sprint-race checkpoint (tagged "racingCheckpoint"): the racers' speed factor towards it, and whether it is
// the finish.
class RacingCheckPoint : public engine::Component {
public:
    static constexpr const char* kTag = "racingCheckpoint";

    float checkPointSpeed = 1;
    bool finishCheckpoint = false;

    ENGINE_COPYABLE(engine::Component, checkPointSpeed, finishCheckpoint);
};

}  // namespace Jov
