#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Jov {

// Makes a red dot pulse: after `restartTime` seconds it swells to `scaleValue` over `scaleDuration`, shrinks back
// to 1 over as long, and starts again, for as long as the dot image exists. Game time, default ease.
class RedDotAnimation : public engine::Component {
public:
    void OnStarted() override { StartDotAnimation(); }

    void StartDotAnimation();

    engine::Ref<engine::Image> dotImage;
    float scaleValue = 1.2f;
    float scaleDuration = 0.3f;
    float restartTime = 2;

    ENGINE_COPYABLE(engine::Component, dotImage, scaleValue, scaleDuration, restartTime);

private:
    void ShrinkBack();
};

}  // namespace Jov
