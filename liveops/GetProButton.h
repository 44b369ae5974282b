#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Marks an object of the map view that opens the pro pack offer when a short tap on the map hits it.
class GetProButton : public engine::Component {
public:
    // The main menu first, then the offer over it.
    void OpenProPackPanel();

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
