/*
 * Builds the tutorial's canvas, with one hidden panel per step, and registers the animator
 * controller of its guide character. The canvas root carries one part manager per chain, and the
 * builders store each step's panel group in the manager's fields, while the step's own component
 * gets its texts, button and animations. Most steps come from one template that takes the fields
 * to fill as member pointers. The controller is loaded by path during the build, so the assets
 * have to be registered before the canvas is built. A separate function adds pulsing shines to
 * three existing buttons.
 */
#include "content/scenes/TutorialScreens.h"

#include <memory>
#include <string>
#include <type_traits>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/uieffects/UIParticles.h"
#include "platform/uieffects/UIShiny.h"
#include "tutorial/SelectCharacterTutorialButtonScaler.h"
#include "tutorial/SelectCompanyLogoTutorialButtonScaler.h"
#include "tutorial/QuickMissionSteps.h"
#include "tutorial/SelectTruckTutorialButtonScaler.h"
#include "tutorial/TalentUpSteps.h"
#include "tutorial/TruckBuySteps.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialCreateProfileSelectTruckPanel.h"
#include "tutorial/TutorialCreateProfileSelectionPanel.h"
#include "tutorial/TutorialCreateUserFillPanel.h"
#include "tutorial/TutorialCreateUserPanel.h"
#include "tutorial/TutorialDailyLoginPanel.h"
#include "tutorial/TutorialGarageCreatedPanel.h"
#include "tutorial/TutorialGarageTakenPanel.h"
#include "tutorial/TutorialSelectCharacterPanel.h"
#include "tutorial/TutorialSelectCityConfirmPanel.h"
#include "tutorial/TutorialSelectCityPanel.h"
#include "tutorial/TutorialSelectCompanyLogoPanel.h"
#include "tutorial/TutorialSelectCountryConfirmPanel.h"
#include "tutorial/TutorialUserCreatedPanel.h"
#include "tutorial/TutorialWelcomePanel.h"
#include "tutorial/TutorialsCharacter.h"
#include "tutorial/UITutorialCreate.h"
#include "tutorial/UITutorialDailyLogin.h"
#include "tutorial/UITutorialQuickMission.h"
#include "tutorial/UITutorialSkip.h"
#include "tutorial/UITutorialTalentUp.h"
#include "tutorial/UITutorialTruckBuy.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PanelGroup;
using engine::Vector2;
using panel_parts::TextAt;

// Above the start-up screens and the menu's, below the dialog box, the error overlays and the canvas block.
constexpr int kTutorialCanvasSortOrder = 80;
// Registration and loading both use this constant, so the two sides cannot drift apart.
constexpr const char* kGuideControllerPath = "Tutorial/GuideCharacter";
// Where a step's button stands, clear of its texts.
constexpr Vector2 kStepButtonAt{0, -320};

// Hands out the group and not the object, since the group is what the part managers store. Callers
// get back to the object through gameObject() to add components.
PanelGroup* Step(const char* name, GameObject* canvas) {
    return menu_widgets::HiddenScreen(name, canvas)->Get<PanelGroup>();
}

// Every step button gets the same place and a size of 320 by 110, so a step with a second button
// has to move that one aside itself.
engine::Button* StepButton(const char* name, PanelGroup* step) {
    return menu_widgets::PageButton(name, &step->gameObject(), kStepButtonAt, {320, 110});
}

// A scene-configured tween that waits to be played: a pop of the element's scale.
engine::TweenAnimation* Pop(GameObject* element) {
    auto* pop = element->Add<engine::TweenAnimation>();
    pop->kind = engine::TweenAnimation::Kind::Scale;
    // Two yoyo passes of 0.3 seconds take the scale from 1 to 1.15 and back, 0.6 seconds in all.
    // An odd number of loops would leave the element enlarged.
    pop->endValue = {1.15f, 1.15f, 1};
    pop->duration = 0.3f;
    pop->loops = 2;
    pop->loopType = engine::LoopType::Yoyo;
    pop->ease = engine::Ease::OutQuad;
    // The pop waits for whoever holds it: a hint keeps it as its single animation, a step keeps it
    // in its animation list.
    pop->autoPlay = false;
    return pop;
}

