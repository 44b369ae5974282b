#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace Jov {

// What the menu's and the drive's tow offers have in common: a watch button for a rewarded video, a pay button,
// and the pop-up effect that takes the offer away.
class TowOfferPopup : public engine::Component {
public:
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> payButton;

    static constexpr float kPopUpSeconds = 0.4f;

    ENGINE_COPYABLE_DECLARED;

protected:
    // Hides the offer's own group with the pop-up effect.
    void HideWithPopUpEffect();
};

}  // namespace Jov
