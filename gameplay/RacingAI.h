#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// A sprint-race opponent: the course's checkpoints it drives through and the name the standings show. It
// reports its arrival to the gameplay UI manager (RacerArrivedAtFinish).
class RacingAI : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> followCheckpoints;
    std::string carPlayerName;

    ENGINE_COPYABLE(engine::Component, followCheckpoints, carPlayerName);
};

}  // namespace Jov
