#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace Jov {

// Turns a camera pivot by the drag values the scene writes (started and current x and y), and keeps its pitch
// out of the band between 50 and 364 degrees: a pitch in it eases back to just under 50, or past a full turn to
// just under 4, so the pivot settles between about 3.9 and 49.9 degrees.
class CameraRotateAroundObject : public engine::Component {
public:
    float xStarted = 0;
    float yStarted = 0;
    float xDifference = 0;
    float yDifference = 0;
    float xCurrent = 0;
    float yCurrent = 0;
    float xStartedPivot = 0;
    float yStartedPivot = 0;
    bool touched = false;
    float xStop = 0;
    engine::Vector3 rotateTo;
    // While both are inactive the pivot is left alone.
    engine::Ref<engine::GameObject> b;
    engine::Ref<engine::GameObject> bi;
    bool reset = false;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, xStarted, yStarted, xCurrent, yCurrent, touched, rotateTo, b, bi, reset);

private:
    void KeepOutOfPitchBand(float upperStop);
};

}  // namespace Jov