// A hint: a pointer beside the control it explains, with its one animation.
template <class Hint>
PanelGroup* BuildHint(const char* name, GameObject* canvas, Vector2 at) {
    // `Hint` can be any component with an `animation` field. It sits on the object that has the
    // group, while the tween sits on the pointer, so only the pointer changes its size.
    PanelGroup* group = Step(name, canvas);
    auto* hint = group->gameObject().Add<Hint>();
    GameObject* pointer = menu_widgets::Placed("Pointer", &group->gameObject(), at, {120, 120});
    pointer->Add<engine::Image>();
    hint->animation = Pop(pointer);
    return group;
}

void BuildGuideCharacter(GameObject* step) {
    GameObject* guide = menu_widgets::Placed("GuideCharacter", step, {-600, -120}, {300, 600});
    // The controller is not set on the Animator here. It goes into the character component's
    // field, and that component shares the object with the Animator.
    guide->Add<engine::Animator>();
    guide->Add<Jov::TutorialsCharacter>()->_runtimeAnimatorController =
        engine::BuiltIn::Load<engine::AnimatorController>(kGuideControllerPath);
}

// Fills the create chain's fields one step at a time: make the hidden panel, store its group, add
// the step's component to the same object, then wire its texts and button. Titles stand at a
// height of 200, descriptions at 60 and the button at -320, so the three do not overlap. A step
// left out here would leave its field in the manager unset.
void BuildCreateSteps(GameObject* canvas, Jov::UITutorialCreate& create) {
    create.tutorialWelcomePanel = Step("TutorialWelcomePanel", canvas);
    auto* welcome = create.tutorialWelcomePanel->gameObject().Add<Jov::TutorialWelcomePanel>();
    welcome->welcomeTitleText = TextAt("TitleText", &welcome->gameObject(), {0, 200});
    welcome->welcomeDescriptionText = TextAt("DescriptionText", &welcome->gameObject(), {0, 60});
    // The field was assigned just above, so it can serve as the button's parent. The same order,
    // first the group and then the button, holds in the steps that follow.
    welcome->letsStartButton = StepButton("LetsStartButton", create.tutorialWelcomePanel.get());
    BuildGuideCharacter(&welcome->gameObject());

    create.tutorialCreateUserPanel = Step("TutorialCreateUserPanel", canvas);
    auto* createUser = create.tutorialCreateUserPanel->gameObject().Add<Jov::TutorialCreateUserPanel>();
    createUser->createUserText = TextAt("DescriptionText", &createUser->gameObject(), {0, 60});
    createUser->closeCreateUserButton = StepButton("CloseButton", create.tutorialCreateUserPanel.get());

    create.tutorialCreateUserFillPanel = Step("TutorialCreateUserFillPanel", canvas);
    // This step gets its component but no texts or buttons of its own here.
    create.tutorialCreateUserFillPanel->gameObject().Add<Jov::TutorialCreateUserFillPanel>();

    create.tutorialUserCreatedPanel = Step("TutorialUserCreatedPanel", canvas);
    auto* userCreated = create.tutorialUserCreatedPanel->gameObject().Add<Jov::TutorialUserCreatedPanel>();
    userCreated->userCreatedTitleText = TextAt("TitleText", &userCreated->gameObject(), {0, 200});
    userCreated->userCreatedDescriptionText = TextAt("DescriptionText", &userCreated->gameObject(), {0, 60});
    userCreated->closeUserCreatedButton = StepButton("CloseButton", create.tutorialUserCreatedPanel.get());

    create.tutorialSelectCityPanel = Step("TutorialSelectCityPanel", canvas);
    auto* selectCity = create.tutorialSelectCityPanel->gameObject().Add<Jov::TutorialSelectCityPanel>();
    selectCity->selectCityText = TextAt("DescriptionText", &selectCity->gameObject(), {0, 60});
    selectCity->closeSelectCityButton = StepButton("CloseButton", create.tutorialSelectCityPanel.get());

    create.tutorialGarageTakenPanel = Step("TutorialGarageTakenPanel", canvas);
    auto* garageTaken = create.tutorialGarageTakenPanel->gameObject().Add<Jov::TutorialGarageTakenPanel>();
    // The step's only text stands at the height of a title, although its field is named after
    // closing.
    garageTaken->closeGarageTakenText = TextAt("TitleText", &garageTaken->gameObject(), {0, 200});
    garageTaken->closeGarageTakenButton = StepButton("CloseButton", create.tutorialGarageTakenPanel.get());

    // Each hint points at the control whose use it explains.
    create.tutorialSelectCharacterPanel =
        BuildHint<Jov::TutorialSelectCharacterPanel>("TutorialSelectCharacterPanel", canvas, {300, -380});
    create.tutorialSelectTruckPanel =
        BuildHint<Jov::TutorialCreateProfileSelectTruckPanel>("TutorialSelectTruckPanel", canvas, {300, -380});
    create.tutorialSelectCompanyLogoPanel =
        BuildHint<Jov::TutorialSelectCompanyLogoPanel>("TutorialSelectCompanyLogoPanel", canvas, {300, -380});
    // The pointers of the selection and confirm hints stand further right, at 600, than the 300 of
    // the character, truck and logo hints.
    create.tutorialCreateProfileSelectionPanel = BuildHint<Jov::TutorialCreateProfileSelectionPanel>(
        "TutorialCreateProfileSelectionPanel", canvas, {600, -380});
    create.tutorialSelectCountryConfirmPanel =
        BuildHint<Jov::TutorialSelectCountryConfirmPanel>("TutorialSelectCountryConfirmPanel", canvas, {600, -380});
    create.tutorialSelectCityConfirmPanel =
        BuildHint<Jov::TutorialSelectCityConfirmPanel>("TutorialSelectCityConfirmPanel", canvas, {600, -380});
}

