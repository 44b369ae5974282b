#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/play/DriveCommands.h"
#include "content/play/PlayScript.h"
#include "content/play/Readout.h"
#include "engine/Ref.h"
#include "world/JovSceneType.h"

namespace engine {
class Button;
class Component;
class GameObject;
class PanelGroup;
}  // namespace engine

namespace content::play {

class AdReadout;
class PlayerEvents;

// Plays a script of player actions against the game's screens and prints what a player would see: the
// screen shown (an error dialog above it is the screen "Error"), the sign-in, the profile, the balances, each
// scene switch and world-ready signal, the backend's errors, the error dialogs, the waiting overlay, the scene
// music, the radio songs and, on a drive, the HUD's speed, gear, engine and clock, each auto-save, the interstitial's countdown, the ads shown, the watch-to-earn screen, the daily-login and VIP screens, the score pop-up, the record banners, the cash counter, the phone and the world's gravity, the achievements reached and the mission-complete screen. The game must be booted (its start-up scene requested); each step call runs one
// frame.
class Player {
public:
    // Runs one frame of the game; false once the game has quit.
    using StepFn = std::function<bool()>;

    struct Options {
        // Frames a single wait may take before the run gives up (at 60 frames a second: two minutes).
        int waitFrameLimit = 60 * 120;
        // The headless device's platform store answers its initialisation, so the start-up does not wait out
        // the store's time-out; off, it never answers, as on a device without a store.
        bool storeAnswers = true;
    };

    Player(std::ostream& out, StepFn step);
    Player(std::ostream& out, StepFn step, Options options);
    ~Player();

    // Plays the actions in order, then lets the game run on until the menu scene is loaded and its main menu
    // has come in, or until the game quits because of the last action. True when either happened; otherwise
    // `failure()` says what the road stopped at.
    bool Play(const std::vector<Action>& actions);

    const std::string& failure() const { return _failure; }

    // The start-up screen shown now, by its short name ("Login"), or "Error" while an error dialog is up;
    // empty when none is.
    static std::string ShownScreen();

private:
    bool Perform(const Action& action);
    // Presses the button where it lies, as a finger would; `where` and `what` name it in a failure.
    bool Tap(engine::Button& button, const std::string& where, const std::string& what);
    // Ends a garage command: stops the run with the reason it was refused, else waits for the backend's
    // answer and prints what the garage would show.
    bool Garage(const Action& action, const std::string& refused);
    // Ends a showroom or preview command: stops the run with the reason it was refused, else waits until the
    // count of dressed trucks `dressed` goes up; the parts shown are printed as they change.
    bool Dressed(const Action& action, const std::string& refused, const int& dressed, const std::string& what);
    // The same for any command answered by the backend, printing `printout` once the answers are in.
    bool Answered(const Action& action, const std::string& refused, const std::function<std::vector<std::string>()>& printout);
    // A rewarded ad asked for as its screen asks, watched to its end, then the backend's answer.
    bool WatchAd(const Action& action);
    // The dashboard's light, signal and wiper buttons, on a drive.
    bool PressLightButton(const Action& action);
    // The way back to the menu from a drive: the driving screen's pause button, then the pause menu's
    // main-menu button once the menu has come in.
    bool LeaveForMenu(const Action& action);
    // buy-part, equip-part and preview-part, as a player does them: the main menu's customise button, the
    // part's category, its list button, Confirm (not for a preview), and the hub's back button to the main menu.
    bool ThroughHub(const Action& action);
    // From the shown main menu: its customise button, until the hub's base view is on show.
    bool OpenHub(const std::string& where);
    // The hub's back button, a step at a time, until the main menu is back.
    bool LeaveHub(const std::string& where);
    // upgrade: the main menu's upgrade button, the row's button, the backend's answer, the screen's back button.
    bool UpgradeThroughScreen(const Action& action);
    // set-stance: the hub's stance page from the main menu, both sliders moved to the values, Confirm, the
    // backend's answer, and back to the main menu.
    bool StanceThroughHub(const Action& action);
    // claim-daily-login and fill-vip, as a player does them from the main menu: the screen's button, its claim
    // or its fill screen's buttons, the backend's answer, and the screen's way back, so the commands chain.
    bool ClaimDailyLogin(const Action& action);
    bool FillVip(const Action& action);
    // Waits for the main menu to come in; fails with `refusal` outside the menu scene.
    bool OnMainMenu(const std::string& where, const std::string& refusal);
    // Presses the button once a finger can reach it where it lies.
    bool TapWhenReachable(const engine::Ref<engine::Button>& button, const std::string& where, const std::string& what);
    // A slider of the shown screen moved to the action's value once a finger can reach it.
    bool SetSlider(const Action& action);
    // The garage's colour picker moved to the action's colour by one finger, once it is shown.
    bool PickColour(const Action& action);
    bool StepUntil(const std::function<bool()>& condition, const std::string& waitingFor);
    bool Frame();
    void Observe();
    // Prints the error dialog that pops up and each show and close of the waiting overlay.
    void ObserveOverlays();
    // Prints the truck and the driver the spawner shows when they change.
    void ObserveSpawns();
    bool Fail(const std::string& why);
    // "line <n>: " while an action of the script runs, so a failure names the line it stopped at; empty
    // while the run waits after the last action.
    std::string Where() const;
    // The top-level scene whose load has completed, as its completion event told; none while one loads.
    Jov::JovSceneType LoadedScene() const;
    // Prints one line of what the player sees; the echo of each action is not one of them.
    void Print(const std::string& line);
    // Whether a line printed so far in this run contains `text`.
    bool Printed(std::string_view text) const;

    std::ostream& _out;
    StepFn _step;
    Options _options;
    std::string _failure;
    engine::Ref<engine::GameObject> _listenerObject;
    PlayerEvents* _events = nullptr;
    AdReadout* _ads = nullptr;
    DriveCommands _drive;
    // Every readout, in the order its lines are printed at each look; the components among them live on the
    // listener object, the others in `_ownedReadouts`.
    std::vector<Readout*> _readouts;
    std::vector<std::unique_ptr<Readout>> _ownedReadouts;
    // The script line of the action being performed; 0 between actions.
    int _actionLine = 0;
    // Set while the run waits after its last action: a quit then ends the run as played to its end.
    bool _quitEndsRun = false;
    // Whether the start-up scene was the active scene at the last look.
    bool _onStartupScene = false;

    std::vector<std::string> _printed;
    // What was printed last, so that only changes are told.
    std::string _screen;
    std::string _profileState;
    std::string _waiting;
    bool _dialogShown = false;
    // The loading screen's readout last printed; empty while the screen is down.
    std::string _loadingReadout;
    bool _signedIn = false;
    bool _backendReady = false;
    bool _managersReady = false;
    std::string _shownTruck;
    std::string _shownCharacter;
    // What was told last; empty once it is gone, so a new one at the same place is told too.
    engine::Ref<engine::Component> _shownTruckObject;
    engine::Ref<engine::Component> _shownCharacterObject;
    std::string _shownParts;
    std::string _shownPerformance;
    std::string _characterCard;
    std::string _activeCharacter;
    std::string _profileCard;
    std::string _leaderboard;
};

}  // namespace content::play
