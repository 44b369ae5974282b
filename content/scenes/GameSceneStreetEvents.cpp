/*
 * Creates the street events' interface and registers the objects and sounds that events load by
 * path. The screen builders put parts under the canvas and store them in fields of the gameplay
 * manager, which is then able to switch and fill them without a search by name. Buttons lead back
 * the same way, each calling a member function of that manager. Starters, courses, colliders, the
 * timer and the clips are handed over as factories under path strings, so a path and the code that
 * asks for it have to agree.
 */
#include "content/scenes/GameSceneStreetEvents.h"

#include <memory>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckPointKeeper.h"
#include "gameplay/EventProperties.h"
#include "ui/gameplay/TimerObject.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/gameplay/WeaponHudController.h"

namespace content {

namespace {

using engine::GameObject;
using menu_widgets::PageButton;
using menu_widgets::Placed;
using Ui = Jov::UIManagerGamePlay;

// A part switched on and off by the event frame, with a group for its fades; it starts switched off.
GameObject* Group(const char* name, GameObject* parent, engine::Vector2 offset, engine::Vector2 size) {
    // The part comes back inactive, so whatever is built under it stays out of sight until the
    // part is switched on, even though the children's own flags are left on.
    GameObject* object = Placed(name, parent, offset, size);
    object->Add<engine::PanelGroup>();
    object->SetActive(false);
    return object;
}

engine::Text* Label(const char* name, GameObject* parent, engine::Vector2 offset) {
    return Placed(name, parent, offset, {200, 60})->Add<engine::Text>();
}

// The listener keeps the manager's address together with the member function, so the manager has
// to live as long as the button can be pressed.
engine::Button* EventButton(Ui& ui, const char* name, GameObject* parent, engine::Vector2 at, void (Ui::*press)()) {
    engine::Button* button = PageButton(name, parent, at, {300, 120});
    button->onClick.AddPersistentListener({&ui, press});
    return button;
}

// The labels and the button are never switched off themselves; they appear and vanish with the
// card.
void BuildCard(Ui& ui, GameObject* canvas) {
    GameObject* card = Group("EventInfoParent", canvas, {0, 200}, {500, 300});
    ui.eventInfoParent = card;
    ui.eventTitleText = Label("EventTitleText", card, {0, 100});
    ui.eventRewardText = Label("EventRewardText", card, {0, 30});
    ui.startEventButton = EventButton(ui, "StartEventButton", card, {0, -80}, &Ui::StartEvent);
}

// The four dashboards take the same place and size, at -700, 300, so two of them switched on
// together would cover each other.
void BuildDashboards(Ui& ui, GameObject* canvas) {
    ui.faderEvent = Group("FaderEvent", canvas, {0, 0}, {0, 0});
    ui.currentDashboardTitleLabel = Label("CurrentDashboardTitleLabel", canvas, {0, 380});
    // A label is not made by Group, so it has to be switched off by hand here.
    ui.currentDashboardTitleLabel->gameObject().SetActive(false);
    GameObject* timeTrial = Group("TimeTrialDashboardParent", canvas, {-700, 300}, {300, 200});
    ui.timeTrialDashboardParent = timeTrial;
    ui.totalCheckpointLabel = Label("TotalCheckpointLabel", timeTrial, {60, 0});
    ui.completedCheckpointLabel = Label("CompletedCheckpointLabel", timeTrial, {-60, 0});
    ui.timeTrialTimerLabel = Label("TimeTrialTimerLabel", timeTrial, {0, 60});
    GameObject* parkour = Group("ParkourDashboardParent", canvas, {-700, 300}, {300, 200});
    ui.parkourDashboardParent = parkour;
    ui.totalParkourCheckpointLabel = Label("TotalParkourCheckpointLabel", parkour, {60, 0});
    ui.completedParkourCheckpointLabel = Label("CompletedParkourCheckpointLabel", parkour, {-60, 0});
    GameObject* drift = Group("DriftDashboardParent", canvas, {-700, 300}, {300, 200});
    ui.driftDashboardParent = drift;
    ui.totalDriftCheckpointLabel = Label("TotalDriftCheckpointLabel", drift, {60, 0});
    ui.completedDriftCheckpointLabel = Label("CompletedDriftCheckpointLabel", drift, {-60, 0});
    ui.driftExtremeBar = Placed("DriftExtremeBar", drift, {0, -60}, {200, 20})->Add<engine::Image>();
    ui.driftExtremeCurrentPointsText = Label("DriftExtremeCurrentPointsText", drift, {-60, 60});
    ui.driftExtremeRequiredPointsText = Label("DriftExtremeRequiredPointsText", drift, {60, 60});
    GameObject* sprint = Group("SprintRaceDashboardParent", canvas, {-700, 300}, {300, 200});
    ui.sprintRaceDashboardParent = sprint;
    ui.sprintRaceTimerLabel = Label("SprintRaceTimerLabel", sprint, {0, 60});
    ui.wrongWayParent = Group("WrongWayParent", canvas, {0, 250}, {400, 100});
    GameObject* wait = Group("StarterWaitParent", canvas, {0, 0}, {300, 300});
    ui.starterWaitParent = wait;
    ui.starterWaitLabel = Label("StarterWaitLabel", wait, {0, 0});
}

// Both screens are nested groups that each start off. A part shows once it and all the groups
// above it are on, which lets the manager reveal a screen step by step.
void BuildResultScreens(Ui& ui, GameObject* canvas) {
    GameObject* finished = Group("FinishedParent", canvas, {0, 0}, {0, 0});
    // Anchors in the parent's opposite corners stretch the screen over the whole canvas, which its
    // size of zero would not do alone.
    finished->Get<engine::RectTransform>()->setAnchorMin({0, 0});
    finished->Get<engine::RectTransform>()->setAnchorMax({1, 1});
    ui.finishedParent = finished;
    // The pivot stays switched on inside the finished screen and has its own group, so it can be
    // faded apart from the rest.
    GameObject* pivot = Placed("FinishedTextPivot", finished, {0, 0}, {600, 200});
    pivot->Add<engine::PanelGroup>();
    ui.finishedTextPivot = pivot;
    // The text begins at the same offset as the start marker. The end marker is at the same
    // height, 900 units to the right (x from -900 to 0), so moving one marker alone changes the
    // path between them.
    ui.finishedTextRect = Placed("FinishedTextRect", pivot, {-900, 200}, {600, 200})->Get<engine::RectTransform>();
    ui.finishedStartPosition = Placed("FinishedStartPosition", finished, {-900, 200}, {1, 1})->Get<engine::RectTransform>();
    ui.finishedEndPosition = Placed("FinishedEndPosition", finished, {0, 200}, {1, 1})->Get<engine::RectTransform>();
    ui.flashEvent = Placed("FlashEvent", finished, {0, 0}, {0, 0});
    // This group hangs under the finished screen, so switching it on has no visible effect while
    // that screen is off.
    GameObject* final = Group("FinalParent", finished, {0, -100}, {600, 400});
    ui.finalParent = final;
    ui.finishedCashLabel = Label("FinishedCashLabel", final, {0, 100});
    ui.cashRewardText = Label("CashRewardText", final, {0, 40});
    // The continue button has a group of its own inside the final part, so the cash labels can be
    // on show before it.
    GameObject* next = Group("FinishedContinueButtonParent", final, {0, -100}, {300, 120});
    ui.finishedContinueButtonParent = next;
    ui.finishedContinueButton = EventButton(ui, "FinishedContinueButton", next, {0, 0}, &Ui::FinishedContinueButton);

    GameObject* failed = Group("FailedEventParent", canvas, {0, 0}, {1000, 700});
    ui.failedEventParent = failed;
    ui.failedEventTextParent = Group("FailedEventTextParent", failed, {0, 200}, {600, 150});
    // The row is 1000 wide to fit its three buttons exactly: each is 300 wide, centred at -350, 0
    // and 350, which leaves gaps of 50 and ends at -500 and 500.
    GameObject* buttons = Group("FailedEventFinalButtonParent", failed, {0, -150}, {1000, 200});
    ui.failedEventFinalButtonParent = buttons;
    // These three are not stored in the manager; they are shown and hidden through their parent
    // and answer through their listeners.
    EventButton(ui, "TryAgainButton", buttons, {-350, 0}, &Ui::TryAgainButton);
    EventButton(ui, "FailedLeaveButton", buttons, {0, 0}, &Ui::LeaveEventButtonFailed);
    EventButton(ui, "FailedCancelButton", buttons, {350, 0}, &Ui::CancelFailedEventButton);
    // The sprint results lie under the failure screen, so that screen must be on for them to be
    // seen.
    ui.sprintRaceFinishedResultsParent = Group("SprintRaceFinishedResultsParent", failed, {0, 50}, {600, 200});
}

void BuildResetButtons(Ui& ui, GameObject* canvas) {
    GameObject* parkour =
        &EventButton(ui, "ResetParkourButton", canvas, {-860, -100}, &Ui::ResetParkourButton)->gameObject();
    parkour->SetActive(false);
    ui.resetParkourButton = parkour;
    // The parkour pair and the truck pair share two places, at y -100 and y -240. The parkour
    // buttons start off and the truck ones on, and an event has to swap them so they do not
    // overlap.
    ui.returnParkourButton = Group("ReturnParkourButton", canvas, {-860, -240}, {120, 120});
    // The truck-reset buttons are the free roam's; the events only switch them.
    ui.resetCarButton = Placed("ResetCarButton", canvas, {-860, -100}, {120, 120});
    ui.restartCarButton = Placed("RestartCarButton", canvas, {-860, -240}, {120, 120});
}

// Both levels start at the same spot with the same time; they differ in name, level and reward,
// which is 4000 at level 0 and 10000 at level 1.
GameObject* BuildTimeTrialStarter(int level) {
    GameObject* root = GameObject::Create("TimeTrialStarter_" + std::to_string(level));
    root->transform().setPosition({kTimeTrialStartX, 0, kTimeTrialStartZ});
    // The box is 30 long around z 30, so it reaches from about 15 to 45 and ends well before the
    // first checkpoint at 90.
    GameObject* trigger = Trigger(root, "TimeTrialEvent", {kTimeTrialStartX, 0, kTimeTrialStartZ}, {24, 10, 30}, "event");
    auto* event = trigger->Add<Jov::EventProperties>();
    // The type, number and level repeat the pieces of the paths registered below, such as
    // Events/1/TimeTrials/0_TimeTrial, so change them together.
    event->eventType = "TimeTrial";
    event->eventNo = "0";
    event->EventLevel = level;
    event->cashReward = level == 0 ? 4000 : 10000;
    event->time = kTimeTrialSeconds;
    return root;
}

// The checkpoints are bare objects that give positions; the colliders are templates of their own.
GameObject* BuildTimeTrialCourse() {
    GameObject* root = GameObject::Create("TimeTrialCourse_0");
    auto* keeper = root->Add<Jov::CheckPointKeeper>();
    for (int i = 0; i < 2; ++i) {
        GameObject* checkpoint = GameObject::Create("Checkpoint" + std::to_string(i), root);
        // Counting from i + 1 keeps the first checkpoint off the start: with the start at z 30
        // they stand at 90 and 150. They enter the keeper's list in driving order.
        checkpoint->transform().setPosition({kTimeTrialStartX, 0, kTimeTrialStartZ + 60.f * float(i + 1)});
        keeper->checkpoints.push_back(checkpoint);
    }
    return root;
}

}  // namespace

// The starters' parent is made without a parent of its own because it holds objects of the world,
// not parts of the canvas.
void BuildStreetEventScreens(Ui& ui, GameObject* canvas) {
    GameObject* starters = GameObject::Create("EventsParent");
    ui.eventsParent = starters;
    GameObject* topLeft = Placed("TopLeftParent", canvas, {-800, 440}, {200, 120});
    ui.topLeftParent = topLeft;
    BuildDashboards(ui, canvas);
    BuildResetButtons(ui, canvas);
    BuildResultScreens(ui, canvas);
    BuildCard(ui, canvas);
    // The pause panel must be built before this call. Without one, the leave button is not made
    // and its field is left untouched.
    if (ui.PausePanel) {
        engine::Button* leave = EventButton(ui, "LeaveEventButton", &ui.PausePanel->gameObject(), {0, -200},
                                            &Ui::LeaveEventButton);
        leave->gameObject().SetActive(false);
        ui.leaveEventButton = &leave->gameObject();
    }
}

// The character canvas has to be set before this runs; otherwise it returns without building a HUD
// or reporting anything.
void BuildWeaponHud(Ui& ui) {
    if (!ui.characterCanvas) return;
    GameObject* screen = &ui.characterCanvas->gameObject();
    GameObject* hud = Placed("WeaponHud", screen, {0, 0}, {0, 0});
    auto* weapons = hud->Add<Jov::WeaponHudController>();
    weapons->actionButton = &PageButton("ActionButton", hud, {800, -300}, {160, 160})->gameObject();
    weapons->riffleAim = Placed("RiffleAim", hud, {0, 0}, {300, 300});
    // The crosshair is a sibling of the aiming frame, not its child, so switching the frame off
    // does not hide it.
    weapons->riffleCrosshair = Placed("RiffleCrosshair", hud, {40, 40}, {40, 40});
}

// Each factory captures its values by copy, because it can run after the loops here have ended.
void RegisterStreetEventAssets() {
    for (int level = 0; level <= 1; ++level)
        engine::BuiltIn::RegisterTemplate("Events/EventStarters/" + std::to_string(level) + "/TimeTrial/0",
                                          [level] { return BuildTimeTrialStarter(level); });
    // Both levels register the same course function, so a change to the course affects them both.
    for (int level = 0; level <= 1; ++level)
        engine::BuiltIn::RegisterTemplate("Events/" + std::to_string(level) + "/TimeTrials/0_TimeTrial",
                                          &BuildTimeTrialCourse);
    for (const char* path : {"Events/CheckpointColliderTime", "Events/CheckpointColliderParkour",
                             "Events/CheckpointColliderDrift"})
        engine::BuiltIn::RegisterTemplate(path, [path] {
            // Dropping 7 characters removes "Events/" and names the object, for example,
            // CheckpointColliderTime. A path with another prefix would need another count. It has
            // no parent and sits at the origin, so whoever creates it must place it.
            return Trigger(nullptr, std::string(path).substr(7), {0, 0, 0}, {20, 10, 6}, "checkpoint");
        });
    engine::BuiltIn::RegisterTemplate(Jov::TimerObject::kTemplate, [] {
        GameObject* timer = GameObject::Create("TimerObject");
        timer->Add<Jov::TimerObject>();
        return timer;
    });
    engine::BuiltIn::RegisterTemplate("Misc/AllGatesLocked", [] { return GameObject::Create("AllGatesLocked"); });
    struct Clip {
        const char* path;
        float seconds;
    };
    for (const Clip clip : {Clip{"Audios/Three", 0.6f}, Clip{"Audios/Two", 0.6f}, Clip{"Audios/One", 0.6f},
                            Clip{"Audios/Go", 0.8f}, Clip{"Audios/FinishedEvent", 2.f}})
        engine::BuiltIn::Register<engine::AudioClip>(clip.path, [clip] {
            // "Audios/" is also 7 characters long, so Audios/Three gives a clip named Three.
            return std::make_unique<engine::AudioClip>(std::string(clip.path).substr(7), clip.seconds);
        });
}

}  // namespace content