// This step is stored in the quick mission manager, not in the create chain, so it has to run with
// that manager already on the canvas.
void BuildGarageCreatedStep(GameObject* canvas, Jov::UITutorialQuickMission& quickMission) {
    quickMission.tutorialGarageCreatedPanel = Step("TutorialGarageCreatedPanel", canvas);
    GameObject* step = &quickMission.tutorialGarageCreatedPanel->gameObject();
    auto* garageCreated = step->Add<Jov::TutorialGarageCreatedPanel>();
    garageCreated->cityNameText = TextAt("CityNameText", step, {0, 200});
    garageCreated->continueButton = StepButton("ContinueButton", quickMission.tutorialGarageCreatedPanel.get());
    // The effect covers an area of 1200 by 800 around the middle of the step, well beyond the
    // badge of 300 by 200.
    GameObject* confetti = menu_widgets::Placed("Confetti", step, {0, 0}, {1200, 800});
    garageCreated->confettiEffect = confetti->Add<platform::uieffects::UIParticles>();
    GameObject* badge = menu_widgets::Placed("GarageBadge", step, {0, 40}, {300, 200});
    badge->Add<engine::Image>();
    // The assignment replaces the whole list, so the badge's pop is the only animation this step
    // holds.
    garageCreated->animationList = {Pop(badge)};
}

// A step of one text and one button: the text above the button, a pop of the text to reveal.
template <class Panel>
Panel* OneButtonStep(const char* name, GameObject* canvas, engine::Ref<engine::PanelGroup>& slot,
                     engine::Ref<engine::Text> Panel::*text, engine::Ref<engine::Button> Panel::*button,
                     const char* buttonName) {
    // The group is written to the caller's slot first, because the component and the button below
    // are both reached through it. Anything the slot held before is overwritten.
    slot = Step(name, canvas);
    // `Panel` is always named by the caller and never deduced, which lets callers pass nullptr for
    // the text or a pointer to a member of a base class. The word `template` is needed because the
    // slot's type depends on `Panel`.
    auto* step = slot->gameObject().template Add<Panel>();
    // A null member pointer means a step without a description. No text object is made then, and
    // the panel has no text field to name.
    if (text) step->*text = TextAt("DescriptionText", &step->gameObject(), {0, 60});
    step->*button = StepButton(buttonName, slot.get());
    // Only panels derived from TutorialGuideStep have the animation list, so the check is made at
    // compile time and other panels still build. The pop is put on the button, not on the text.
    if constexpr (std::is_base_of_v<Jov::TutorialGuideStep, Panel>)
        step->animationList = {Pop(&(step->*button)->gameObject())};
    return step;
}

