#pragma once

#include "engine/CopyFields.h"
#include "ui/menu/AreaStopPanel.h"

namespace Jov {

// The driver's stop at a rest area.
class RestAreaPanel : public AreaStopPanel {
public:
    RestAreaPanel();

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
