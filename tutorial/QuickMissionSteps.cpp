/*
 * Runs the guided first mission as a chain of events. Each AddHandlers ties a step's show event to
 * filling its texts and recording its state, and ties its buttons to what follows. The steps never
 * call one another: a click raises the next step's show event, a close event, or a menu or
 * gameplay event where the game itself must act. Two steps share TutorialAutoCloseStep, whose
 * single routine handle lets a click on the close button cancel the timer.
 */
#include "tutorial/QuickMissionSteps.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/IAPManager.h"
#include "tutorial/UITutorialSkip.h"
#include "ui/gameplay/MapScrollAndPinch.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace UT = Events::UITutorial;

void TutorialSelectMissionPanel::AddHandlers() {
    _hooks.Add(UT::ShowSelectMissionPanel, {this, &TutorialSelectMissionPanel::OnShow});
    _hooks.Add(Events::UIMenu::ProPackBought, {this, &TutorialSelectMissionPanel::OnProPackBought});
    // The click only asks for the purchase; the panel changes when ProPackBought arrives.
    _controls.Click(buyProButton, engine::Delegate<>::Linked(this, [] {
        if (IAPManager::Instance) IAPManager::Instance->BuyProPack();
    }));
}

void TutorialSelectMissionPanel::OnShow() {
    // With no backend the player counts as not owning a pack, so the offer is left as it is.
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const bool ownsProPack = backend && !backend->pfInventory.inventoryProPackList.empty();
    if (bottomPanel) bottomPanel->SetActive(true);
    if (ownsProPack && proPackPanel) proPackPanel->SetActive(false);
    SetText("tutorial_select_mission_description", selectMissionText);
    Record(TutorialLocalState::SelectMission);
    // The skip part may have removed itself, or never been there.
    if (UITutorialSkip* skip = UITutorialSkip::Instance.get()) skip->CheckTutorialState();
}

// Relies on the event alone and does not read the inventory as OnShow does, so the offer goes
// whatever the list holds.
void TutorialSelectMissionPanel::OnProPackBought() {
    if (proPackPanel) proPackPanel->SetActive(false);
    if (UITutorialSkip* skip = UITutorialSkip::Instance.get()) skip->SkipButton();
}

void TutorialSelectQuickMissionPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowModeSelectionPanel, [this] {
        SetText("tutorial_select_quick_mission_description", selectQuickMissionText);
        Record(TutorialLocalState::SelectQuickMission);
        PlayAnimation();
    });
    _controls.Click(selectQuickMissionButton, engine::Delegate<>::Linked(this, [] {
        // Set before the panel is switched on and its event is called, so whatever those two set
        // off finds the flag already raised. A missing map or panel skips only its own line; both
        // events below still go out.
        if (MapScrollAndPinch::Instance) MapScrollAndPinch::Instance->firstOpening = true;
        if (UIManagerMenu::Instance && UIManagerMenu::Instance->QuickMissionPanel)
            UIManagerMenu::Instance->QuickMissionPanel->gameObject().SetActive(true);
        UT::ShowMissionListPanel.Call();
        Events::UIMenu::ShowQuickMissionPanel.Call();
    }));
}

void TutorialSelectMissionFromListPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowMissionListPanel, [this] {
        SetText("tutorial_select_mission_from_list_description", selectMissionFromListText);
        Record(TutorialLocalState::SelectMissionFromList);
        PlayAnimation();
    });
    // The listener picks no mission itself; it only brings up the next step.
    _controls.Click(selectMissionFromListButton,
                    engine::Delegate<>::Linked(this, [] { UT::ShowStartMissionPanel.Call(); }));
}

void TutorialStartSelectedMissionPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowStartMissionPanel, [this] {
        SetText("tutorial_start_mission_description", startMissionText);
        Record(TutorialLocalState::StartMissionPanel);
        PlayAnimation();
    });
    // This raises a menu event and no tutorial one, so the chain of clicks pauses here until
    // ShowCharacterControlPanel is called.
    _controls.Click(startMissionButton,
                    engine::Delegate<>::Linked(this, [] { Events::UIMenu::StartQuickMission.Call(); }));
}

void TutorialCharacterControlPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowCharacterControlPanel, [this] {
        SetText("tutorial_gameplay_control_pad_description", controlPadText);
        SetText("tutorial_gameplay_joystick_description", joystickText);
        Record(TutorialLocalState::CharacterControl);
        PlayAnimation();
    });
    // Either control moves the guide on, and each click raises the event again, since nothing here
    // remembers an earlier one.
    _controls.Click(controlPadButton, engine::Delegate<>::Linked(this, [] { UT::ShowGarageArrows.Call(); }));
    _controls.Click(joystickButton, engine::Delegate<>::Linked(this, [] { UT::ShowGarageArrows.Call(); }));
}

void TutorialStartEnginePanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowStartEngineButtonPanel, [this] {
        SetText("tutorial_gameplay_engine_start_description", startEngineText);
        Record(TutorialLocalState::StartEngine);
        PlayAnimation();
    });
    _controls.Click(startEngineButton, engine::Delegate<>::Linked(this, [] {
        Events::UIGamePlay::StartEngine.Call();
        UT::ShowTruckControlPanel.Call();
    }));
}

void TutorialAutoCloseStep::OnDisabled() {
    // Without this, a wait still pending could raise the close event for a step already switched
    // off.
    StopRoutine(_autoClose);
    TutorialGuideStep::OnDisabled();
}

void TutorialAutoCloseStep::RestartAutoClose(double seconds, Event<>& close) {
    // The old wait must end before its handle is overwritten, or it would run on out of reach.
    // Shown at 0 s and again at 3 s with a 5 s wait, the step closes at 8 s, not at 5 s.
    StopRoutine(_autoClose);
    _autoClose = StartRoutine(AutoClose(seconds, close));
}

void TutorialAutoCloseStep::CloseNow(Event<>& close) {
    // Stopping comes first: a 3 s step closed by hand at 2 s gets no second close at 3 s, and a
    // listener that shows the step again during the call keeps the new wait it started.
    StopRoutine(_autoClose);
    close.Call();
}

// The event is held by reference across the wait, so it must outlive the routine; the callers pass
// events of namespace scope, not local ones.
engine::Routine TutorialAutoCloseStep::AutoClose(double seconds, Event<>& close) {
    co_await engine::Wait::GameSeconds(seconds);
    close.Call();
}

void TutorialTruckControlPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowTruckControlPanel, [this] {
        SetText("tutorial_gameplay_horn_description", hornText);
        SetText("tutorial_gameplay_get_off_truck_description", getOffTruckText);
        SetText("tutorial_gameplay_tap_close_description", tapToCloseText);
        SetText("tutorial_gameplay_selector_description", selectorText);
        SetText("tutorial_gameplay_rearview_mirror_description", rearViewMirrorText);
        SetText("tutorial_gameplay_gear_box_description", gearBoxText);
        SetText("tutorial_gameplay_cruise_control_description", cruiseControlText);
        SetText("tutorial_gameplay_gas_description", gasText);
        SetText("tutorial_gameplay_brake_description", brakeText);
        Record(TutorialLocalState::TruckControl);
        RestartAutoClose(kAutoCloseSeconds, UT::CloseTruckControlPanel);
    });
    // Goes through CloseNow because the pending wait has to be stopped as well as the event
    // raised.
    _controls.Click(closeButton, engine::Delegate<>::Linked(this, [this] { CloseNow(UT::CloseTruckControlPanel); }));
}

void TutorialFollowNavigationPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowFollowNavigationPanel, [this] {
        SetText("tutorial_gameplay_navigation_trailer_description", followNavText);
        Record(TutorialLocalState::FollowNavigation);
        PlayAnimation();
    });
    _controls.Click(closeFollowNavPanelButton,
                    engine::Delegate<>::Linked(this, [] { UT::CloseFollowNavigationPanel.Call(); }));
}

void TutorialUseMirrorPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowUseMirrorPanel, [this] {
        RestartAutoClose(kAutoCloseSeconds, UT::CloseUseMirrorPanel);
        SetText("tutorial_gameplay_use_rearview_mirror_description", useMirrorText);
        Record(TutorialLocalState::UseMirror);
        PlayAnimation();
    });
    _controls.Click(closeMirrorPanelButton,
                    engine::Delegate<>::Linked(this, [this] { CloseNow(UT::CloseUseMirrorPanel); }));
}

void TutorialUseNavigationPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowUseNavigationPanel, [this] {
        SetText("tutorial_gameplay_navigation_route_description", useNavText);
        Record(TutorialLocalState::UseNavigation);
        PlayAnimation();
    });
    _controls.Click(openMinimapButton, engine::Delegate<>::Linked(this, [] {
        // The map is asked for before the step closes, so listeners of the close event run after
        // that request.
        Events::UIGamePlay::ShowMiniMapPanel.Call(true);
        UT::CloseUseNavigationPanel.Call();
    }));
}

void TutorialMissionCompleted::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowMissionCompletedPanel, [this] {
        SetText("tutorial_gameplay_mission_completed_description", missionCompletedText);
        Record(TutorialLocalState::MissionCompleted);
    });
    // Only announces the close; no other step is started from here.
    _controls.Click(continueButton, engine::Delegate<>::Linked(this, [] { UT::CloseMissionCompletedPanel.Call(); }));
}

}  // namespace Jov
