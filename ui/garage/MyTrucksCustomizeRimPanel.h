#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace Jov {

// The garage's rim page. For now it only clears the rims of the truck on show before a new set is placed.
class MyTrucksCustomizeRimPanel : public engine::Component {
public:
    // The page while the garage holds it; none otherwise.
    static inline engine::Ref<MyTrucksCustomizeRimPanel> Instance;

    void OnCreated() override { Instance = this; }

    // On the spawner's current truck, when all four main wheels carry a rim: every object under the four main
    // wheels and the first one under each extra rear wheel go (at the end of the frame). A truck with a bare
    // main wheel keeps everything.
    void DestroyOldRims();

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
