#pragma once

#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Jov {

// The two looks of a row that is lit (an achievement the player reached, the player's own leaderboard row) or
// dimmed: the active background alone in green, or the passive background under the filter in greys.
class HighlightLook {
public:
    HighlightLook() = delete;

    struct Parts {
        engine::Image* passiveBackground = nullptr;
        engine::Image* activeBackground = nullptr;
        engine::Image* filter = nullptr;
        engine::Image* nameBackground = nullptr;
        engine::Image* explanationBackground = nullptr;
    };

    static constexpr engine::Color8 kLitName{81, 151, 49, 255};
    static constexpr engine::Color8 kLitExplanation{81, 163, 43, 255};
    static constexpr engine::Color8 kDimName{45, 45, 45, 255};
    static constexpr engine::Color8 kDimExplanation{28, 28, 28, 255};

    static void Show(const Parts& parts, bool lit) {
        SetActive(parts.activeBackground, lit);
        SetActive(parts.passiveBackground, !lit);
        SetActive(parts.filter, !lit);
        if (parts.nameBackground) parts.nameBackground->setColor((lit ? kLitName : kDimName).ToColor());
        if (parts.explanationBackground)
            parts.explanationBackground->setColor((lit ? kLitExplanation : kDimExplanation).ToColor());
    }

private:
    static void SetActive(engine::Image* image, bool on) {
        if (image) image->gameObject().SetActive(on);
    }
};

}  // namespace Jov
