/*
 * Copies the raycast switch straight into the field, without the setter's stamp touch.
 */
#include "engine/ui/InputTarget.h"

namespace engine {

void InputTarget::CopyFieldsTo(Component& copy, const CopyMap& map) const {
    Component::CopyFieldsTo(copy, map);
    static_cast<InputTarget&>(copy).raycastTarget_ = raycastTarget_;
}

}  // namespace engine
