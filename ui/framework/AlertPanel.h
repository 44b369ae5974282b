#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Text;
}

namespace Jov {

// A screen that carries a kind and a price for whoever opens it; it has no operations of its own.
class AlertPanel final : public JovPanel {
public:
    int type = 0;
    int price = 0;
    engine::Ref<engine::Text> priceText;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