// Builds the steps from choosing a mission to completing it. Those the manager knows are stored in
// its fields, and the rest only get a temporary slot. The returned panel is kept just where a step
// needs more than its one text and button.
void BuildQuickMissionSteps(GameObject* canvas, Jov::UITutorialQuickMission& chain) {
    using namespace Jov;
    auto* select = OneButtonStep<TutorialSelectMissionPanel>("TutorialSelectMissionPanel", canvas,
                                                             chain.tutorialSelectMissionPanel,
                                                             &TutorialSelectMissionPanel::selectMissionText,
                                                             &TutorialSelectMissionPanel::selectMissionButton, "SelectMissionButton");
    GameObject* bottom = menu_widgets::Placed("BottomPanel", &select->gameObject(), {0, -420}, {1200, 160});
    // The bottom panel is off, and the offer is inside it. The offer itself stays on, so switching
    // on the bottom panel brings up the offer with its buy button.
    bottom->SetActive(false);
    select->bottomPanel = bottom;
    GameObject* offer = menu_widgets::Placed("ProPackOffer", bottom, {400, 0}, {360, 140});
    select->proPackPanel = offer;
    select->buyProButton = menu_widgets::PageButton("BuyProButton", offer, {0, 0}, {320, 110});

    OneButtonStep<TutorialSelectQuickMissionPanel>(
        "TutorialSelectQuickMissionPanel", canvas, chain.tutorialSelectQuickMissionPanel,
        &TutorialSelectQuickMissionPanel::selectQuickMissionText,
        &TutorialSelectQuickMissionPanel::selectQuickMissionButton, "SelectQuickMissionButton");
    OneButtonStep<TutorialSelectMissionFromListPanel>(
        "TutorialSelectMissionFromListPanel", canvas, chain.tutorialSelectMissionFromListPanel,
        &TutorialSelectMissionFromListPanel::selectMissionFromListText,
        &TutorialSelectMissionFromListPanel::selectMissionFromListButton, "SelectMissionFromListButton");
    OneButtonStep<TutorialStartSelectedMissionPanel>(
        "TutorialStartSelectedMissionPanel", canvas, chain.tutorialStartMissionPanel,
        &TutorialStartSelectedMissionPanel::startMissionText, &TutorialStartSelectedMissionPanel::startMissionButton,
        "StartMissionButton");
    OneButtonStep<TutorialStartEnginePanel>("TutorialStartEnginePanel", canvas, chain.tutorialStartEnginePanel,
                                            &TutorialStartEnginePanel::startEngineText,
                                            &TutorialStartEnginePanel::startEngineButton, "StartEngineButton");
    // This step explains several controls at once, so it passes no text to the template and gets
    // its texts from the loop below.
    auto* control = OneButtonStep<TutorialTruckControlPanel>("TutorialTruckControlPanel", canvas,
                                                             chain.tutorialTruckControlPanel, nullptr,
                                                             &TutorialTruckControlPanel::closeButton, "CloseButton");
    // The nine texts run down from 300 in steps of 60: 300, 240, 180 and so on to -180, which is
    // still above the close button at -320. A tenth would stand at -240, close to that button's
    // top edge.
    float y = 300;
    // The list holds the addresses of the panel's fields, so the assignment in the loop fills the
    // panel itself and not copies. All nine objects are named "ControlText", so only the fields
    // tell them apart.
    for (auto* text : {&control->hornText, &control->getOffTruckText, &control->tapToCloseText, &control->selectorText,
                       &control->rearViewMirrorText, &control->gearBoxText, &control->cruiseControlText,
                       &control->gasText, &control->brakeText}) {
        *text = TextAt("ControlText", &control->gameObject(), {0, y});
        y -= 60;
    }
    OneButtonStep<TutorialUseMirrorPanel>("TutorialUseMirrorPanel", canvas, chain.tutorialUseMirrorPanel,
                                          &TutorialUseMirrorPanel::useMirrorText,
                                          &TutorialUseMirrorPanel::closeMirrorPanelButton, "CloseButton");

    // The steps of the drive that no part manager fades: they stand on the canvas, hidden, with their own groups.
    engine::Ref<PanelGroup> unfaded;
    // One slot serves four steps in turn. Each call overwrites it and uses it only until it
    // returns, and the panels themselves remain as children of the canvas.
    auto* character = OneButtonStep<TutorialCharacterControlPanel>(
        "TutorialCharacterControlPanel", canvas, unfaded, &TutorialCharacterControlPanel::controlPadText,
        &TutorialCharacterControlPanel::controlPadButton, "ControlPadButton");
    // The step explains two ways of control. The second text goes 100 above the first, and the
    // second button 400 to the right, which leaves 80 between two buttons 320 wide.
    character->joystickText = TextAt("JoystickText", &character->gameObject(), {0, 160});
    character->joystickButton = menu_widgets::PageButton("JoystickButton", &character->gameObject(), {400, -320}, {320, 110});
    OneButtonStep<TutorialFollowNavigationPanel>("TutorialFollowNavigationPanel", canvas, unfaded,
                                                 &TutorialFollowNavigationPanel::followNavText,
                                                 &TutorialFollowNavigationPanel::closeFollowNavPanelButton, "CloseButton");
    OneButtonStep<TutorialUseNavigationPanel>("TutorialUseNavigationPanel", canvas, unfaded,
                                              &TutorialUseNavigationPanel::useNavText,
                                              &TutorialUseNavigationPanel::openMinimapButton, "OpenMinimapButton");
    OneButtonStep<TutorialMissionCompleted>("TutorialMissionCompleted", canvas, unfaded,
                                            &TutorialMissionCompleted::missionCompletedText,
                                            &TutorialMissionCompleted::continueButton, "ContinueButton");
}

