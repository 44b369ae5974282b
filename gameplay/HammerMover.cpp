#include "gameplay/HammerMover.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/HashTween.h"

namespace Jov {

// Local, so a hammer swings the same on a course turned any way.
void HammerMover::OnStarted() {
    engine::HashTween::RotateTo(&gameObject(), {{"z", rotateZ},
                                                {"islocal", true},
                                                {"time", kSwingSeconds},
                                                {"easetype", "easeInOutQuad"},
                                                {"looptype", "pingPong"}});
}

}  // namespace Jov
