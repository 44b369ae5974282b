#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Jov {

// The retry panel of the connection screen: a retry spins for five seconds, then reports whether the
// network is reachable now.
class CheckInternetPanel final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Image> circleImage;

private:
    void OnRetry();
    engine::Routine Check();
};

}  // namespace Jov
