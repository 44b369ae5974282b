#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/ControlHooks.h"

namespace Jov {

// The roadside pick-up pop-up pair: the offer ("passengerPickup" with its pick-up button) or the notice that
// the cab is full ("passengerFull"). The truck's hub shows one when it drives into a "hitchhiking" trigger and
// hides it when it leaves. A click seats the person of the area the truck last entered (GamePlay.
// HitchhikingEnter with the area's person id) and removes that area; when that area is gone already the
// pop-up only hides. Fades run on real time, so a paused game still closes the pop-up.
class HitchhikerPanel : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;
    // The first one created stays the one the truck's hub reaches.
    static inline engine::Ref<HitchhikerPanel> Instance;

    engine::Ref<engine::PanelGroup> passengerPickup;
    engine::Ref<engine::PanelGroup> passengerFull;
    engine::Ref<engine::Button> pickUpBtn;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void PopupShow(bool isFull);
    void PopupHide();

    ENGINE_COPYABLE(engine::Component, passengerPickup, passengerFull, pickUpBtn);

private:
    void PickUp();

    ControlHooks _controls;
};

}  // namespace Jov
