#include "ui/menu/TopBarWithProfilePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TopBarWithProfilePanel, JovPanel, canvasG, profileButton);

}  // namespace Jov
