#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Jov {

// A shine that sweeps across a highlighted button every `restartTime` seconds of game time, for as long as the
// highlight image exists. While the button's object is inactive the cycle keeps its beat but shows no shine.
class HighlightButtonAnimation : public engine::Component {
public:
    void OnStarted() override;

    // One cycle: the shine (when the object is active), then the next cycle `restartTime` later.
    void StartButtonAnimation();

    engine::Ref<engine::Image> highlightImage;
    float restartTime = 3;
    bool startShine = false;

    ENGINE_COPYABLE(engine::Component, highlightImage, restartTime, startShine);

private:
    void PlayShine();
};

}  // namespace Jov
