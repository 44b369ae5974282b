/*
 * Turns the trucks-upgraded event into feedback on the upgrade screen. While the component is
 * enabled, OnTrucksUpgraded maps the upgrade type to one arrow and a set of bars, starts the
 * arrow's tweens and plays the shine on the chosen bars. The handler does not wait for the tweens:
 * each later step is started by the completion of the one before.
 */
#include "ui/menu/UpgradePanelAnimation.h"

#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "models/functions/UpgradeType.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/ImageFade.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(UpgradePanelAnimation, engine::Component, engineUpArrowEffect, turboUpArrowEffect,
                       tireUpArrowEffect, gearboxUpArrowEffect, suspensionUpArrowEffect, fuelTankUpArrowEffect,
                       speedBar, handlingBar, offroadBar);

namespace {

void Shine(const engine::Ref<engine::Image>& bar) {
    // A bar that is not assigned, or whose object has no UIShiny, is skipped silently.
    auto* shine = bar ? bar->gameObject().Get<platform::uieffects::UIShiny>() : nullptr;
    if (shine) shine->Play();
}

engine::Tween FadeAlpha(engine::Image* image, float end) {
    return FadeImageAlpha(image, end, UpgradePanelAnimation::kStepSeconds);
}

}  // namespace

void UpgradePanelAnimation::OnEnabled() {
    _hooks.Add(Events::PlayFab::MyTrucksUpgraded, {this, &UpgradePanelAnimation::OnTrucksUpgraded});
}

void UpgradePanelAnimation::OnDisabled() {
    _hooks.RemoveAll();
}

void UpgradePanelAnimation::OnTrucksUpgraded(Events::Args::UpgradeType upgradeType) {
    struct Feedback {
        engine::Ref<engine::Image>* arrow;
        bool speed, handling, offroad;
    };
    Feedback feedback{};
    switch (upgradeType) {
        case M::UpgradeType::Engine: feedback = {&engineUpArrowEffect, true, false, false}; break;
        case M::UpgradeType::Turbo: feedback = {&turboUpArrowEffect, true, false, false}; break;
        case M::UpgradeType::Tire: feedback = {&tireUpArrowEffect, true, true, true}; break;
        case M::UpgradeType::Gearbox: feedback = {&gearboxUpArrowEffect, true, true, false}; break;
        case M::UpgradeType::Suspension: feedback = {&suspensionUpArrowEffect, false, true, true}; break;
        case M::UpgradeType::FuelTank: feedback = {&fuelTankUpArrowEffect, true, false, false}; break;
        default: return;
    }
    // The default branch above has already returned for unknown types, so the arrow pointer is set
    // here. The Ref it points to may still be empty; then no arrow moves, but the bars shine all
    // the same.
    PlayUpgradeAnimation(feedback.arrow->get());
    if (feedback.speed) Shine(speedBar);
    if (feedback.handling) Shine(handlingBar);
    if (feedback.offroad) Shine(offroadBar);
}

void UpgradePanelAnimation::PlayUpgradeAnimation(engine::Image* image) {
    if (!image) return;
    engine::Transform* arrow = &image->transform();
    // try_emplace keeps an existing entry. If the arrow is 120 above its place when the next
    // upgrade comes, start is still the resting position, and the target is 300 above rest rather
    // than 420.
    const engine::Vector3 start = _restingPositions.try_emplace(arrow, arrow->localPosition()).first->second;
    FadeAlpha(image, 1);
    engine::Tween::MoveLocal(arrow, start + engine::Vector3{0, kArrowRise, 0}, kStepSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([image, arrow, start] {
            // The way down waits for the fade-out, so after a single upgrade the arrow travels
            // back unseen.
            FadeAlpha(image, 0).OnComplete([arrow, start] {
                engine::Tween::MoveLocal(arrow, start, kStepSeconds).SetEase(engine::Ease::OutSine);
            });
        });
}

}  // namespace Jov
