#pragma once

#include "engine/CopyFields.h"
#include "ui/menu/StopPopUpPanel.h"

namespace Jov {

// The offer of a toilet break.
class ToiletPopUpPanel : public StopPopUpPanel {
public:
    ToiletPopUpPanel();

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
