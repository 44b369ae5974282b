#pragma once

#include "core/events/groups/UIMenu.h"
#include "liveops/LayoutOnlyPanel.h"

namespace Jov {

// The layout's bundle tab list, which stays empty.
class BundlePanel : public LayoutOnlyPanel<Events::UIMenu::ShowBundlePanel> {
public:
    ENGINE_COPYABLE(ProductPanel);
};

}  // namespace Jov
