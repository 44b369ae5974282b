#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The menu scene's UI manager. The menu screens come with the menu UI; for now it holds what the other
// subsystems call on it.
class UIManagerMenu : public engine::Component {
public:
    static inline engine::Ref<UIManagerMenu> Instance;

    void OnCreated() override { Instance = this; }
};

}  // namespace Jov
