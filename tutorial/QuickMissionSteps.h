#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tutorial/TutorialGuideStep.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Jov {

// The steps of the quick-mission stretch: the mission choice in the menu, then the first drive's controls.

// Makes the pro pack offer beside the mission choice, unless the player owns one; its own mission button has no
// listener of the step's. A pro pack bought meanwhile takes the offer away and starts the skip path.
class TutorialSelectMissionPanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> selectMissionText;
    engine::Ref<engine::Button> selectMissionButton;
    engine::Ref<engine::Button> buyProButton;
    engine::Ref<engine::GameObject> bottomPanel;
    engine::Ref<engine::GameObject> proPackPanel;

protected:
    void AddHandlers() override;

private:
    void OnShow();
    void OnProPackBought();
};

// Opens the quick-mission list, the map ready for its first zoom from the overview.
class TutorialSelectQuickMissionPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> selectQuickMissionText;
    engine::Ref<engine::Button> selectQuickMissionButton;

protected:
    void AddHandlers() override;
};

class TutorialSelectMissionFromListPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> selectMissionFromListText;
    engine::Ref<engine::Button> selectMissionFromListButton;

protected:
    void AddHandlers() override;
};

class TutorialStartSelectedMissionPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> startMissionText;
    engine::Ref<engine::Button> startMissionButton;

protected:
    void AddHandlers() override;
};

class TutorialCharacterControlPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> controlPadText;
    engine::Ref<engine::Text> joystickText;
    engine::Ref<engine::Button> controlPadButton;
    engine::Ref<engine::Button> joystickButton;

protected:
    void AddHandlers() override;
};

class TutorialStartEnginePanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> startEngineText;
    engine::Ref<engine::Button> startEngineButton;

protected:
    void AddHandlers() override;
};

// A step that closes itself a while after its latest show, unless its close button came first. Switching it off
// ends the wait.
class TutorialAutoCloseStep : public TutorialGuideStep {
public:
    void OnDisabled() override;

protected:
    // Starts the wait again from now.
    void RestartAutoClose(double seconds, Event<>& close);
    void CloseNow(Event<>& close);

private:
    engine::Routine AutoClose(double seconds, Event<>& close);

    engine::RoutineHandle _autoClose;
};

// The truck's controls, nine texts at once; it closes 5 s after its latest show.
class TutorialTruckControlPanel : public TutorialAutoCloseStep {
public:
    static constexpr double kAutoCloseSeconds = 5;

    engine::Ref<engine::Text> hornText, getOffTruckText, tapToCloseText, selectorText, rearViewMirrorText,
        gearBoxText, cruiseControlText, gasText, brakeText;
    engine::Ref<engine::Button> closeButton;

protected:
    void AddHandlers() override;
};

class TutorialFollowNavigationPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> followNavText;
    engine::Ref<engine::Button> closeFollowNavPanelButton;

protected:
    void AddHandlers() override;
};

// The rear-view mirror; it closes 3 s after its latest show, whether its group faded in or not.
class TutorialUseMirrorPanel : public TutorialAutoCloseStep {
public:
    static constexpr double kAutoCloseSeconds = 3;

    engine::Ref<engine::Text> useMirrorText;
    engine::Ref<engine::Button> closeMirrorPanelButton;

protected:
    void AddHandlers() override;
};

class TutorialUseNavigationPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> useNavText;
    engine::Ref<engine::Button> openMinimapButton;

protected:
    void AddHandlers() override;
};

class TutorialMissionCompleted : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> missionCompletedText;
    engine::Ref<engine::Button> continueButton;

protected:
    void AddHandlers() override;
};

}  // namespace Jov
