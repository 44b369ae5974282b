#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace Jov {

// Running lights on the main menu's offer button, in game time: each light comes on in turn, 0.35 s apart,
// then all go out and the round starts again. Without lights it does nothing.
class SpecialOfferButtonAnimation : public engine::Component {
public:
    static constexpr float kOffSeconds = 0.1f;
    static constexpr float kOnSeconds = 0.15f;
    static constexpr float kOnDelaySeconds = 0.2f;

    void OnStarted() override;

    // The lights, in running order.
    std::vector<engine::Ref<engine::Image>> lightImageList;

private:
    void Step();

    std::int32_t i = 0;
};

}  // namespace Jov
