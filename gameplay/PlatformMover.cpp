/*
 * Hands the platform's whole motion to one endless tween at start, so no frame code is needed.
 */
#include "gameplay/PlatformMover.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/HashTween.h"

namespace Jov {

void PlatformMover::OnStarted() {
    // The target is computed once, from the starting local position. A movingTime of 2 gives 3 s.
    engine::HashTween::MoveTo(&gameObject(), {{"position", transform().localPosition() + moveDistance},
                                              {"islocal", true},
                                              {"time", movingTime * kTimeFactor},
                                              {"easetype", "easeInOutCubic"},
                                              {"looptype", "pingPong"}});
}

}  // namespace Jov
