/*
 * Defines AlertPanel's copying here, where Text is a complete type.
 */
#include "ui/framework/AlertPanel.h"

#include "engine/ui/Text.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(AlertPanel, JovPanel, type, price, priceText);

}  // namespace Jov