// Four of the five steps are stored in the manager's fields. The step that opens the talents is
// not, and goes through a temporary slot like the later steps of the drive.
void BuildTalentUpSteps(GameObject* canvas, Jov::UITutorialTalentUp& chain) {
    using namespace Jov;
    OneButtonStep<TutorialOpenProfileSettingsPanel>(
        "TutorialOpenProfileSettingsPanel", canvas, chain.tutorialProfileSettingsPanel,
        &TutorialOpenProfileSettingsPanel::openProfileSettingsText,
        &TutorialOpenProfileSettingsPanel::openProfileSettingsButton, "OpenProfileSettingsButton");
    engine::Ref<PanelGroup> unfaded;
    OneButtonStep<TutorialOpenTalentPanel>("TutorialOpenTalentPanel", canvas, unfaded,
                                           &TutorialOpenTalentPanel::openTalentsText,
                                           &TutorialOpenTalentPanel::openTalentsButton, "OpenTalentsButton");
    OneButtonStep<TutorialUpgradeTalentPanel>("TutorialUpgradeTalentPanel", canvas, chain.tutorialUpgradeTalentPanel,
                                              &TutorialUpgradeTalentPanel::upgradeTalentText,
                                              &TutorialUpgradeTalentPanel::upgradeTalentButton, "UpgradeTalentButton");
    // No text is passed, so this step has only its confirm button.
    OneButtonStep<TutorialConfirmTalentUpgradePanel>("TutorialConfirmTalentUpgradePanel", canvas,
                                                     chain.tutorialConfirmTalentPanel, nullptr,
                                                     &TutorialConfirmTalentUpgradePanel::upgradeTalentButton,
                                                     "ConfirmButton");
    OneButtonStep<TutorialBackMenuFromTalentPanel>("TutorialBackMenuFromTalentPanel", canvas, chain.tutorialBackMenuPanel,
                                                   &TutorialBackMenuFromTalentPanel::backMenuText,
                                                   &TutorialBackMenuFromTalentPanel::backMenuButton, "BackMenuButton");
}

