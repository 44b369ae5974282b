#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "truck/TruckPressButton.h"

namespace Jov {

// A steering arrow of the scene (one instance per side). While pressed its side's share of the steering grows
// with the shared sensitivity and the player's arrow sensitivity; released, it falls back by `gravity`. Every
// instance writes the difference of the two shares into the truck's steering each frame.
//
// Nothing gives the shared sensitivity a value, so these arrows steer nothing and hold the steering at 0 on
// every frame they run: the game's scenes steer through the driving screen's arrow events instead.
class ArrowsControlButton : public TruckPressButton {
public:
    void OnPress(bool pressing) override;
    void OnFrame() override;

    static inline float sensitivity = 0;
    static inline float rightInput = 0;
    static inline float leftInput = 0;
    float gravity = 5;
    bool right = false;
    bool left = false;
    bool rpressing = false;
    bool lpressing = false;
    engine::Ref<engine::Transform> Pivot;
    bool leftOnce = false;   // feeds nothing
    bool rightOnce = false;  // feeds nothing

    ENGINE_COPYABLE(engine::Component, gravity, right, left, Pivot);

private:
    // The shared share of one side after this frame.
    float Stepped(float share, bool pressing) const;
};

}  // namespace Jov
