#pragma once

#include "core/events/groups/UIMenu.h"
#include "liveops/LayoutOnlyPanel.h"

namespace Jov {

// The layout's boost tab list, which stays empty.
class BoostPanel : public LayoutOnlyPanel<Events::UIMenu::ShowBoostPanel> {
public:
    ENGINE_COPYABLE(ProductPanel);
};

}  // namespace Jov