void BuildTruckBuySteps(GameObject* canvas, Jov::UITutorialTruckBuy& chain) {
    using namespace Jov;
    OneButtonStep<TutorialOpenShowroomPanel>("TutorialOpenShowroomPanel", canvas, chain.tutorialOpenShowroomPanel,
                                             &TutorialOpenShowroomPanel::openShowroomText,
                                             &TutorialOpenShowroomPanel::openShowroomButton, "OpenShowroomButton");
    // The text and button are members of the common base TutorialSelectTruckPanel. Their pointers
    // convert to pointers into the Europe or America panel because the template argument is
    // written out.
    OneButtonStep<TutorialSelectTruckEuropePanel>("TutorialSelectTruckEuropePanel", canvas,
                                                  chain.tutorialSelectTruckEuropePanel,
                                                  &TutorialSelectTruckPanel::selectTruckText,
                                                  &TutorialSelectTruckPanel::selectTruckButton, "SelectTruckButton");
    OneButtonStep<TutorialSelectTruckAmericaPanel>("TutorialSelectTruckAmericaPanel", canvas,
                                                   chain.tutorialSelectTruckAmericaPanel,
                                                   &TutorialSelectTruckPanel::selectTruckText,
                                                   &TutorialSelectTruckPanel::selectTruckButton, "SelectTruckButton");
    OneButtonStep<TutorialBuyTruckPanel>("TutorialBuyTruckPanel", canvas, chain.tutorialBuyTruckPanel,
                                         &TutorialBuyTruckPanel::buyTruckText, &TutorialBuyTruckPanel::buyTruckButton,
                                         "BuyTruckButton");
    // The confirm and close steps both pass nullptr for the text and consist of a button alone.
    OneButtonStep<TutorialBuyTruckConfirmPanel>("TutorialBuyTruckConfirmPanel", canvas, chain.tutorialBuyTruckConfirmPanel,
                                                nullptr, &TutorialBuyTruckConfirmPanel::confirmButton, "ConfirmButton");
    OneButtonStep<TutorialBuyTruckClosePanel>("TutorialBuyTruckClosePanel", canvas, chain.tutorialBuyTruckClosePanel,
                                              nullptr, &TutorialBuyTruckClosePanel::closeButton, "CloseButton");
}

void BuildSkipControl(GameObject* canvas) {
    // On an object of its own: it removes that object when the tutorial does not need it.
    GameObject* holder = menu_widgets::Placed("TutorialSkip", canvas, {760, 440}, {240, 100});
    // The component sits on the holder and not on the canvas. Put on the canvas, its removal of
    // its own object would take the whole tutorial with it.
    auto* skip = holder->Add<Jov::UITutorialSkip>();
    skip->skipButton = menu_widgets::PageButton("SkipButton", holder, {0, 0}, {220, 90});
}

}  // namespace

void RegisterTutorialAssets() {
    // Nine poses, each entered from every other one when "status" names it (a transition from any state would
    // enter its pose again at every update).
    engine::BuiltIn::Register<engine::AnimatorController>(kGuideControllerPath, [] {
        // The factory captures nothing, so it does not depend on anything from this call still
        // being alive when it runs.
        auto controller = std::make_unique<engine::AnimatorController>("GuideCharacter");
        // The one parameter, an Int, carries the wanted pose's index and starts at 0, the index of
        // the first pose.
        controller->parameters = {{"status", engine::AnimatorParameterType::Int, 0, 0, false}};
        engine::AnimatorLayer base;
        base.name = "Base";
        // States and transitions refer to each other by name, so both take it from this one
        // function. A transition may therefore name a pose whose state is only added in a later
        // round.
        const auto name = [](int pose) { return "Pose" + std::to_string(pose); };
        for (int pose = 0; pose < Jov::TutorialsCharacter::kPoseCount; ++pose) {
            // The second value repeats every three poses: 2 for pose 0, 2.5 for pose 1, 3 for pose
            // 2, and 2 again for pose 3.
            base.states.push_back({name(pose), 2.f + 0.5f * static_cast<float>(pose % 3), true, {}});
            // Adds the ways into this pose from each of the others. With nine poses that is 8 per
            // pose and 72 in all: in Pose1, a status of 4 leads to Pose4. While the status equals
            // the current pose, or names none of them, no condition holds and the pose stays.
            for (int from = 0; from < Jov::TutorialsCharacter::kPoseCount; ++from)
                if (from != pose)
                    base.transitions.push_back(
                        {name(from), name(pose),
                         {{"status", engine::AnimatorConditionMode::Equals, static_cast<float>(pose)}}, 0.2f});
        }
        // The layer is copied into the controller, so it has to be complete here; later changes to
        // `base` would not reach it.
        controller->layers.push_back(base);
        return controller;
    });
}

