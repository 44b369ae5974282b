#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A truck wash on a trigger the truck drives into. The wash sequence comes with the stations; until then the
// station is only found: the truck's hub records which one it entered, so only that one will wash.
class TruckWashStation : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
