/*
 * Turns a weapon's hit, or a direct call to CitizenDead, into a single death, with the object's
 * own removal as the last step.
 */
#include "gameplay/DestructibleProp.h"

#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/CashPickups.h"
#include "platform/character/WeaponHitBox.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

void DestructibleProp::OnTriggerEnter(engine::Collider& other) {
    if (dynamic_cast<const platform::character::WeaponHitBox*>(&other)) CitizenDead();
}

void DestructibleProp::CitizenDead() {
    if (isDead) return;
    // Set before the calls below, so another hit, even one raised from inside them, returns at
    // once.
    isDead = true;
    // One report per kill: the gameplay UI raises the police level on each, so a second would count it twice.
    if (UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get()) {
        ui->HitCitizen();
        ui->HitCitizenAudio(male);
    }
    const engine::Transform& pose = transform();
    if (objectToInstantiate) {
        if (engine::GameObject* effect =
                engine::BuiltIn::Instantiate(objectToInstantiate.get(), pose.position(), pose.rotation()))
            effect->transform().setLocalScale(pose.localScale());
    } else {
        CashPickups::Current().noDeathEffect.Warn("DestructibleProp: a pedestrian died without a death effect");
    }
    CashPickups::Current().DropOne(pose.position(), pose.rotation());
    UIManagerGamePlay::OnCitizenDead.Call(pose.position());
    // Kept last because pose refers to this object's own transform, which the effect, the pickup
    // and the listeners' call all read.
    engine::World::Destroy(&gameObject());
}

}  // namespace Jov