// Adds one canvas with all chains and steps to the scene. The part managers come before the
// builders because the builders write into the managers' fields, and the builders need the canvas
// as parent. Each call makes another full canvas, so a scene should be given only one.
void BuildTutorialCanvas(engine::Scene& scene) {
    GameObject* canvas = scene.CreateRoot("UITutorialCanvas");
    // First on the root, so a copy from a reload is switched off before the part managers beside it listen.
    canvas->Add<Jov::TutorialCanvas>();
    // The one sort order applies to the whole tutorial, because every step hangs under this root.
    canvas->Add<engine::Canvas>()->setSortOrder(kTutorialCanvasSortOrder);
    canvas->Add<engine::RectTransform>();
    auto* create = canvas->Add<Jov::UITutorialCreate>();
    auto* quickMission = canvas->Add<Jov::UITutorialQuickMission>();
    auto* talentUp = canvas->Add<Jov::UITutorialTalentUp>();
    auto* truckBuy = canvas->Add<Jov::UITutorialTruckBuy>();
    auto* dailyLogin = canvas->Add<Jov::UITutorialDailyLogin>();
    BuildCreateSteps(canvas, *create);
    BuildGarageCreatedStep(canvas, *quickMission);
    BuildQuickMissionSteps(canvas, *quickMission);
    BuildTalentUpSteps(canvas, *talentUp);
    BuildTruckBuySteps(canvas, *truckBuy);
    // The daily login chain has a single step, so it is built right here without a builder of its
    // own.
    OneButtonStep<Jov::TutorialDailyLoginPanel>("TutorialDailyLoginPanel", canvas, dailyLogin->tutorialDailyLoginPanel,
                                                &Jov::TutorialDailyLoginPanel::claimText,
                                                &Jov::TutorialDailyLoginPanel::claimButton, "ClaimButton");
    BuildSkipControl(canvas);
}

// Works on buttons that already exist and adds to each a scaler component and a switched-off shine
// child. A second call on the same button would add both again.
void AddTutorialPulses(engine::Button& selectCharacter, engine::Button& selectTruck, engine::Button& selectCompanyLogo) {
    // The three scalers are separate types, so the parameter is `auto*`. Any type works that has
    // the `effectImage` and `delay` fields.
    const auto pulse = [](engine::Button& button, auto* scaler) {
        GameObject* shine = GameObject::Create("TutorialShine", &button.gameObject());
        shine->Add<platform::uieffects::UIShiny>();
        // The shine starts off and is handed to the scaler, so the button looks as usual until the
        // shine is switched on.
        shine->SetActive(false);
        scaler->effectImage = shine;
        scaler->delay = 0.5f;
    };
    pulse(selectCharacter, selectCharacter.gameObject().Add<Jov::SelectCharacterTutorialButtonScaler>());
    pulse(selectTruck, selectTruck.gameObject().Add<Jov::SelectTruckTutorialButtonScaler>());
    pulse(selectCompanyLogo, selectCompanyLogo.gameObject().Add<Jov::SelectCompanyLogoTutorialButtonScaler>());
}

}  // namespace content
