/*
 * Subscribes to the window event while enabled and looks up the object's Rigidbody each time.
 */
#include "gameplay/IKControlMoments.h"

#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/CharacterAnimations.h"

namespace Jov {

// Defined here because the header only forward-declares CharacterAnimations, while this file
// includes its full type.
ENGINE_COPYABLE_DEFINE(IKControlMoments, engine::Component, ikActive, steeringWheel, lWindow, characterAnimations,
                       multiplier, rotMultiplierRight, rotMultiplierLeft);

void IKControlMoments::OnEnabled() {
    _body = gameObject().Get<engine::Rigidbody>();
    _hooks.Add(Events::UIGamePlay::LWindowOpened, {this, &IKControlMoments::LWindowOpened});
}

void IKControlMoments::OnDisabled() { _hooks.RemoveAll(); }

}  // namespace Jov
