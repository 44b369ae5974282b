#pragma once

#include "engine/CopyFields.h"
#include "ui/menu/StopPopUpPanel.h"

namespace Jov {

// The offer of a sleep at a rest area.
class RestPopUpPanel : public StopPopUpPanel {
public:
    RestPopUpPanel();

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
