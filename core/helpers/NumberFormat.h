#pragma once

#include "engine/Component.h"

namespace Jov {

// Shows the whole number of its object's text in thousands ("12K") once it starts; other texts stay.
class NumberFormat : public engine::Component {
public:
    void OnStarted() override;
};

}  // namespace Jov
