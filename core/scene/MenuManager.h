#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// The menu scene's holder of the company showroom, which the menu and garage screens create and destroy. The
// first live one is the instance, so the next menu scene's manager takes over once the old one is gone.
class MenuManager : public engine::Component {
public:
    static inline engine::Ref<MenuManager> Instance;

    void OnCreated() override {
        if (!Instance) Instance = this;
    }
    // The main menu opens on its own page.
    void OnStarted() override;

    engine::Ref<engine::GameObject> companyShowroomObj;

    ENGINE_COPYABLE(engine::Component, companyShowroomObj);
};

}  // namespace Jov
