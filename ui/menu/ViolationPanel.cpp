/*
 * Fills and shows a traffic ticket when a violation event arrives. The red light and speeding
 * handlers each look up their penalty content and stored count, then give FillTicket a Section
 * that refers to their own widgets, so one routine serves both layouts. The photo comes by an
 * event of its own and touches only red light widgets. Close hides both ticket bodies and
 * announces the end of the ticket. Managers are tested before use, so a ticket with missing data
 * still opens, with less on it.
 */
#include "ui/menu/ViolationPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "models/content/ContentViolationData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/values/JovTimeData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ViolationCount.h"
#include "truck/VehicleController.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "world/SpawnManager.h"

namespace Jov {

using screen_parts::SetText;

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(ViolationPanel, engine::Component, violationPanel, redLightViolationOBJ, highSpeedViolationOBJ,
                       dueDateRedLightText, dueDateTimeRedLightText, vehicleRedLightText, violationInfoRedLightText,
                       amountDueRedLightText, violationTypeRedLightImage, redlightPanel, policeRedLightAnimation,
                       dueDateSpeedText, dueDateTimeSpeedText, vehicleSpeedText, violationInfoSpeedText,
                       amountDueSpeedText, violationTypeSpeedImage, speedPanel, policeSpeedAnimation, highSpeedText,
                       redlightRawImage, closeButton);

namespace {

// The owned truck in use, or none when the selected id is not among the owned trucks.
const M::InventoryTruck* SelectedTruck() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || !backend->pfProfile.profileGeneral) return nullptr;
    const M::Text& selected = backend->pfProfile.profileGeneral->SelectedTruckInstanceId;
    // Trucks without an instance id are passed over, so a selection that is not set cannot match
    // one of them. The returned pointer belongs to the backend's list and should be used at once,
    // not kept.
    for (const auto& truck : backend->pfInventory.truckList)
        if (truck && truck->ItemInstanceId && truck->ItemInstanceId == selected) return truck.get();
    return nullptr;
}

// Every animation with the ticket's id on the object of `animation`, from its start.
void Replay(const engine::Ref<engine::TweenAnimation>& animation) {
    if (!animation) return;
    // One object can carry several animations, so all of them are visited and those with another
    // id are left as they are.
    for (engine::TweenAnimation* each : animation->gameObject().GetAll<engine::TweenAnimation>()) {
        if (each->id != ViolationPanel::kAnimationId) continue;
        each->Rewind();
        each->Play();
    }
}

// Null when there is no backend or it holds no violation content. The handlers then pass a null
// violation on, which ends as a ticket without a fine.
const M::ContentViolationData* ViolationContent() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend ? backend->pfContent.contentViolationData.get() : nullptr;
}

// Null makes the handlers count from 0, so the ticket is treated as the first offence.
const M::ViolationCount* StoredCounts() {
    return GameplayManager::Instance ? GameplayManager::Instance->violationCount.get() : nullptr;
}

}  // namespace

void ViolationPanel::OnEnabled() {
    _hooks.Add(Events::GamePlay::RedLightViolation, {this, &ViolationPanel::OnRedLightViolation});
    // This is the event behind the speeding ticket.
    _hooks.Add(Events::GamePlay::PoliceCarViolation, {this, &ViolationPanel::OnPoliceCarViolation});
    _hooks.Add(Events::GamePlay::RedLightViolationPhoto, {this, &ViolationPanel::OnRedLightViolationPhoto});
    _controls.Click(closeButton, {this, &ViolationPanel::Close});
}

// The close button's listener goes too, so a panel enabled again closes once per press.
void ViolationPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

const M::ViolationPenalty* ViolationPanel::FindPenalty(const M::Violation* violation, int order) {
    if (!violation || !violation->violationPenaltyList || violation->violationPenaltyList->empty()) return nullptr;
    const auto& list = *violation->violationPenaltyList;
    for (const auto& penalty : list)
        if (penalty && penalty->Order == order) return penalty.get();
    // The fallback goes by position, not by the highest Order. With orders 1, 2, 3 a fifth offence
    // gets the entry of order 3; with 3, 1, 2 it would get that of order 2. If the last entry is
    // null, the result is null too, and FillTicket treats it as no fine.
    return list.back().get();
}

// The values are matched to Section's members by position, and many share a type, so two swapped
// texts would still compile and show up in the wrong place. The members are references into this
// panel, so a Section must not outlive it.
ViolationPanel::Section ViolationPanel::RedLightSection() {
    return {redLightViolationOBJ,      dueDateRedLightText,        dueDateTimeRedLightText,
            vehicleRedLightText,       violationInfoRedLightText,  amountDueRedLightText,
            violationTypeRedLightImage, redlightPanel,             policeRedLightAnimation};
}

