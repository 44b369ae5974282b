#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace Jov {

// A shine that sweeps across a highlight image of the splash every `restartTime` seconds of game time.
class SplashShinyEffect final : public engine::Component {
public:
    void OnStarted() override;

    void StartButtonAnimation();
    void StartShine();

    engine::Ref<engine::Image> highlightImage;
    float restartTime = 3;
};

}  // namespace Jov
