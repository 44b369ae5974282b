#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct JovCurrency;
}

namespace Jov {

class JovUIButton;

// One entry of a shop list: name, picture, the amount the pack gives and its price, and a buy button that hands
// the entry on. Items are reused when the list is built again; each binding replaces the buy button's one
// listener, so one tap starts one purchase. The background shines every few seconds while the item is shown.
class ProductItem : public engine::Component {
public:
    void OnStarted() override;
    // Plays the background's shine once, when the item is on show.
    void Effect();

    static constexpr float kFirstShineSeconds = 2;
    static constexpr float kShineEverySeconds = 5;

    std::string ItemId;
    engine::Ref<engine::Text> productName;
    engine::Ref<engine::Image> productImage;
    engine::Ref<engine::Text> productGivenValueText, productPriceText;
    engine::Ref<engine::Image> productPriceImage;
    // Carries the shine effect.
    engine::Ref<engine::Image> productBackground;
    engine::Ref<JovUIButton> buyButton;
    // The layout's values; the list's own decide the pop-in.
    float scaleValue = 1, scaleDuration = 0.5f, restartTime = 0;

    ENGINE_COPYABLE_DECLARED;

protected:
    // The steps every kind of item shares: the id on the item and its object, the name by localisation key,
    // the picture keyed by the same name, the amount given, the price with its currency's picture, and `buy`
    // as the buy button's only listener.
    void Bind(const std::string& itemId, const std::string& nameKey, std::uint32_t amount,
              const MAVO3::Server::Domain::Models::JovCurrency& price, engine::Delegate<> buy);

private:
    engine::Routine Shine();

    ControlHooks _buy;
};

}  // namespace Jov
