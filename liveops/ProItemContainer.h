#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// Shows the pro items to an owner of a pro pack only, and the default items only off line.
class ProItemContainer : public engine::Component {
public:
    void OnStarted() override;

    engine::Ref<engine::GameObject> proItemsParent, defaultItemsParent;

    ENGINE_COPYABLE(engine::Component, proItemsParent, defaultItemsParent);
};

}  // namespace Jov
