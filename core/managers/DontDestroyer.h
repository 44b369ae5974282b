#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// Keeps the first object that carries it across scene loads; a later copy (from reloading its scene)
// removes itself.
class DontDestroyer final : public engine::Component {
public:
    static inline engine::Ref<DontDestroyer> Instance;
    void OnCreated() override;
};

}  // namespace Jov
