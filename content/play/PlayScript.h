#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content::play {

// One player action of a script: a line "<verb> <argument>".
//
//   wait-screen <screen>     wait until the screen is shown: a start-up screen (Splash, PrivacyPolicy, AgeLimit,
//                            Login, CreateProfile, Fade, ForceUpdate, Maintenance) or a menu screen (MainMenu,
//                            QuitGamePopup, ...)
//   press <button>           press a button of the shown screen (Agree, Confirm, Guest, Google ...; in the
//                            game scene the gameplay UI's shown screen: the driving HUD's Camera, Drift,
//                            Radio, Pause, ESP, Phone, the phone's Send and PhoneClose ..., the pause
//                            screen's Resume, the full map's Continue), or the one button below an object of
//                            that name (a watch-to-earn slot named after its placement). A button in a list
//                            that lies past the list's window, for this verb, tap-item and tap-room, is first
//                            dragged into view as a finger would ("List dragged to <what>")
//   tap-item <item>          tap the button of the shown garage list that offers the catalogue item (a body
//                            kit, a bull bar, an accessory, a horn, a window tint, or the list's none entry by
//                            its item id), or the buy button of the shown shop tab's item of that id, where it
//                            lies
//   pick-colour <RRGGBB>     once the garage's colour picker is shown and takes touches, move it to that colour
//                            as one finger does: pressed, dragged there over a few frames, let go (which sends
//                            the colour once); six hex digits, either case
//   choose <toggle>          turn a toggle of the shown screen on by tapping it, once it takes touches (MPH,
//                            Tilt, High, Control ...: its name, with or without "Toggle" or "Button"); one
//                            that is on already is left as it is
//   choose-option <drop-down> <option>
//                            pick an option of a drop-down of the shown screen by its text (the online room
//                            screen's PlayerCount 8 ...); an unknown drop-down or option stops the script with
//                            the ones the screen offers
//   tap-room <room name>     tap the room of that name in the shown online room list, where it lies; a room not
//                            in the list stops the script with the rooms listed. The runner prints the list
//                            ("Room item: Convoy 1/8"), the rows of the room shown ("Player row: Blake, READY")
//                            and the master's start button ("Start button: dimmed" or "usable")
//   set-slider <name> <value>  move a slider of the shown screen to a value, once a finger can reach it (the
//                            pause menu's TiltSensitivity ...: its name, with or without "Slider"); the
//                            slider keeps the value inside its range
//   enter-birthdate <date>   choose a birth date on the age screen, as YYYY-MM-DD
//   enter-name <text>        type into the shown screen's text field (the rest of the line): a name, or on a
//                            drive a code word into the phone
//   choose-character <id>    pick a driver character by its catalogue item id
//   choose-truck <id>        pick a truck on the profile creation's truck page by its catalogue item id
//   store-answer <complete|cancel|defer>
//                            how the platform store's dialogue ends the next purchase: paid, cancelled by the
//                            player, or left with its payment pending; without one the store completes it.
//                            The runner prints each store purchase with its outcome, and the backend's answer
//                            to its receipt
//   buy-pro-pack             the pro pack screen's buy button, from wherever the player stands (a garage
//                            category that asks for the pack); on the main menu, `press ProPack` then
//                            `press Buy` is the player's own way
//   ad-answer <watch|skip|nofill>
//                            how the ad network answers from now on: without one it fills every request and
//                            the player watches each rewarded ad to its end; skip closes the next rewarded ad
//                            before its reward; nofill drops the ads loaded and finds none for any request
//                            until another answer (a request then only asks for a load, so the one after
//                            watch shows nothing yet). The runner prints each ad shown
//   wait-scene <scene>       wait until a top-level scene is loaded (Menu, Game)
//   wait <seconds>           let the game run for that long (at most a day)
//   wait-print <text>        wait until a line the runner printed contains the text (the rest of the line);
//                            a line printed before the wait counts. Two games in two processes meet on
//                            what each one shows, never on a fixed wait.
//   free-drive               press the main menu's drive button once the main menu has come in
//   back                     press the device's back key
//   back-to-menu             leave the drive for the menu: the driving screen's pause button, then the pause
//                            menu's main-menu button
//   radio <play|next>        the driving HUD's radio buttons, tapped: play/pause, and next channel (which
//                            changes nothing while the radio is off)
//
// Driving, on a drive, with the driving HUD's controls as a finger works them. A held pedal stays held through
// the waits that follow, until its release.
//   gas, release-gas         the gas pedal pressed and held, let go
//   brake, release-brake     the brake pedal pressed and held (cruise control goes off first), let go
//   handbrake                the handbrake pressed and held, and let go at the next handbrake
//   steer <degrees>          the on-screen steering wheel turned to that angle and held there (-270 full left ..
//                            270 full right); in the arrows layout the arrow of that side held instead, and
//                            both let go at 0
//   gear-up, gear-down       one manual gear step, with manual shifting (gear down turns cruise control off)
//   cruise <on|off>          the cruise button, tapped when cruise control is not already so, at the HUD's
//                            target speed
//   engine-start, engine-stop
//                            the dashboard's engine buttons, tapped
//   repair                   the truck repaired, as the repair raises it (no screen has a repair button yet)
// While driving the runner prints, once a second and at each change of gear or engine, the speed with its unit,
// the gear ("R" in reverse) and the game clock as the driving screen shows them, and the engine; and each
// auto-save. It also prints what the road's
// stations do (StationReadout.h): the truck held and released, "Washed", the garage doors and lights.
//
// The dashboard's light buttons, tapped; the runner prints the player's truck's headlight, rear, signal and wiper
// states at each change ("Lights: ..."):
//   lights                   the light button: off, dipped, main beam, off
//   signal <side>            a signal button: left, right, or hazard
//   wipers                   the wiper button: start or stop them
//
// The customisation hub from the main menu, as a player goes through it: the main menu's customise button, the
// part's category button, its list button (for a category whose list is still to come, the slot event that
// button will raise), the cart's Confirm once the backend has answered, and the hub's back button back to the
// main menu, so the commands chain. A category that asks for a pro pack asks for it here too. The runner prints
// the hub's view, its list, the cart and the balances:
//   buy-part <item> [colour] buy and fit the store's part with that catalogue item id (colour RRGGBB, picked on
//                            the colour picker where the part's list button hands its colour to it)
//   equip-part <item> [colour]  fit the first owned part of that catalogue item
//
// The garage's upgrade screen and the hub's stance page from the main menu, as a player goes through them, back
// to the main menu after the backend's answer, with the balances and the selected truck's levels, stance and
// fitted parts printed:
//   upgrade <kind>           the upgrade screen's row of engine, turbo, tire, gearbox, suspension or fueltank
//   set-stance <h> <camber>  the stance page (it asks for a pro pack): the height slider moved to that ride
//                            height (0.04 to 0.28), the camber slider to that camber angle, then Confirm
//
// The reward screens, pressed as a player presses them, from the main menu and back to it, with the balances
// printed after the backend's answer:
//   claim-daily-login        the daily-login button, the claim of today's day, the congratulations closed and
//                            the screen's back button (no argument)
//   fill-vip <segments>      the VIP button, the page's fill button, the fill screen's increase or decrease
//                            until the bar asks for that many segments (as far as it goes), its fill button, and
//                            the page's back button; a fill the balance does not cover leaves its error dialog
//
// The showroom and the garage's preview; each waits until the truck is dressed, then prints its parts:
//   showroom-truck <item>    show the catalogue truck with that item id in the showroom, as it asks for it
//   preview-part <item> [colour]  preview the store's part on the selected truck through the hub, as buy-part
//                            does, without Confirm; the cart keeps it
//
// Rewarded ads:
//   watch-ad <placement>     asks for the rewarded ad of the ad part's placement of that name, as its screen
//                            does (a watch-to-earn slot, the lucky wheel's or the pro pack's video), through
//                            the ad rules and the ad network; waits until the ad is over and the backend has
//                            answered, then prints the balances and the watch-to-earn state, and after them
//                            the ad shown
//
// The debug console, in developer builds (truckgame --developer); each prints the value read back or the
// action run, or why the console refused, and the script goes on either way:
//   get-option <name>        read an option by name
//   set-option <name> <value>  write it (on/off for a switch, a number for a number), then read it back
//   run-action <name>        run a console action by name
//
// The traffic law's reports, in developer builds only (elsewhere the script stops with an error); the runner
// prints each violation ("Violation: red light", "Violation: speeding"), the crossing's colours ("Crossing:
// Red") and the ferry screen's progress ("Ferry loading: 50%"):
//   red-light <light>        a truck reported at the red trigger of the traffic light object of that name
//   speed-trap <car>         a truck reported passing the speed-trap car object of that name
//   ferry-board <city>       the truck reported boarding the ferry of that port (Calais, Dover ...)
//   raise <Group>.<Event>    a developer build raises that argument-less bus event (UITutorial.ShowOpenShowroomPanel)
//
// The map pictures. The runner prints what a tap picked ("Map pick: FreeTravelName Berlin"), the free-drive
// map's city pop-up ("City pop-up: Berlin") and each route drawn with its point count and length:
//   open-map <first-garage|free-drive>
//                            in developer builds only (elsewhere the script stops with an error): raises the
//                            event that opens that map, which nothing in the game raises yet
//   tap-map <name>           a short tap on the shown map picture where the map-world object of that name lies
//                            (a city, or ProPack); stops naming what the tap picked instead
//
// On foot, once the dashboard's GetOut has let the character out of the truck. The runner prints "On foot" and
// "In the truck" as the character leaves and boards:
//   walk-to <tag>            walk the character by the move stick to the nearest trigger of that tag in the
//                            loaded world (cash, GunShop, enterCar ...); stops naming the trigger and how far
//                            off it stayed when it cannot be reached in the frames a wait may take
//
// Blank lines and lines starting with '#' are ignored.
struct Action {
    enum class Verb {
        WaitScreen, Press, EnterBirthDate, EnterName, ChooseCharacter, WaitScene, Wait, WaitPrint, FreeDrive, BackToMenu,
        Upgrade, SetStance, BuyPart, EquipPart, ClaimDailyLogin, FillVip, WatchAd, Back, Radio, GetOption, SetOption, RunAction,
        Gas, ReleaseGas, Brake, ReleaseBrake, Handbrake, Steer, GearUp, GearDown, Cruise, EngineStart, EngineStop, Repair, Lights, Signal, Wipers, ShowroomTruck, PreviewPart, Choose,
        SetSlider, StoreAnswer, ChooseTruck, BuyProPack, AdAnswer, RedLight, SpeedTrap, FerryBoard, TapItem, PickColour,
        OpenMap, TapMap, ChooseOption, TapRoom, Raise, WalkTo
    };
    Verb verb = Verb::Wait;
    std::string argument;
    int line = 0;
    double seconds = 0;                   // wait; steer: the wheel's angle in degrees; set-slider: the value
    int year = 0, month = 0, day = 0;     // enter-birthdate
    std::vector<std::string> words;       // the argument split at blanks (upgrade, set-stance, buy-part ...)
    std::string value;                    // set-option: the argument after the option's name
    int number = 0;                       // fill-vip
};

// The longest wait a script or the command line may ask for. A day is far beyond any road; the bound also keeps
// a wait's frame count inside what a frame counter holds.
inline constexpr double kLongestWaitSeconds = 24 * 60 * 60;

struct Script {
    std::vector<Action> actions;
    // Empty when the script reads; otherwise the first fault, with its line number.
    std::string error;
    bool Ok() const { return error.empty(); }
};

Script ParseScript(std::string_view text);
// Reads and parses a script file; a file that cannot be read (a folder, say) is an error that says why.
Script LoadScript(const std::filesystem::path& file);

// Script text as it may go to a terminal: each control byte written as \xNN, since an escape sequence could
// clear the screen or set its title.
std::string Printable(std::string_view text);

// The verb as written in a script.
std::string_view VerbName(Action::Verb verb);

}  // namespace content::play
