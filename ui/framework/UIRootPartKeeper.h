#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// Holds the game scene's main UI parts for the editor; no code reads them.
class UIRootPartKeeper : public engine::Component {
public:
    engine::Ref<engine::GameObject> gamePlayParent;
    engine::Ref<engine::GameObject> pauseParent;
    engine::Ref<engine::GameObject> shopEnterParent;
    engine::Ref<engine::GameObject> controllerArrows;
    engine::Ref<engine::GameObject> controllerSteering;
    engine::Ref<engine::GameObject> controllerAccelerometer;

    ENGINE_COPYABLE(engine::Component, gamePlayParent, pauseParent, shopEnterParent, controllerArrows,
                    controllerSteering, controllerAccelerometer);
};

}  // namespace Jov
