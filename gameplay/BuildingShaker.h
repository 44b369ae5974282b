#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "gameplay/OnceWarning.h"

namespace Jov {

// A building in an earthquake: it rides the ground, and its floors sway on springs, each pulled towards the
// one below (the lowest towards the building) and the one above.
class BuildingShaker : public engine::Component {
public:
    static constexpr const char* kGroundTag = "Ground";
    static constexpr float kStep = 0.02f;

    // Bottom first.
    std::vector<engine::Ref<engine::Transform>> floorArray;
    engine::Ref<engine::GameObject> groundObj;
    std::vector<engine::Vector3> posNew;
    std::vector<engine::Vector3> posOld;
    std::vector<engine::Vector3> velArray;
    float m = 0;
    float k = 0;
    float c = 0;
    engine::Vector3 startPos;

    void OnStarted() override;
    void OnPhysicsStep() override;

    ENGINE_COPYABLE(engine::Component, floorArray, m);

private:
    bool _ready = false;
    OnceWarning _warning;
};

// Destroys its object some seconds after it is made (TimedDestroyerMultiple is the same timer on objects
// made in numbers).
class TimedDestroyer : public engine::Component {
public:
    float time = 0;

    void OnCreated() override;

    ENGINE_COPYABLE(engine::Component, time);
};

class TimedDestroyerMultiple : public TimedDestroyer {
public:
    int i = 0;  // kept for the scene; unused

    ENGINE_COPYABLE(TimedDestroyer, i);
};

}  // namespace Jov
