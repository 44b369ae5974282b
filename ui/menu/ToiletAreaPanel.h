#pragma once

#include "engine/CopyFields.h"
#include "ui/menu/AreaStopPanel.h"

namespace Jov {

// The driver's stop at a toilet.
class ToiletAreaPanel : public AreaStopPanel {
public:
    ToiletAreaPanel();

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
