#include "gameplay/HitchhikerPanel.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/HitchHikerArea.h"
#include "truck/CarCollision.h"
#include "ui/framework/GroupFade.h"

namespace Jov {

namespace {

void FadeRealTime(const engine::Ref<engine::PanelGroup>& group, float to) {
    if (!group) return;
    group->gameObject().SetActive(true);
    // The pop-up never holds the road's controls: only its own button takes taps, and only while shown.
    group->setInteractable(to > 0);
    group->setBlocksInput(to > 0);
    GroupFade::To(group, to, HitchhikerPanel::kFadeSeconds).SetUpdate(true);
}

}  // namespace

void HitchhikerPanel::OnCreated() {
    if (!Instance) Instance = this;
}

void HitchhikerPanel::OnDestroyed() {
    if (Instance.get() == this) Instance = nullptr;
}

void HitchhikerPanel::OnEnabled() { _controls.Click(pickUpBtn, {this, &HitchhikerPanel::PickUp}); }

void HitchhikerPanel::OnDisabled() { _controls.RemoveAll(); }

void HitchhikerPanel::PopupShow(bool isFull) { FadeRealTime(isFull ? passengerFull : passengerPickup, 1); }

void HitchhikerPanel::PopupHide() {
    const bool fullShown = passengerFull && passengerFull->opacity() >= 1;
    FadeRealTime(fullShown ? passengerFull : passengerPickup, 0);
}

void HitchhikerPanel::PickUp() {
    // The last trigger entered may have been picked up already or unloaded with its world part.
    const auto* hub = CarCollision::Instance ? CarCollision::Instance.get() : nullptr;
    engine::Collider* trigger = hub ? hub->tmpCol.get() : nullptr;
    HitchHikerArea* area = trigger ? trigger->gameObject().FindAbove<HitchHikerArea>() : nullptr;
    if (area && !area->gameObject().IsDestroyRequested()) {
        const int personId = area->id;
        engine::World::Destroy(&area->gameObject());
        Events::GamePlay::HitchhikingEnter.Call(personId);
    }
    PopupHide();
}

}  // namespace Jov