ViolationPanel::Section ViolationPanel::SpeedSection() {
    return {highSpeedViolationOBJ, dueDateSpeedText,       dueDateTimeSpeedText,
            vehicleSpeedText,      violationInfoSpeedText, amountDueSpeedText,
            violationTypeSpeedImage, speedPanel,           policeSpeedAnimation};
}

void ViolationPanel::FillTicket(const Section& section, const M::Violation* violation, int storedCount,
                                const std::string& offence) {
    if (section.body) section.body->SetActive(true);

    const TimeManager* clock = TimeManager::Instance.get();
    // If the clock, its profile time or the time data is missing, the date and hour keep whatever
    // text they had.
    if (const M::JovTimeData* time = clock && clock->profileTime ? clock->profileTime->jovTimeData.get() : nullptr) {
        SetText(section.dueTime, NumberFloatManager::FloatText(time->Hour));
        SetText(section.dueDate,
                std::to_string(time->Day) + "/" + std::to_string(time->Month) + "/" + std::to_string(time->Year));
    }

    // The name is set by an asynchronous call, and only when a truck is found. Clearing the text
    // first keeps the previous ticket's truck from showing meanwhile, or for good when there is
    // none.
    SetText(section.vehicle, "");
    if (const M::InventoryTruck* truck = SelectedTruck(); truck && section.vehicle && LocalizationManager::Instance)
        LocalizationManager::Instance->SetTextAsync(truck->TruckName.value_or(""), section.vehicle.get(), "");

    // The stored count is taken as not yet including this offence: a count of 2 gives order 3,
    // which selects the penalty and also appears in the sentence as "for 3 times".
    const int order = storedCount + 1;
    const M::ViolationPenalty* penalty = FindPenalty(violation, order);
    const M::JovCurrency* fine = penalty ? penalty->penaltyCurrency.get() : nullptr;
    if (!fine) {
        // No fine is set for this offence: the ticket shows none rather than another offence's.
        SetText(section.info, "");
        SetText(section.amountDue, "");
        if (section.currency) section.currency->gameObject().SetActive(false);
    } else {
        if (UIManager::Instance)
            UIManager::Instance->SetCurrencySpriteAsync(fine->CurrencyCode, section.currency.get());
        // Both texts use the same amount; the minus sign is added only for the amount line.
        const std::string amount = std::to_string(fine->Amount);
        SetText(section.info, "fined " + amount + " due to " + offence + " for " + std::to_string(order) + " times");
        SetText(section.amountDue, "-" + amount);
    }

    // The animations are replayed last, after the body has been switched on and the fields set.
    Replay(section.panel);
    Replay(section.police);
}

void ViolationPanel::OnRedLightViolation() {
    engine::Log::Info("RedLightViolation");
    const M::ContentViolationData* content = ViolationContent();
    const M::ViolationCount* counts = StoredCounts();
    FillTicket(RedLightSection(), content ? content->redLightViolation.get() : nullptr,
               counts ? counts->RedLightViolationCount : 0, "running the red light");
}

void ViolationPanel::OnPoliceCarViolation(engine::Transform*) {
    const M::ContentViolationData* content = ViolationContent();
    const M::ViolationCount* counts = StoredCounts();
    FillTicket(SpeedSection(), content ? content->highSpeedViolation.get() : nullptr,
               counts ? counts->HighSpeedViolationCount : 0, "speeding");
    // The speed is read once, as the event arrives, so the ticket keeps that figure while the
    // truck's speed changes. Without a spawner or a vehicle controller the text stays as it was.
    const SpawnManager* spawner = SpawnManager::Instance.get();
    if (const VehicleController* truck = spawner ? spawner->currentTruckPool->RCC.get() : nullptr)
        SetText(highSpeedText, NumberFloatManager::FloatText(truck->speed));
}

void ViolationPanel::OnRedLightViolationPhoto(engine::RenderTexture* photo) {
    if (redlightRawImage) redlightRawImage->setRenderTexture(photo);
    // FillTicket switches on the section's body, while the object carrying this animation is
    // switched on here, after the new photo is in place.
    if (redlightPanel) redlightPanel->gameObject().SetActive(true);
}

void ViolationPanel::Close() {
    Events::UIGamePlay::ShowGamePlayPanel.Call();
    PanelActivator::DeActivePanel(violationPanel);
    // Both bodies are hidden whichever ticket was open. A new ticket switches on only its own
    // body, so one left active would show beside it.
    if (redLightViolationOBJ) redLightViolationOBJ->SetActive(false);
    if (highSpeedViolationOBJ) highSpeedViolationOBJ->SetActive(false);
    // Raised once the bodies are switched off; the truck is released after that.
    Events::UIGamePlay::ViolationPanelClose.Call();
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
}

}  // namespace Jov
