#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The game scene's UI manager. The gameplay screens come with the gameplay UI; for now it holds what the
// other subsystems call on it.
class UIManagerGamePlay : public engine::Component {
public:
    static inline engine::Ref<UIManagerGamePlay> Instance;

    void OnCreated() override { Instance = this; }
};

}  // namespace Jov
