/*
 * Plays a list of script actions on the running game by touching its controls, and prints what a
 * player would see along the way. Play hands each action to Perform, whose helpers wait for the
 * game through StepUntil and press buttons through Tap. Game time passes in Frame, which calls the
 * step function between two calls of Observe; Observe drains the readouts and prints whatever
 * changed since the last look. An event component kept across scene loads notes the loaded scene
 * and counts spawned trucks, and the waits read those fields. A failed step records its reason
 * through Fail and returns false, which travels back up to Play and ends the run.
 */
#include "content/play/Player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "backend/PlayFabManager.h"
#include "content/Content.h"
#include "content/play/AmountText.h"
#include "content/play/AdCommands.h"
#include "content/play/AdCountdownReadout.h"
#include "content/play/AchievementReadout.h"
#include "content/play/AdReadout.h"
#include "content/play/DeveloperCommands.h"
#include "content/play/CartReadout.h"
#include "content/play/CharacterPageReadout.h"
#include "content/play/ConsentReadout.h"
#include "content/play/DailyLoginVipReadout.h"
#include "content/play/DriveReadout.h"
#include "content/play/DriverPanelsReadout.h"
#include "content/play/EncounterReadout.h"
#include "content/play/FreeRoamReadout.h"
#include "content/play/HazardReadout.h"
#include "content/play/TrafficReadout.h"
#include "content/play/HitchhikerReadout.h"
#include "content/play/GarageCommands.h"
#include "content/play/GarageTrucksReadout.h"
#include "content/play/HubReadout.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/garage/MyTrucksCustomizeTuningStancePanel.h"
#include "ui/garage/MyTrucksUpgradePanel.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "content/play/LightsReadout.h"
#include "content/play/ListScroll.h"
#include "content/play/LuckyWheelReadout.h"
#include "content/play/MenuReadout.h"
#include "content/play/LobbyReadout.h"
#include "content/play/OnlineReadout.h"
#include "content/play/StoreReadout.h"
#include "content/play/MailFollowUsReadout.h"
#include "content/play/MapCommands.h"
#include "content/play/MapPickReadout.h"
#include "content/play/MapReadout.h"
#include "content/play/MiniMapReadout.h"
#include "content/play/MissionCompleteReadout.h"
#include "content/play/OnFootCommands.h"
#include "content/play/OnFootReadout.h"
#include "content/play/PauseReadout.h"
#include "content/play/ProfilePageReadout.h"
#include "content/play/RemotePlayersReadout.h"
#include "content/play/RemoteSpawnReadout.h"
#include "content/play/ScoreReadout.h"
#include "content/play/SettingsReadout.h"
#include "content/play/ShownTruckReadout.h"
#include "content/play/ShopReadout.h"
#include "content/play/ShowroomReadout.h"
#include "content/play/SoundReadout.h"
#include "content/play/StationReadout.h"
#include "content/play/StreetEventReadout.h"
#include "content/play/RaiseCommand.h"
#include "content/play/RimSubstitutesReadout.h"
#include "content/play/TutorialReadout.h"
#include "content/play/WatchToEarnReadout.h"
#include "content/play/WeatherReadout.h"
#include "content/play/TrafficLawCommands.h"
#include "content/play/TrafficLawReadout.h"
#include "content/play/WorldMarkerReadout.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UIInitialize.h"
#include "core/localization/LocalizationManager.h"
#include "core/managers/GameManager.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PanelGroup.h"
#include "platform/colorpicker/HSVPicker.h"
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "liveops/AgeLimitPanel.h"
#include "liveops/DailyLoginPanel.h"
#include "liveops/DailyLoginRewardItem.h"
#include "liveops/DailyLoginCongratulationsPanel.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "liveops/IAPManager.h"
#include "liveops/ProPackPanel.h"
#include "liveops/VipFillPanel.h"
#include "liveops/VipRootPanel.h"
#include "ui/framework/JovUIButton.h"
#include "platform/ads/AdMediation.h"
#include "platform/store/StorePurchasing.h"
#include "ui/menu/TrucksSelectionPanel.h"
#include "models/functions/AzureFunctionError.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/MissionData.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/backend/sdk/ClientModels.h"
#include "platform/backend/sdk/PlayFabError.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "ui/framework/ErrorRootPanel.h"
#include "ui/framework/LoadingPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/PausePanel.h"
#include "ui/framework/UIManagerInitialize.h"
#include "ui/framework/WaitingRootPanel.h"
#include "presentation/CameraManager.h"
#include "presentation/QualityManager.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/menu/CharacterSelectionPanel.h"
#include "ui/menu/CreateProfileSelectionPanel.h"
#include "ui/menu/CharacterPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneType.h"
#include "world/SpawnManager.h"

namespace content::play {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Drags enough to bring any row of the longest list into its window.
constexpr int kMostListDrags = 40;

// Only the menu and the game scene have a name here. The empty string for the rest is a signal:
// the scene-load handlers print no line for it, and the scene wait refuses to match it, so a
// script cannot take a running switch for an arrival.
std::string SceneName(Jov::JovSceneType type) {
    switch (type) {
        case Jov::JovSceneType::MenuScene: return "Menu";
        case Jov::JovSceneType::GameScene: return "Game";
        default: return "";
    }
}

}  // namespace

// What the backend and the screens report on the bus that a player would see at once: errors, the
// maintenance screen, a refused name.
class PlayerEvents : public engine::Component, public Readout {
public:
    // The exchange hands the collected lines over and leaves an empty list behind, so a line is
    // printed once however often Observe drains the readouts within a frame.
    std::vector<std::string> TakeLines() override { return std::exchange(_lines, {}); }

    // The top-level scene whose load completed last; none while a switch runs.
    Jov::JovSceneType loadedScene = Jov::JovSceneType::None;
    // The main menu has come in since the last scene switch began.
    bool mainMenuReached = false;

    // The handlers registered here only add to _lines or set fields; none prints by itself. A line
    // therefore appears at the next Observe, in the place this readout has among the others, and
    // not in the middle of the event that caused it.
    void OnEnabled() override {
        _hooks.Add(Jov::Events::PlayFab::OnPlayFabError, {this, &PlayerEvents::OnError});
        _hooks.Add(Jov::Events::PlayFab::OnPlayFabFunctionError, {this, &PlayerEvents::OnFunctionError});
        _hooks.Add(Jov::Events::PlayFab::OnPlayFabFunctionContextError, {this, &PlayerEvents::OnContextError});
        _hooks.Add(Jov::Events::PlayFab::OnProfileCreated, {this, &PlayerEvents::OnProfileCreated});
        _hooks.Add(Jov::Events::UIInitialize::ShowMaintenancePanel, {this, &PlayerEvents::OnMaintenance});
        _hooks.Add(Jov::Events::UIInitialize::ShowErrorCreateProfileName, {this, &PlayerEvents::OnNameRefused});
        _hooks.Add(Jov::Events::UIInitialize::ShowErrorCreateProfileNameReason, {this, &PlayerEvents::OnNameRefusedFor});
        _hooks.Add(Jov::Events::JovScene::SceneLoadStarted, {this, &PlayerEvents::OnSceneLoadStarted});
        _hooks.Add(Jov::Events::JovScene::SceneGridCurrentActivated, {this, &PlayerEvents::OnWorldReady});
        _hooks.Add(Jov::Events::JovScene::SceneLoadCompleted, {this, &PlayerEvents::OnSceneLoadCompleted});
        _hooks.Add(Jov::Events::UIGamePlay::ChangedCamera, {this, &PlayerEvents::OnChangedCamera});
        _hooks.Add(Jov::Events::Spawn::ShowroomTruckSpawned, {this, &PlayerEvents::OnShowroomTruck});
        _hooks.Add(Jov::Events::Spawn::MyTrucksTruckCustomizeSpawned, {this, &PlayerEvents::OnPreview});
        _hooks.Add(Jov::Events::UIMenu::OnAppQuit, {this, &PlayerEvents::OnStartupReloadAsked});
    }
    // Undoes the whole registration at once, so no event calls into a component that is switched
    // off, and switching it on again does not leave two copies of each handler, which would double
    // the lines and the counts.
    void OnDisabled() override { _hooks.RemoveAll(); }

    // The showroom trucks and garage previews dressed so far.
    int showroomTrucks = 0;
    // Both counters only go up. A command notes the value before it acts and waits for a larger
    // one, so they must not be reset between actions; only the difference has a meaning.
    int previews = 0;
    // The start-up scene has been asked to load again (the consent screen's quit), and has not yet.
    bool startupReloadAsked = false;

private:
    // Holds the registrations made in OnEnabled until OnDisabled drops them.
    Jov::EventHooks _hooks;
    // Lines gathered since the last TakeLines, in the order their events came.
    std::vector<std::string> _lines;

    void OnError(platform::backend::PlayFabError& error) { _lines.push_back("Backend error: " + error.Report()); }
    void OnFunctionError(platform::backend::FunctionExecutionError& error) {
        _lines.push_back("Backend function failed: " + error.ErrorName + " " + error.Message);
    }
    void OnContextError(M::AzureFunctionError& error) {
        _lines.push_back("Backend function refused: " + std::string(M::ModelEnum::Name(error.ErrorType)) + " " +
                        error.Message.value_or(""));
    }
    void OnProfileCreated() { _lines.push_back("Profile created"); }
    // The menu goes with the reload, which comes without the loader's events.
    void OnStartupReloadAsked() {
        // The flag is taken back by Observe once the start-up scene is the active one. Clearing
        // the scene and the menu mark here keeps a wait from being met by the menu that is about
        // to go, since no load event will clear them.
        startupReloadAsked = true;
        loadedScene = Jov::JovSceneType::None;
        mainMenuReached = false;
    }
    void OnShowroomTruck(Jov::TruckPool&) { ++showroomTrucks; }
    void OnPreview(Jov::TruckPool&) { ++previews; }
    void OnMaintenance(bool show) {
        if (show) _lines.push_back("Screen: Maintenance");
    }
    void OnNameRefused() { _lines.push_back("The name must have 2 to 15 characters"); }
    // The reason arrives as a string-table key. With no localization manager, or no entry for the
    // key, the key itself is printed, so the refusal is not lost.
    void OnNameRefusedFor(const std::string& reasonKey) {
        const auto text = Jov::LocalizationManager::Instance
                              ? Jov::LocalizationManager::Instance->GetLocalizedString(reasonKey)
                              : std::nullopt;
        _lines.push_back("The name is refused: " + text.value_or(reasonKey));
    }
    void OnSceneLoadStarted(Jov::JovSceneType type, engine::LoadHandle<engine::SceneInstance>) {
        // Both marks are cleared as the load starts and not as it ends. Otherwise a wait for the
        // menu, made while the switch from a drive back to it is running, could be met by marks
        // left from before.
        loadedScene = Jov::JovSceneType::None;
        mainMenuReached = false;
        if (const std::string name = SceneName(type); !name.empty()) _lines.push_back("Loading the " + name + " scene");
    }
    void OnWorldReady() { _lines.push_back("World ready"); }
    // The scene is recorded for each type, named or not, but only the named ones get a line. The
    // quality lines follow the menu's load line, because the level is applied by the menu's start.
    void OnSceneLoadCompleted(Jov::JovSceneType type) {
        loadedScene = type;
        if (const std::string name = SceneName(type); !name.empty()) _lines.push_back(name + " scene loaded");
        if (type == Jov::JovSceneType::MenuScene) PrintQuality();
    }
    // The device class and the level the menu's start applied.
    void PrintQuality() {
        Jov::QualityManager* quality = Jov::QualityManager::Instance.get();
        if (!quality) return;
        _lines.push_back(std::string("Device class: ") + Jov::DeviceGenerationName(Jov::QualityManager::jovDeviceGeneration));
        // The level stored in the quality data wins. Where no such data exists, the manager is
        // asked for its own level, so the line is printed either way.
        const M::QualityType level = quality->qualityData() ? quality->qualityData()->QualityType : quality->GetQuality();
        _lines.push_back("Graphics quality: " + std::string(M::ModelEnum::Name(level)));
    }
    // The driving view the player now sees, or in the menu the view of the truck (the tour, the garage's
    // free look, a close-up).
    void OnChangedCamera() {
        // The loaded scene decides which of the manager's two camera settings is read. While a
        // switch runs the scene is None, so a camera change during a load prints nothing.
        if (!Jov::CameraManager::Instance) return;
        if (loadedScene == Jov::JovSceneType::GameScene)
            _lines.push_back("Camera: " + CameraModeName(Jov::CameraManager::Instance->ActiveCameraTypeGame()));
        else if (loadedScene == Jov::JovSceneType::MenuScene)
            _lines.push_back("Menu camera: " + MenuCameraName(Jov::CameraManager::Instance->ActiveCameraType()));
    }
    static std::string MenuCameraName(Jov::JovCameraType type) { return Jov::JovCameraTypeName(type); }
    static std::string CameraModeName(Jov::JovCameraTypeGame mode) {
        switch (mode) {
            case Jov::JovCameraTypeGame::TPS: return "TPS";
            case Jov::JovCameraTypeGame::Inside: return "Inside";
            case Jov::JovCameraTypeGame::Orbit: return "Orbit";
            case Jov::JovCameraTypeGame::Top: return "Top";
        }
        // Reached only by a value outside the four modes named above; the printed line then ends
        // after "Camera: ".
        return "";
    }
};

namespace {

// Compares without regard to letter case, so a script may write mainmenu for MainMenu. The sizes
// are compared first because std::equal takes no end for the second text and would read past a
// shorter one. The casts to unsigned char are needed since tolower is undefined for negative
// values, which a plain char can hold.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The name entry, or the choices of character and first truck it leads to.
bool OnProfileCreation() {
    // Both names count because the character and truck pages belong to the second screen. The
    // choosing actions test this besides finding their panel, as a panel may exist in the scene
    // while another screen is shown.
    const std::string screen = Player::ShownScreen();
    return SameWord(screen, "CreateProfile") || SameWord(screen, "CreateProfileSelection");
}

// Takes one ending off at most: MainMenuPanel becomes MainMenu, and a name made of the ending
// alone stays as it is. Scripts name screens in this short form, so a change here changes what the
// screen waits must be given.
std::string ShortName(std::string name) {
    for (std::string_view suffix : {"Panel", "Animation"})
        if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    // A name with neither ending is returned unchanged.
    return name;
}

// The error dialog a player sees now: the error root takes touches and the dialog has popped in fully.
engine::GameObject* ShownDialogObject() {
    // The root group must block input before any dialog is looked at. Each dialog kind is then
    // tested for full opacity, so a dialog still popping in counts as absent and a press is not
    // aimed at it too early.
    auto* router = engine::World::FindFirst<Jov::ErrorRootPanel>();
    if (!router || !router->canvasGroup || !router->canvasGroup->blocksInput()) return nullptr;
    for (Jov::ErrorDialogKind kind : {Jov::ErrorDialogKind::TextButton, Jov::ErrorDialogKind::HeaderTextButton,
                                      Jov::ErrorDialogKind::TextYesNo, Jov::ErrorDialogKind::HeaderTextYesNo}) {
        const engine::Ref<engine::PanelGroup>& group = router->GroupOf(kind);
        if (group && group->interactable() && group->opacity() >= 1) return &group->gameObject();
    }
    // The root takes touches but no dialog is fully in yet; callers go on with the screen beneath.
    return nullptr;
}

// The gameplay UI manager's shown screen: the pause screen while it is up, else the one its switch last
// showed, else the driving screen it shows as it starts.
engine::PanelGroup* GamePlayShownGroup() {
    // Returns null when the scene has no gameplay UI manager, which is how ShownGroup learns to
    // look at the start-up and menu screens. The tests run from the topmost layer down and the
    // first hit wins, so a new overlay has to be placed by what it covers.
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    if (!ui) return nullptr;
    if (ui->PausePanel && ui->PausePanel->gameObject().activeInHierarchy() && ui->PausePanel->opacity() > 0)
        return ui->PausePanel.get();
    // A speed camera's capture, a chase's result and a ticket lie over the drive until their buttons.
    for (const auto* over : {&ui->speedCapturedParent, &ui->policeCaughtParent, &ui->policeEscapedParent, &ui->ViolationPanel})
        if (*over && (*over)->gameObject().activeInHierarchy() && (*over)->opacity() > 0) return over->get();
    // The switch's own record comes after the overlays, since they can be up while that record
    // still names the screen below them. It is empty until the first switch, hence the fall back
    // to the driving screen.
    if (ui->activeCanvasGroup) return ui->activeCanvasGroup.get();
    return ui->GamePlayPanel.get();
}

// The screen group of the scene's switcher: the driving HUD in the game scene, the start-up screens, or in the
// menu the quit pop-up above the menu's shown screen.
engine::PanelGroup* ShownGroup() {
    // The full map, once the gameplay screens have switched to it, lies over the driving HUD.
    if (auto* map = engine::World::FindFirst<Jov::MapPanel>();
        map && map->canvasGroup && map->canvasGroup->opacity() > 0 && map->canvasGroup->interactable())
        return map->canvasGroup.get();
    // The first match wins through this whole function, so the order of the tests is the order in
    // which screens cover each other. Moving one up makes it hide those now below it, and presses
    // and screen names would follow.
    if (engine::PanelGroup* gameplay = GamePlayShownGroup()) return gameplay;
    // Where the start-up switcher exists, its group is the answer even if it is null; the menu is
    // not asked after it.
    if (auto* switcher = engine::World::FindFirst<Jov::UIManagerInitialize>()) return switcher->activeCanvasGroup.get();
    Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    if (!menu) return nullptr;
    // The quit pop-up is tested before any other menu screen because it is drawn above all of
    // them. It counts as shown from the first bit of opacity; whether it can already be used is
    // for ScreenFullyShown to say.
    if (menu->quitPopup && menu->quitPopup->opacity() > 0) return menu->quitPopup.get();
    if (engine::PanelGroup* settings = SettingsReadout::ShownGroup(*menu)) return settings;
    if (engine::PanelGroup* offer = ShopReadout::ShownGroup(*menu)) return offer;
    // The character page stands over the main menu without being one of the switcher's screens.
    if (const Jov::CharacterPanel* page = menu->characterPanel.get();
        page && page->gameObject().activeInHierarchy() && page->canvasGroup)
        return page->canvasGroup.get();
    // So does the watch-to-earn screen, while it is switched on and not faded out.
    if (const engine::GameObject* watch = menu->watchToEarnPanel.get(); watch && watch->activeInHierarchy())
        if (auto* group = watch->Get<engine::PanelGroup>(); group && group->opacity() > 0) return group;
    // The special offer covers the whole menu while it is switched on and not faded out.
    if (const engine::PanelGroup* offer = menu->SpecialOfferPanel.get();
        offer && offer->gameObject().activeInHierarchy() && offer->opacity() > 0)
        return menu->SpecialOfferPanel.get();
    // So does the customisation hub while it is on show.
    if (engine::PanelGroup* hub = HubReadout::ShownGroup()) return hub;
    // And the company garage's carousel.
    if (engine::PanelGroup* carousel = GarageTrucksReadout::CarouselGroup()) return carousel;
    // So does the online lobby while one of its views is up.
    if (engine::PanelGroup* lobby = LobbyReadout::ShownGroup()) return lobby;
    // An overlay closed again (the mail page, say) leaves the main menu it was shown over.
    const engine::PanelGroup* active = menu->activeCanvasGroup.get();
    // The switcher keeps naming an overlay after it has faded out. With the mail page at opacity 0
    // and the main menu at 1, the main menu is returned; if the main menu is hidden as well, the
    // switcher's record stands.
    if (active && (active->opacity() <= 0 || !active->gameObject().activeInHierarchy()) && menu->MainMenuPanel &&
        menu->MainMenuPanel->opacity() > 0)
        return menu->MainMenuPanel.get();
    return menu->activeCanvasGroup.get();
}

// A dialog lies above the screens, so it is what a press meets first.
engine::GameObject* ShownScreenObject() {
    // Returns the object a search for controls starts from: the dialog if one is up, else the
    // shown group's object. A group at opacity 0 gives null, so callers must handle having no
    // screen, for instance between two screens.
    if (engine::GameObject* dialog = ShownDialogObject()) return dialog;
    engine::PanelGroup* group = ShownGroup();
    if (!group || group->opacity() <= 0) return nullptr;
    return &group->gameObject();
}

// A screen a player can act on: fully faded in and taking touches. A dialog is only ever reported once it is
// so.
bool ScreenFullyShown() {
    // Stricter than the screen's name: ShownScreen already reports a screen at opacity 0.1, while
    // this waits for 1 and for touches. Waits that go on to press something test both, or the
    // press would land in the fade.
    if (ShownDialogObject()) return true;
    const engine::PanelGroup* group = ShownGroup();
    // A screen whose object is switched off (the driving screen under a result screen, say) is not shown.
    return group && group->opacity() >= 1 && group->interactable() && group->gameObject().activeInHierarchy();
}

// Answers for whichever switcher is present, pause menu first. It only tells that a fade is
// running now; a switch that a tap has just asked for may not have begun, which is why some
// callers run a frame before they ask.
bool SwitchUnderWay() {
    // The pause menu's pages and its back strip fade in before a finger can reach them.
    if (Jov::PausePanel::Instance && Jov::PausePanel::Instance->SwitchUnderWay()) return true;
    if (auto* hub = engine::World::FindFirst<Jov::CreateProfileSelectionPanel>(); hub && hub->SwitchUnderWay()) return true;
    // The start-up switcher's answer is final: when it exists, the hub and the menu below are not
    // consulted.
    if (auto* switcher = engine::World::FindFirst<Jov::UIManagerInitialize>()) return switcher->SwitchUnderWay();
    // So do the customisation hub's views.
    if (HubReadout::Fading()) return true;
    return Jov::UIManagerMenu::Instance && Jov::UIManagerMenu::Instance->SwitchUnderWay();
}

// Declared ahead because ButtonNamed needs it before its definition further down.
bool TakesTouches(const engine::GameObject& element);

// Of the buttons of that name (pages of one screen may each have their own, and the cells of a list one each),
// the one on the page shown that takes a press, else one on the page shown, else the first.
engine::Button* ButtonNamed(const engine::GameObject& under, const std::string& what) {
    // Several buttons may share a name, so the search keeps two fallbacks while it looks for the
    // best one. Script text Drive matches an object called Drive or DriveButton, in any letter
    // case.
    engine::Button* first = nullptr;
    engine::Button* shown = nullptr;
    for (engine::Button* button : under.FindAllBelow<engine::Button>()) {
        const std::string& name = button->gameObject().name();
        if (!SameWord(name, what) && !SameWord(name, what + "Button")) continue;
        // A button on a touchable page that can be pressed ends the search at once. One that is
        // greyed out is only remembered, so that a press on it fails with a message about that
        // button and not about a hidden page's twin.
        if (TakesTouches(button->gameObject())) {
            if (button->interactable()) return button;
            if (!shown) shown = button;
        }
        if (!first) first = button;
    }
    // Null only when no button has the name at all; a button on a hidden page is still returned,
    // and the press then reports what lay in the way.
    return shown ? shown : first;
}

// The one button below an active object of that name (a list row named after what it offers); none when
// there is no such object, or its buttons leave it open which one is meant.
engine::Button* OnlyButtonBelow(const engine::GameObject& under, const std::string& what) {
    // The name must match exactly here, letter case included, unlike in ButtonNamed. Objects that
    // are switched off are skipped with everything below them.
    engine::Button* found = nullptr;
    for (const auto& child : under.children()) {
        const engine::GameObject& object = *child;
        if (!object.activeSelf()) continue;
        if (object.name() == what) {
            // A matching object with two buttons, or a second matching object on this level, gives
            // null, since either press would be a guess.
            const auto buttons = object.FindAllBelow<engine::Button>();
            if (buttons.size() == 1 && !found) found = buttons.front();
            else return nullptr;
        } else if (engine::Button* below = OnlyButtonBelow(object, what)) {
            if (found) return nullptr;
            found = below;
        }
    }
    return found;
}

// Whether a finger on the element's centre would meet the element and not something over it.
bool Uncovered(const engine::GameObject& element) {
    // Asks the event system what lies at the element's screen centre and climbs from there to the
    // root. The climb matters: a button's label is usually what is hit, and it counts as the
    // button because the button is among its parents. A child of something drawn above does not
    // lead back to the element, so it counts as covered.
    const auto* rect = element.Get<engine::RectTransform>();
    if (!rect) return false;
    for (const engine::GameObject* hit = engine::EventSystem::Current().HitAt(rect->ScreenRect().center()); hit;
         hit = hit->parent())
        if (hit == &element) return true;
    return false;
}

// A toggle by its name, with or without the ending "Toggle" or "Button".
engine::Toggle* ToggleNamed(const engine::GameObject& under, const std::string& what) {
    // Returns the first match in tree order; unlike for buttons, no preference is given to the
    // page on show.
    for (engine::Toggle* toggle : under.FindAllBelow<engine::Toggle>()) {
        const std::string& name = toggle->gameObject().name();
        if (SameWord(name, what) || SameWord(name, what + "Toggle") || SameWord(name, what + "Button")) return toggle;
    }
    return nullptr;
}

// A slider by its name, with or without the ending "Slider".
engine::Slider* SliderNamed(const engine::GameObject& under, const std::string& what) {
    // Returns the first match in tree order, so Volume finds Volume or VolumeSlider, whichever
    // comes first.
    for (engine::Slider* slider : under.FindAllBelow<engine::Slider>()) {
        const std::string& name = slider->gameObject().name();
        if (SameWord(name, what) || SameWord(name, what + "Slider")) return slider;
    }
    return nullptr;
}

// A control's screen takes touches: every group above it lets them through.
bool TakesTouches(const engine::GameObject& element) {
    // The climb starts at the element, so its own group counts too. One group on the way that is
    // not interactable or lets input through is enough to refuse. An element with no group above
    // it is judged by its active state alone.
    for (const engine::GameObject* object = &element; object; object = object->parent())
        if (const auto* group = object->Get<engine::PanelGroup>(); group && (!group->interactable() || !group->blocksInput()))
            return false;
    return element.activeInHierarchy();
}

// An element as a player would point at it: its name, and the screen it is on.
std::string Describe(const engine::GameObject& element) {
    // Climbs until the parent is the root, so the result is the root's direct child. For a root
    // Canvas holding ShopPanel, List and BuyButton, the climb from BuyButton stops at ShopPanel
    // and the text reads "BuyButton on the screen Shop".
    const engine::GameObject* screen = &element;
    while (screen->parent() && screen->parent()->parent()) screen = screen->parent();
    // The root itself, or a direct child of it, has no screen to name, so its bare name is
    // returned.
    if (screen == &element || !screen->parent()) return element.name();
    return element.name() + " on the screen " + ShortName(screen->name());
}

}  // namespace

// Delegates with default options, so all the set-up stays in the one constructor below.
Player::Player(std::ostream& out, StepFn step) : Player(out, std::move(step), Options{}) {}

// The drive commands are given Frame and not the raw step function, so frames they run themselves
// are observed and printed like all others.
Player::Player(std::ostream& out, StepFn step, Options options)
    : _out(out), _step(std::move(step)), _options(options), _drive([this] { return Frame(); }) {
    // The listener has to outlive the scene switches it reports on; without the keep, the first
    // load would destroy it with its hooks and counters.
    engine::GameObject* listener = engine::GameObject::Create("PlayerEvents");
    engine::World::KeepAcrossLoads(listener);
    _events = listener->Add<PlayerEvents>();
    // The components are added in the order they have always been, so their hooks run as before.
    auto* sounds = listener->Add<SoundReadout>();
    auto* drive = listener->Add<DriveReadout>();
    auto* lights = listener->Add<LightsReadout>();
    auto* encounters = listener->Add<EncounterReadout>();
    auto* stations = listener->Add<StationReadout>();
    auto* streetEvents = listener->Add<StreetEventReadout>();
    auto* menu = listener->Add<MenuReadout>();
    auto* store = listener->Add<StoreReadout>();
    auto* mailFollowUs = listener->Add<MailFollowUsReadout>();
    auto* settings = listener->Add<SettingsReadout>();
    auto* pause = listener->Add<PauseReadout>();
    auto* achievements = listener->Add<AchievementReadout>();
    _ads = listener->Add<AdReadout>();
    auto* cart = listener->Add<CartReadout>();
    auto* weather = listener->Add<WeatherReadout>();
    auto* trafficLaw = listener->Add<TrafficLawReadout>();
    auto* consent = listener->Add<ConsentReadout>();
    auto* worldMarkers = listener->Add<WorldMarkerReadout>();
    auto* traffic = listener->Add<TrafficReadout>();
    auto* garageTrucks = listener->Add<GarageTrucksReadout>();
    auto* shop = listener->Add<ShopReadout>();
    // Stores the readout and returns a plain pointer for the list below. The pointer stays valid
    // as the vector grows, because growth moves the unique_ptr and not the object it points to.
    // The component readouts are not stored this way: the listener object owns them.
    const auto own = [this](std::unique_ptr<Readout> readout) {
        _ownedReadouts.push_back(std::move(readout));
        return _ownedReadouts.back().get();
    };
    // The order of this list is the order in which lines come out when several readouts have news
    // in the same look, with the events component first. It is separate from the order in which
    // the components were added, which sets the order of their hooks.
    _readouts = {_events,
                 sounds,
                 drive,
                 lights,
                 encounters,
                 stations,
                 streetEvents,
                 menu,
                 store,
                 own(std::make_unique<AdCountdownReadout>()),
                 mailFollowUs,
                 own(std::make_unique<MapReadout>()),
                 own(std::make_unique<MiniMapReadout>()),
                 own(std::make_unique<ScoreReadout>()),
                 own(std::make_unique<FreeRoamReadout>()),
                 _ads,
                 own(std::make_unique<WatchToEarnReadout>()),
                 own(std::make_unique<LuckyWheelReadout>()),
                 own(std::make_unique<SpecialOfferReadout>()),
                 own(std::make_unique<DailyLoginVipReadout>()),
                 settings,
                 own(std::make_unique<DriverPanelsReadout>()),
                 pause,
                 achievements,
                 own(std::make_unique<MissionCompleteReadout>()),
                 own(std::make_unique<TutorialReadout>()),
                 own(std::make_unique<HubReadout>()),
                 garageTrucks,
                 cart,
                 weather,
                 own(std::make_unique<HazardReadout>()),
                 trafficLaw,
                 consent,
                 worldMarkers,
                 own(std::make_unique<ShowroomReadout>()),
                 own(std::make_unique<OnlineReadout>()),
                 own(std::make_unique<LobbyReadout>()),
                 own(std::make_unique<RemotePlayersReadout>()),
                 own(std::make_unique<RemoteSpawnReadout>()),
                 traffic,
                 own(std::make_unique<HitchhikerReadout>()),
                 shop,
                 own(std::make_unique<MapPickReadout>()),
                 own(std::make_unique<OnFootReadout>()),
                 own(std::make_unique<RimSubstitutesReadout>())};
    // The list above holds plain pointers into this object's components, so the handle is tested
    // before they are used; once the object is gone they must not be touched.
    _listenerObject = listener;
    // Set while the player is constructed, before it steps a frame, so the store's start finds the
    // outcome waiting. With storeAnswers off the store does not finish its initialisation.
    engine::Runtime::Current().System<platform::store::StorePurchasing>().SetInitializeOutcome(
        _options.storeAnswers ? platform::store::InitializeOutcome::Succeed() : platform::store::InitializeOutcome::Never());
}

Player::~Player() {
    // Destroys the components along with the object, which the keep across loads would otherwise
    // leave behind. The test covers a world that has already destroyed it.
    if (_listenerObject) engine::World::Destroy(_listenerObject.get());
}

std::string Player::ShownScreen() {
    // A dialog is reported under one fixed name whatever its kind, so a script can wait for the
    // screen Error. Without this test the dialog's own object name would come out below.
    if (ShownDialogObject()) return "Error";
    engine::GameObject* screen = ShownScreenObject();
    // Empty text means that no screen is shown, and Observe prints nothing for it.
    return screen ? ShortName(screen->name()) : std::string();
}

namespace {

// A missing child and a child without a text component both give the empty string, so a dialog
// kind that lacks a field still yields a line.
std::string TextOf(const engine::GameObject& dialog, const char* name) {
    const engine::GameObject* child = dialog.ChildNamed(name);
    const auto* text = child ? child->Get<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

std::string DialogLine(const engine::GameObject& dialog) {
    std::string kind = dialog.name();
    // The prefix has ten letters, so an object called ErrorPanelTextYesNo is printed as TextYesNo.
    // A name without the prefix is printed whole.
    if (kind.starts_with("ErrorPanel")) kind = kind.substr(10);
    std::string line = "Error dialog (" + kind + "): " + TextOf(dialog, "HeaderText");
    // The sub-header is left out together with its separator when empty. The header and
    // explanation keep their places even when empty, so the line's shape stays the same.
    if (const std::string sub = TextOf(dialog, "SubHeaderText"); !sub.empty()) line += " / " + sub;
    return line + " / " + TextOf(dialog, "ExplanationText");
}

// Which waiting panel covers the screen: "full", "info" or none.
std::string WaitingCover() {
    // The full cover is tested first, so it is the one reported if both panels are active. The
    // empty result doubles as the sign that nothing covers the menu, which Play's last wait relies
    // on.
    auto* waiting = engine::World::FindFirst<Jov::WaitingRootPanel>();
    if (!waiting) return {};
    if (waiting->waitingPanelFull && waiting->waitingPanelFull->IsActive()) return "full";
    if (waiting->waitingPanelInfo && waiting->waitingPanelInfo->IsActive()) return "info";
    return {};
}

// The loading screen's progress text while the screen is up; empty while it is down.
std::string LoadingReadout() {
    // Each link from the manager to the text may be missing early in the start-up, so all of them
    // are tested before the text is read.
    Jov::UIManager* ui = Jov::UIManager::Instance.get();
    const Jov::LoadingPanel* loading = ui ? ui->loadingPanel.get() : nullptr;
    if (!loading || !loading->canvasGroup || loading->canvasGroup->opacity() <= 0 || !loading->LoadingText) return {};
    return loading->LoadingText->text();
}

}  // namespace

void Player::ObserveOverlays() {
    const std::string waiting = WaitingCover();
    // Printed on a change only. Going from the full panel straight to the info panel prints "shown
    // (info)" with no closing line between, as the screen was not uncovered.
    if (waiting != _waiting) Print(waiting.empty() ? "Waiting overlay closed" : "Waiting overlay shown (" + waiting + ")");
    _waiting = waiting;

    engine::GameObject* dialog = ShownDialogObject();
    // The dialog is printed as it comes up and not again while it stays, so a dialog left open for
    // a hundred frames gives one line.
    if (dialog && !_dialogShown) Print(DialogLine(*dialog));
    _dialogShown = dialog != nullptr;

    // While a scene streams in, the loading screen's readout as it moves.
    const std::string readout = LoadingReadout();
    if (!readout.empty() && readout != _loadingReadout) Print("Loading: " + readout);
    // Stored even when empty. That resets it once the loading screen goes down, so the next load
    // prints its first text even if it equals the last one shown here.
    _loadingReadout = readout;
}

// The line number is set only while Play performs an action. During the closing wait for the main
// menu it is 0 and the prefix is empty, since no script line is to blame.
std::string Player::Where() const { return _actionLine > 0 ? "line " + std::to_string(_actionLine) + ": " : ""; }

// The return value is false on each path so that callers can write return Fail(...), or put it
// after an || that tests for success. The start-up steps are printed along with the reason because
// a wait that ran out is often explained by where the start-up stands.
bool Player::Fail(const std::string& why) {
    _failure = why;
    Print("Stopped: " + why);
    if (Jov::GameManager::Instance) Print("Start-up: " + std::string(Jov::GameManager::Instance->StartupWait()));
    if (Jov::PlayFabManager::Instance)
        Print("Backend start-up: step " + std::to_string(Jov::PlayFabManager::Instance->StartupStep()) + " of 8");
    return false;
}

// The first look catches what an action changed between frames, before the step can overwrite it;
// the second catches what the step itself did. The result is the step function's: false means that
// the game has quit.
bool Player::Frame() {
    Observe();
    const bool running = _step();
    Observe();
    return running;
}

// The condition is tested before the first frame, so a wait that is already met costs no game
// time. With a limit of 3 it is tested before each of three frames and once more after the third,
// four tests in all.
bool Player::StepUntil(const std::function<bool()>& condition, const std::string& waitingFor) {
    for (int frame = 0; frame < _options.waitFrameLimit; ++frame) {
        Observe();
        if (condition()) return true;
        if (!Frame()) {
            // True may be returned here without the condition being met, but only while
            // _quitEndsRun is set, which Play does for its closing wait alone. During an action,
            // true from this method means that the condition held.
            if (!_quitEndsRun) return Fail(Where() + "the game quit while waiting for " + waitingFor);
            Print("Game quit");
            return true;
        }
    }
    // The loop tests before stepping, so what the last allowed frame brought about still has to be
    // looked at.
    if (condition()) return true;
    return Fail(Where() + "gave up waiting for " + waitingFor);
}

bool Player::Play(const std::vector<Action>& actions) {
    // Only the failure text is cleared for a new run. The printed lines stay, so a wait for a line
    // can be met by one from an earlier run.
    _failure.clear();
    for (const Action& action : actions) {
        Observe();
        // The echo goes straight to the stream and not through Print, so it is not kept among the
        // printed lines. Otherwise a wait for a text would find that text in its own echo and end
        // at once.
        _out << "> " << VerbName(action.verb) << (action.argument.empty() ? "" : " " + Printable(action.argument)) << "\n"
             << std::flush;
        // Set before Perform so that messages from the shared waits can name the script line, and
        // set back to 0 straight after, before the result is looked at.
        _actionLine = action.line;
        const bool done = Perform(action);
        _actionLine = 0;
        // The first failed action ends the run; the reason has already been stored and printed by
        // then.
        if (!done) return false;
        Observe();  // what the action changed at once, before the next one
    }
    // The main menu is reached once no waiting overlay covers it, so a request the last action sent is
    // answered first. A quit the last action asked for, itself or through that request (a deleted account
    // ends the game), is where the road ends; a quit anywhere before stays a failure.
    _quitEndsRun = !actions.empty();
    const bool reached = StepUntil(
        [this] {
            // A requested quit keeps this from being met even while the main menu is in view. The
            // wait then runs on until the step function reports the end, so the run closes with
            // "Game quit" and not with a menu that is about to vanish.
            return LoadedScene() == Jov::JovSceneType::MenuScene && _events->mainMenuReached && WaitingCover().empty() &&
                   !engine::App::QuitRequested();
        },
        "the main menu");
    // Cleared whether or not the wait succeeded, so that a quit during a later run's actions
    // counts as a failure again.
    _quitEndsRun = false;
    Observe();
    return reached;
}

bool Player::PressLightButton(const Action& action) {
    if (LoadedScene() != Jov::JovSceneType::GameScene)
        return Fail("line " + std::to_string(action.line) + ": the " + std::string(VerbName(action.verb)) +
                    " button is on the dashboard, on a drive");
    // The command functions used here and in Perform share one convention: an empty string means
    // done, anything else is the reason for a refusal, which becomes the text after the line
    // number.
    if (const std::string why = DriveCommands::PressDashboard(action); !why.empty())
        return Fail("line " + std::to_string(action.line) + ": " + why);
    return true;
}

bool Player::LeaveForMenu(const Action& action) {
    const std::string where = "line " + std::to_string(action.line) + ": ";
    if (LoadedScene() != Jov::JovSceneType::GameScene) return Fail(where + "the way back to the menu is from a drive");
    // The menu's object sleeps until the first pause, so it is found through the manager's pause screen.
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    // The handle is taken as a Ref since frames pass below and the object could be destroyed in
    // them. The component is read from the pause screen's object, which works while that object is
    // still switched off.
    const engine::Ref<Jov::PausePanel> pause(ui && ui->PausePanel ? ui->PausePanel->gameObject().Get<Jov::PausePanel>() : nullptr);
    if (!pause || !pause->mainMenuButton) return Fail(where + "the drive has no pause menu to leave by");
    // With the pause menu already open, the pause button is not pressed again, so the action works
    // from the drive and from the pause screen alike.
    if (!pause->gameObject().activeInHierarchy()) {
        Jov::GamePlayPanel* hud = Jov::GamePlayPanel::Instance.get();
        engine::Button* button = hud ? ButtonNamed(hud->gameObject(), "Pause") : nullptr;
        if (!button) return Fail(where + "the driving screen has no pause button");
        if (!Tap(*button, where, "Pause")) return false;
    }
    const engine::Ref<engine::Button> mainMenu = pause->mainMenuButton;
    // The pause menu fades in after the tap, so the button must be uncovered, in a group that
    // takes touches, and no switch may be running. A tap made any earlier would meet the fading
    // screen.
    if (!StepUntil([&] { return !SwitchUnderWay() && mainMenu && Uncovered(mainMenu->gameObject()) && TakesTouches(mainMenu->gameObject()); },
                   "the pause menu's main-menu button"))
        return false;
    // Returns as soon as the button has taken the press. The menu loads afterwards, and it is left
    // to the next action or to Play's closing wait to await it.
    return Tap(*mainMenu, where, "MainMenu");
}

bool Player::ThroughHub(const Action& action) {
    using Verb = Action::Verb;
    const std::string where = "line " + std::to_string(action.line) + ": ";
    // The first word is the item and an optional second one the colour. The at call expects the
    // script reader to have supplied the item.
    const std::string& itemId = action.words.at(0);
    const std::string colour = action.words.size() > 1 ? action.words[1] : "";
    if (!OpenHub(where)) return false;
    GarageCommands::HubPick pick;
    // Fills in the category button to press and the event that stands in for a list, or says why
    // the item cannot be picked. It comes after OpenHub, so a refusal here leaves the hub on the
    // screen.
    if (const std::string why = GarageCommands::HubPickFor(itemId, colour, action.verb == Verb::EquipPart, pick); !why.empty())
        return Fail(where + why);
    engine::GameObject* hub = ShownScreenObject();
    engine::Button* category = hub ? ButtonNamed(*hub, pick.categoryButton) : nullptr;
    if (!category) return Fail(where + "the hub has no " + pick.categoryButton);
    if (!Tap(*category, where, pick.categoryButton)) return false;
    // One frame runs first so that a switch the tap sets off can begin. Without it the wait could
    // find no switch under way and end before the category has started to come in.
    if (!Frame() || !StepUntil([] { return !SwitchUnderWay(); }, "the category to come in")) return false;
    // The view has not moved on from the hub's base although the button took the press; that is
    // how a locked category shows itself.
    if (HubReadout::ViewName() == "base view")
        return Fail(where + "the hub's " + pick.categoryButton + " opens nothing without a pro pack");
    // Noted before the item is tapped, so that a preview dressed during the tap itself already
    // counts as new in the wait below.
    const int dressed = _events->previews;
    std::string shown;
    if (engine::Button* item = HubReadout::ItemButton(itemId, shown)) {
        if (!Tap(*item, where, itemId)) return false;
        // A part that carries a colour takes it from the colour picker, as a player gives it one.
        if (!colour.empty()) {
            // PickColour reads its colour from the argument, so it gets a copy of the action with
            // the argument replaced; the line number in the copy keeps its messages right. The
            // copy hides the hub pick of the same name inside this block only.
            Action pick = action;
            pick.argument = colour;
            if (!PickColour(pick)) return false;
        }
    } else {
        // The category's own list is still to come: the slot event its button will raise.
        pick.raise();
    }
    // The cart's rows take their names from the string table a few frames on, as a player would see them.
    const auto unnamedRow = [] {
        // A row whose name has not arrived prints as "Cart: ," with nothing before the comma, and
        // that is what is looked for.
        const std::vector<std::string> lines = CartReadout::CartLines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("Cart: ,"); });
    };
    // Waits 30 frames at most and then goes on, since a name that does not arrive affects only the
    // printed row and not the purchase.
    for (int frame = 0; frame < 30 && unnamedRow(); ++frame)
        if (!Frame()) return false;
    // A preview changes the truck only, so it is done when one more has been dressed. Buying and
    // equipping have to confirm the cart and wait for the backend.
    if (action.verb == Verb::PreviewPart) {
        if (!StepUntil([&] { return _events->previews > dressed; }, "the garage preview")) return false;
    } else {
        const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
        const engine::Ref<Jov::MyTrucksCustomizeShopListPanel> cart(menu ? menu->myTrucksCustomizeShopListPanel.get() : nullptr);
        if (!cart || !cart->confirmButton) return Fail(where + "the hub has no cart to confirm");
        if (!StepUntil([&] { return cart && TakesTouches(cart->confirmButton->gameObject()); }, "the cart's confirm button"))
            return false;
        if (!Tap(*cart->confirmButton, where, "Confirm")) return false;
        // Done once the cart has emptied with the backend's answers, or an error is shown.
        if (!StepUntil([&] {
                // An emptied cart alone is not enough: requests may still be open, and leaving the
                // hub then would run ahead of their answers. A cart panel that has gone counts as
                // emptied, and a dialog ends the wait because the cart may keep its rows after an
                // error.
                return (!cart || (cart->customizeInventoryShop.IsEmpty() && cart->customizePurchaseShop.IsEmpty()) ||
                        ShownDialogObject()) &&
                       platform::backend::PlayFabSdk::Current().PendingCount() == 0;
            },
                       "the cart's confirmed change"))
            return false;
        // The dialog stays up and the hub stays open, and the action still counts as done. The
        // script sees the error printed and can answer it with its next action.
        if (ShownDialogObject()) return true;
    }
    return LeaveHub(where);
}

bool Player::OpenHub(const std::string& where) {
    if (LoadedScene() != Jov::JovSceneType::MenuScene) return Fail(where + "the garage is in the menu");
    // Three things are tested together: the right screen, fully faded in, with no switch running.
    // The name alone is true from the start of a fade, and the press would then be lost.
    if (!StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                   "the main menu"))
        return false;
    Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
    if (!mainMenu || !mainMenu->customizeButton) return Fail(where + "the main menu has no customise button");
    // The covers the menu's start left over it lift a moment after the main menu has come in.
    const engine::Ref<engine::Button> customize = mainMenu->customizeButton;
    // The button is held as a Ref because the wait runs frames; if the menu goes meanwhile, the
    // handle turns null and the condition is simply not met.
    if (!StepUntil([&customize] { return customize && Uncovered(customize->gameObject()); },
                   "the customise button to be uncovered"))
        return false;
    if (!Tap(*customize, where, "Customize")) return false;
    return StepUntil([] { return SameWord(ShownScreen(), "MyTrucksCustomize") && ScreenFullyShown() && !SwitchUnderWay(); },
                     "the customisation hub");
}

// The same back button leads from a category to the base view and from there to the main menu, so
// two presses are the usual way and three the limit. If the hub is still up after that, the
// closing wait fails with its own message.
bool Player::LeaveHub(const std::string& where) {
    // Back to the main menu, a step at a time, by the hub's one back button.
    for (int step = 0; step < 3 && HubReadout::ShownGroup(); ++step) {
        if (!StepUntil([] { return !SwitchUnderWay(); }, "the hub's view to come in")) return false;
        Jov::MyTrucksCustomizePanel* panel = HubReadout::ShownGroup()->gameObject().Get<Jov::MyTrucksCustomizePanel>();
        if (!panel || !panel->backButton) return Fail(where + "the hub has no back button");
        if (!Tap(*panel->backButton, where, "Back")) return false;
        // Gives the press a frame to start its switch, so that the next round does not judge the
        // view it has just left.
        if (!Frame()) return false;
    }
    return StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                     "the main menu");
}

namespace {

// A control a finger reaches: shown, uncovered and on a screen that takes touches.
bool Reachable(const engine::Ref<engine::Button>& button) {
    // A null or destroyed button is unreachable and not an error, so this can be tested frame
    // after frame while screens come and go.
    return button && Uncovered(button->gameObject()) && TakesTouches(button->gameObject());
}

}  // namespace

bool Player::UpgradeThroughScreen(const Action& action) {
    const std::string where = "line " + std::to_string(action.line) + ": ";
    if (LoadedScene() != Jov::JovSceneType::MenuScene) return Fail(where + "the upgrade screen is in the menu");
    if (!StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                   "the main menu"))
        return false;
    Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
    // Taken through a null test of the menu, so a missing menu and a missing button end in the
    // same message below.
    const engine::Ref<engine::Button> open(mainMenu ? mainMenu->upgradeButton.get() : nullptr);
    if (!open) return Fail(where + "the main menu has no upgrade button");
    if (!StepUntil([&open] { return Reachable(open); }, "the upgrade button to be uncovered")) return false;
    if (!Tap(*open, where, "Upgrade")) return false;
    if (!StepUntil([] { return SameWord(ShownScreen(), "MyTrucksUpgrade") && ScreenFullyShown() && !SwitchUnderWay(); },
                   "the upgrade screen"))
        return false;
    engine::GameObject* screen = ShownScreenObject();
    // The component is read from the shown screen's object and not searched for in the world, so
    // the rows pressed below belong to the screen in view.
    const engine::Ref<Jov::MyTrucksUpgradePanel> panel(screen ? screen->Get<Jov::MyTrucksUpgradePanel>() : nullptr);
    if (!panel) return Fail(where + "the upgrade screen has no rows");
    engine::Ref<engine::Button> row;
    // Each entry of the row table pairs a name with a pointer to the panel's button member, and
    // the matching one is read from this panel. The name has to match exactly, letter case
    // included; no match leaves the handle null and is reported below.
    for (const Jov::MyTrucksUpgradePanel::Row& each : Jov::MyTrucksUpgradePanel::Rows())
        if (action.argument == each.name) row = (*panel).*each.upButton;
    if (!row) return Fail(where + "the upgrade screen has no row " + action.argument);
    if (!StepUntil([&row] { return Reachable(row); }, "the " + action.argument + " row's button")) return false;
    if (!Tap(*row, where, action.argument)) return false;
    // An empty refusal and an empty printout make this a plain wait for the backend, followed by a
    // look at what its answer changed.
    if (!Answered(action, "", [] { return std::vector<std::string>{}; })) return false;
    // A short balance leaves its dialog over the screen for the player to answer.
    if (ShownDialogObject()) return true;
    // The panel is tested again because frames have passed since it was found.
    const engine::Ref<engine::Button> back(panel ? panel->backButton.get() : nullptr);
    // The answer brings the screen in again; the press waits for it.
    if (!back || !StepUntil([&back] { return !SwitchUnderWay() && Reachable(back); }, "the upgrade screen's back button"))
        return false;
    if (!Tap(*back, where, "Back")) return false;
    return StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                     "the main menu");
}

// The null test comes first, so a button that does not exist is reported at once and not after a
// full wait. Tap then checks once more what really received the press.
bool Player::TapWhenReachable(const engine::Ref<engine::Button>& button, const std::string& where, const std::string& what) {
    if (!button) return Fail(where + "there is no button " + what);
    // A pressed button blocks the screen for a moment, and a screen fading in takes no touches yet.
    if (!StepUntil([&button] { return Reachable(button); }, "the button " + what + " to take touches"))
        return false;
    return Tap(*button, where, what);
}

// The caller passes the text for the case that the menu scene is not loaded. In the menu this
// waits until the main menu can be used, for example while a result screen is still fading out.
bool Player::OnMainMenu(const std::string& where, const std::string& refusal) {
    if (LoadedScene() != Jov::JovSceneType::MenuScene) return Fail(where + refusal);
    return StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                     "the main menu");
}

bool Player::StanceThroughHub(const Action& action) {
    const std::string where = "line " + std::to_string(action.line) + ": ";
    // The script's reader took both for numbers.
    const double height = std::stod(action.words.at(0));
    // Both numbers are read before the hub is opened, so no screen has been touched if the words
    // are missing.
    const double camber = std::stod(action.words.at(1));
    if (!OpenHub(where)) return false;
    engine::GameObject* hub = ShownScreenObject();
    engine::Button* category = hub ? ButtonNamed(*hub, "TuningStanceButton") : nullptr;
    if (!category) return Fail(where + "the hub has no TuningStanceButton");
    if (!Tap(*category, where, "TuningStance")) return false;
    // The same frame before the wait as in ThroughHub: it lets the switch begin before it is asked
    // about.
    if (!Frame() || !StepUntil([] { return !SwitchUnderWay(); }, "the stance page to come in")) return false;
    const auto* hubPanel = HubReadout::ShownGroup() ? HubReadout::ShownGroup()->gameObject().Get<Jov::MyTrucksCustomizePanel>() : nullptr;
    const engine::Ref<Jov::MyTrucksCustomizeTuningStancePanel> page(
        hubPanel && hubPanel->tuningStancePanel ? hubPanel->tuningStancePanel->gameObject().Get<Jov::MyTrucksCustomizeTuningStancePanel>() : nullptr);
    if (HubReadout::ViewName() != "tuning stance" || !page)
        return Fail(where + "the hub's TuningStance opens nothing without a pro pack");
    // The slider's position is the camber divided by this multiplier: a camber of 6 with a
    // multiplier of 2 puts the slider at 3. Zero has to be refused here, before the division
    // below.
    if (page->camberMultiplier == 0) return Fail(where + "the stance page's camber slider moves no wheel");
    // The sliders are moved where they lie, as set-slider moves them.
    for (const auto& [slider, value] : {std::pair{page->heightSlider, Jov::MyTrucksCustomizeTuningStancePanel::SliderOfHeight(static_cast<float>(height))},
                                        std::pair{page->camberSlider, static_cast<float>(camber) / page->camberMultiplier}}) {
        // Copied into a Ref of its own, since the wait runs frames and must notice a slider that
        // is destroyed in them.
        const engine::Ref<engine::Slider> moved = slider;
        if (!moved || !StepUntil([&moved] { return moved && Uncovered(moved->gameObject()) && TakesTouches(moved->gameObject()); },
                                 "the stance slider " + (moved ? moved->gameObject().name() : std::string()) + " to take touches"))
            return moved ? false : Fail(where + "the stance page has no slider");
        // The value is set directly and not dragged. The confirm button comes only after both
        // sliders have been moved, height first.
        moved->setValue(value);
    }
    const engine::Ref<engine::Button> confirm(page ? page->confirmButton.get() : nullptr);
    if (!confirm || !StepUntil([&confirm] { return Reachable(confirm); }, "the stance page's confirm button")) return false;
    if (!Tap(*confirm, where, "Confirm")) return false;
    if (!Answered(action, "", [] { return std::vector<std::string>{}; })) return false;
    return LeaveHub(where);
}

bool Player::ClaimDailyLogin(const Action& action) {
    const std::string where = "line " + std::to_string(action.line) + ": ";
    if (!OnMainMenu(where, "the daily login is claimed in the menu")) return false;
    const Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    // The button may exist but be switched off, and that counts as no daily login on offer.
    if (!mainMenu || !mainMenu->dailyLoginButton || !mainMenu->dailyLoginButton->gameObject().activeInHierarchy() ||
        !menu || !menu->dailyLoginPanel)
        return Fail(where + "the main menu shows no daily-login button");
    if (!TapWhenReachable(mainMenu->dailyLoginButton, where, "DailyLogin")) return false;
    if (!StepUntil([] { return SameWord(ShownScreen(), "DailyLogin") && ScreenFullyShown(); }, "the daily-login screen"))
        return false;
    const engine::Ref<Jov::DailyLoginPanel> page(menu->dailyLoginPanel->Get<Jov::DailyLoginPanel>());
    engine::Ref<engine::Button> claim;
    // A cell offers its reward only while its button is interactable and its page takes touches.
    // The whole list is walked, and the last such cell is the one pressed; with no page the loop
    // has an empty list and the refusal below follows.
    for (const auto& cell : page ? page->dailyLoginRewardItemList : std::vector<engine::Ref<Jov::DailyLoginRewardItem>>{})
        if (cell && cell->claimButton && cell->claimButton->interactable() && TakesTouches(cell->claimButton->gameObject()))
            claim = cell->claimButton;
    if (!claim) return Fail(where + "the daily-login screen has nothing to claim today");
    // The claim is sent to the backend, so its answer is awaited and the balances printed before
    // the pop-up is looked for.
    if (!TapWhenReachable(claim, where, "Claim") || !Answered(action, "", GarageCommands::Printout)) return false;
    // Ends on the pop-up, on an error dialog, or when the page itself has gone. The last two leave
    // nothing to close, so the action finishes there as done.
    if (!StepUntil([&page] { return !page || ShownDialogObject() || (page->congratulationsPanel && page->congratulationsPanel->interactable()); },
                   "the daily login's congratulations"))
        return false;
    if (!page || ShownDialogObject()) return true;
    const auto* popup = page->congratulationsPanel->gameObject().Get<Jov::DailyLoginCongratulationsPanel>();
    if (!popup || !TapWhenReachable(popup->closeButton, where, "CloseCongratulations"))
        return false;
    // The page's back button lies beneath the pop-up, so the pop-up has to fade out completely
    // before that button can be pressed.
    if (!StepUntil([&page] { return !page || page->congratulationsPanel->opacity() <= 0; }, "the congratulations to close") ||
        !page || !TapWhenReachable(page->backButton, where, "Back"))
        return false;
    return StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                     "the main menu");
}

bool Player::FillVip(const Action& action) {
    const std::string where = "line " + std::to_string(action.line) + ": ";
    if (!OnMainMenu(where, "the VIP bar is filled in the menu")) return false;
    const Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    // Found by its object name among the main menu's buttons, so the name in the scene matters
    // here.
    const engine::Ref<engine::Button> open(mainMenu ? ButtonNamed(mainMenu->gameObject(), "Vip") : nullptr);
    if (!open || !menu || !menu->vipPanel) return Fail(where + "the main menu shows no VIP button");
    if (!TapWhenReachable(open, where, "Vip")) return false;
    const engine::Ref<Jov::VipRootPanel> root(menu->vipPanel->Get<Jov::VipRootPanel>());
    if (!root || !root->vipFillPanel) return Fail(where + "the VIP screen has no fill screen");
    // The base page must take touches and no switch may be running. A page that goes away ends the
    // wait too, and the test after it turns that into a failure.
    if (!StepUntil([&root] { return !root || (root->basePanel && root->basePanel->interactable() && !SwitchUnderWay()); },
                   "the VIP page"))
        return false;
    // The page switches the button off when there is nothing left to fill, so an inactive button
    // is treated like a missing one.
    if (!root || !root->fillButton || !root->fillButton->gameObject().activeInHierarchy())
        return Fail(where + "the VIP page offers no fill: there is no level above");
    if (!TapWhenReachable(root->fillButton, where, "Fill")) return false;
    const engine::Ref<Jov::VipFillPanel> fill(root->vipFillPanel->gameObject().Get<Jov::VipFillPanel>());
    // Each press moves the bar a segment until it stands where it was asked to, or can go no further.
    while (fill && fill->increaseRate != action.number) {
        // The bar's value before the press tells afterwards whether the press had any effect. The
        // direction is worked out afresh each round, so the bar may start above or below the value
        // asked for.
        const int before = fill->increaseRate;
        const bool up = before < action.number;
        if (!TapWhenReachable((up ? fill->increaseButton : fill->decreaseButton), where,
                              up ? "Increase" : "Decrease"))
            return false;
        // Ends the presses at the end of the bar. From 2 with 5 asked for, three presses suffice;
        // if the bar stops at 4, the next press leaves it at 4, the loop ends, and the fill is
        // made with 4. Without this test the loop would not end.
        if (fill && fill->increaseRate == before) break;
    }
    if (!fill || !TapWhenReachable(fill->fillButton, where, "Fill") ||
        !Answered(action, "", GarageCommands::Printout))
        return false;
    // Refused on the device, the error dialog comes up and stays, as after any refused garage command; a fill
    // the backend made brings the page back.
    if (!StepUntil([&root] { return !root || ShownDialogObject() || (root->basePanel && root->basePanel->interactable()); },
                   "the VIP page or its error"))
        return false;
    // The dialog is left for the script to answer, and the VIP screen stays open behind it.
    if (ShownDialogObject()) return true;
    if (!root || !TapWhenReachable(root->backButton, where, "Back")) return false;
    return StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                     "the main menu");
}

bool Player::SetSlider(const Action& action) {
    const std::string where = "line " + std::to_string(action.line) + ": ";
    const std::string& name = action.words.at(0);
    engine::GameObject* screen = ShownScreenObject();
    if (!screen) return Fail(where + "no screen is shown to move " + name);
    // Looked for on the shown screen only, so a slider on another page cannot be moved by its
    // name.
    const engine::Ref<engine::Slider> slider(SliderNamed(*screen, name));
    if (!slider) return Fail(where + "the screen " + ShortName(screen->name()) + " has no slider " + name);
    // A finger drags it where it lies: it has to take touches there first.
    if (!StepUntil([&slider] { return slider && Uncovered(slider->gameObject()) && TakesTouches(slider->gameObject()); },
                   "the slider " + name + " to take touches"))
        return false;
    // The value travels in the action's seconds field, which the wait action uses for its length.
    slider->setValue(static_cast<float>(action.seconds));
    return true;
}

// A finger drags across the picker in a few frames; the picker previews each one and sends the colour once, on
// the release.
bool Player::PickColour(const Action& action) {
    // Frames the drag is spread over, and the longest wait for a picker to come in. The latter is
    // short on purpose: a missing picker is reported after 60 frames and not after the general
    // wait limit.
    constexpr int kDragFrames = 6;
    constexpr int kShowFrames = 60;
    const std::string where = "line " + std::to_string(action.line) + ": ";
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const engine::Ref<platform::colorpicker::HSVPicker> picker(menu ? menu->ColorPicker.get() : nullptr);
    // The picker is usable only when its object is active and its group is fully opaque and takes
    // touches. Its handle is read again on each call, so a picker destroyed meanwhile reads as not
    // ready.
    const auto ready = [&picker] {
        const engine::PanelGroup* group = picker ? picker->group() : nullptr;
        return group && picker->gameObject().activeInHierarchy() && group->opacity() >= 1 && group->interactable();
    };
    // A picker on its way in is waited for; one that does not come is no picker.
    for (int frame = 0; frame < kShowFrames && !ready(); ++frame)
        if (!Frame()) return Fail(where + "the game quit while the colour picker came in");
    if (!ready()) return Fail(where + "no colour picker is open to pick " + action.argument);
    engine::Color colour;
    // The text is checked for its form first and only then parsed, with the # that the parser
    // wants put in front: FF8000 is passed on as #FF8000.
    if (!Jov::IsHexColour(action.argument) || !engine::Color::TryParseHtmlString("#" + action.argument, colour))
        return Fail(where + "the colour " + Printable(action.argument) + " is not six hex digits RRGGBB");
    platform::colorpicker::HSVPicker::Test::Press(*picker);
    platform::colorpicker::HSVPicker::Test::DragTo(*picker, colour, kDragFrames);
    // Runs exactly as many frames as the drag was given, so the release below comes after the
    // finger has arrived at the colour.
    for (int frame = 0; frame < kDragFrames; ++frame)
        if (!Frame()) return Fail(where + "the game quit during the colour pick");
    // Frames have passed since the last test, and releasing on a picker that was destroyed in them
    // would use a dead object.
    if (!picker) return Fail(where + "the colour picker went during the pick");
    platform::colorpicker::HSVPicker::Test::Release(*picker);
    // One more frame lets the game act on the release before the next action starts. Fail returns
    // false, so a quit in this frame makes the action fail.
    return Frame() || Fail(where + "the game quit on the colour pick");
}

bool Player::Perform(const Action& action) {
    using Verb = Action::Verb;
    const std::string& what = action.argument;
    // A player acts on the screen once it has come in: a switch under way ends first, so the press lands on
    // the screen the switch brings.
    if (action.verb == Verb::Press || action.verb == Verb::EnterName || action.verb == Verb::EnterBirthDate ||
        action.verb == Verb::ChooseCharacter || action.verb == Verb::Choose || action.verb == Verb::SetSlider ||
        action.verb == Verb::ChooseTruck || action.verb == Verb::TapItem || action.verb == Verb::TapMap ||
        action.verb == Verb::ChooseOption || action.verb == Verb::TapRoom) {
        // Done once here for the actions that touch the shown screen. Other actions either have
        // their own waits or do not depend on the screen.
        if (!StepUntil([] { return !SwitchUnderWay(); }, "the screen switch to end")) return false;
    }
    switch (action.verb) {
        case Verb::WaitScreen:
            // The name alone matches as soon as the screen begins to fade in, so the second test
            // is what lets the next action press something.
            return StepUntil([&] { return SameWord(ShownScreen(), what) && ScreenFullyShown(); }, "the screen " + what);

        case Verb::WaitScene:
            return StepUntil(
                [&] {
                    // A script may write Menu or MenuScene, in any letter case. While a load runs
                    // the name is empty and matches nothing, so the scene being left cannot meet
                    // the wait.
                    const std::string loaded = SceneName(LoadedScene());
                    return !loaded.empty() && (SameWord(loaded, what) || SameWord(loaded + "Scene", what));
                },
                "the scene " + what);

        // The main menu's drive button, pressed where it is, once the main menu has come in.
        case Verb::FreeDrive: {
            const std::string where = "line " + std::to_string(action.line) + ": ";
            if (LoadedScene() != Jov::JovSceneType::MenuScene) return Fail(where + "a free drive starts from the menu");
            if (!StepUntil([] { return SameWord(ShownScreen(), "MainMenu") && ScreenFullyShown() && !SwitchUnderWay(); },
                           "the main menu"))
                return false;
            Jov::MainMenuPanel* mainMenu = Jov::MainMenuPanel::Instance.get();
            if (!mainMenu || !mainMenu->driveButton) return Fail(where + "the main menu has no drive button");
            // The covers the menu's start left over it lift a moment after the main menu has come in.
            const engine::Ref<engine::Button> drive = mainMenu->driveButton;
            // Drive is held as a Ref because this wait runs frames in which the menu could go.
            if (!StepUntil([&drive] { return drive && Uncovered(drive->gameObject()); }, "the drive button to be uncovered"))
                return false;
            _drive.Reset();
            return Tap(*drive, where, "Drive");
        }

        // The device's back key, held for one frame.
        case Verb::Back: {
            engine::Input::Test::PressKey(engine::Key::Escape);
            // The frame's result is kept until the key has been released, so the key does not stay
            // down in the input state even when the game quits on it.
            const bool running = Frame();
            engine::Input::Test::ReleaseKey(engine::Key::Escape);
            return running || Fail(Where() + "the game quit on the back key");
        }

        case Verb::BackToMenu: return LeaveForMenu(action);
        case Verb::PickColour: return PickColour(action);
        case Verb::SetSlider: return SetSlider(action);

        case Verb::Radio:
            if (LoadedScene() != Jov::JovSceneType::GameScene)
                return Fail("line " + std::to_string(action.line) + ": the radio is in the truck, on a drive");
            if (const std::string why = _drive.PressRadio(what); !why.empty())
                return Fail("line " + std::to_string(action.line) + ": " + why);
            return true;

        case Verb::Gas:
        case Verb::ReleaseGas:
        case Verb::Brake:
        case Verb::ReleaseBrake:
        case Verb::Handbrake:
        case Verb::Steer:
        case Verb::GearUp:
        case Verb::GearDown:
        case Verb::Cruise:
        case Verb::EngineStart:
        case Verb::EngineStop:
        case Verb::Repair:
            if (LoadedScene() != Jov::JovSceneType::GameScene)
                return Fail("line " + std::to_string(action.line) + ": the driving controls are in the truck, on a drive");
            if (const std::string why = _drive.Perform(action); !why.empty())
                return Fail("line " + std::to_string(action.line) + ": " + why);
            return true;
        case Verb::Lights:
        case Verb::Signal:
        case Verb::Wipers: return PressLightButton(action);

        case Verb::WaitPrint:
            // Searches all the lines kept so far, not only new ones, so a line printed before this
            // action ends the wait at once. That is what makes it usable right after the action
            // that causes the line.
            return StepUntil([&] { return Printed(what); }, "a line with \"" + what + "\"");

        case Verb::Wait: {
            // Seconds become frames at 60 to the second, rounded to the nearest: 1.5 gives 90
            // frames, and 0.005 gives 0.3 and so none.
            const int frames = static_cast<int>(std::lround(action.seconds * 60));
            for (int frame = 0; frame < frames; ++frame)
                if (!Frame()) return Fail(Where() + "the game quit during the wait");
            return true;
        }

        case Verb::Press: {
            const std::string where = "line " + std::to_string(action.line) + ": ";
            // A tutorial step lies over every screen and takes the touches meant for what is beneath.
            if (engine::Button* step = TutorialReadout::ShownStepButton(what)) return Tap(*step, where, what);
            engine::GameObject* screen = ShownScreenObject();
            if (!screen) return Fail(where + "no screen is shown to press " + what);
            // A button of another screen is pressed too, where it would be: what lies there takes the press.
            engine::Button* button = ButtonNamed(*screen, what);
            // The search widens step by step: the shown screen, the whole tree it belongs to, and
            // last a list row that carries the name and has one button. The screen comes first so
            // that a name used on several screens means the one in view.
            if (!button) button = ButtonNamed(screen->root(), what);
            if (!button) button = OnlyButtonBelow(*screen, what);
            if (!button) {
                std::string offered;
                for (engine::Button* b : screen->FindAllBelow<engine::Button>()) {
                    const std::string& name = b->gameObject().name();
                    // The ending Button has six letters and is cut off, so BuyButton is offered as
                    // Buy, the form in which a script can write it.
                    offered += (offered.empty() ? "" : ", ") + ShortName(name.ends_with("Button") ? name.substr(0, name.size() - 6) : name);
                }
                return Fail(where + "the screen " + ShortName(screen->name()) + " has no button " + what +
                            (offered.empty() ? "" : " (it has " + offered + ")"));
            }
            return Tap(*button, where, what);
        }

        case Verb::TapItem: {
            const std::string where = "line " + std::to_string(action.line) + ": ";
            std::string shown;
            engine::Button* button = HubReadout::ItemButton(what, shown);
            // The shop is asked only if the hub lists nothing at all. Otherwise its answer would
            // replace the hub's list in shown, and the message would name items of the wrong list.
            if (!button && shown.empty()) button = ShopReadout::ItemButton(what, shown);
            if (!button)
                return Fail(where + "no garage or shop list shown offers " + what + "; the list shows " +
                            (shown.empty() ? std::string("nothing") : shown));
            return Tap(*button, where, what);
        }

        case Verb::TapRoom: {
            const std::string where = "line " + std::to_string(action.line) + ": ";
            std::string listed;
            engine::Button* button = LobbyReadout::RoomButton(what, listed);
            if (!button) return Fail(where + "no room list shown has a room " + what + "; the list shows " + listed);
            return Tap(*button, where, what);
        }

        case Verb::ChooseOption: {
            const std::string where = "line " + std::to_string(action.line) + ": ";
            engine::GameObject* screen = ShownScreenObject();
            if (!screen) return Fail(where + "no screen is shown to choose " + what);
            if (const std::string why = LobbyReadout::ChooseOption(*screen, action.words); !why.empty())
                return Fail(where + why);
            return true;
        }

        // A toggle is tapped where it lies once its screen takes touches; one that is on already stays on.
        case Verb::Choose: {
            const std::string where = "line " + std::to_string(action.line) + ": ";
            engine::GameObject* screen = ShownScreenObject();
            if (!screen) return Fail(where + "no screen is shown to choose " + what);
            const engine::Ref<engine::Toggle> toggle(ToggleNamed(*screen, what));
            if (!toggle) return Fail(where + "the screen " + ShortName(screen->name()) + " has no toggle " + what);
            // A tap would turn a toggle that is on off again, so this counts as done without
            // touching it.
            if (toggle->on()) return true;
            if (!StepUntil([&toggle] { return toggle && toggle->AcceptsPointer() && Uncovered(toggle->gameObject()); },
                           "the toggle " + what + " to take touches"))
                return false;
            engine::EventSystem::Test::Tap(toggle->gameObject());
            // Read after the tap, since a toggle can refuse the change; the handle is tested first
            // because the tap may have closed the screen.
            if (!toggle || !toggle->on()) return Fail(where + "the toggle " + what + " did not turn on");
            return true;
        }

        case Verb::EnterName: {
            engine::GameObject* screen = ShownScreenObject();
            // Takes the first input field below the shown screen, so the screen is expected to
            // have a single one.
            engine::InputField* field = screen ? screen->FindBelow<engine::InputField>() : nullptr;
            if (!field) return Fail("line " + std::to_string(action.line) + ": the shown screen has no name field");
            field->setText(what);
            return true;
        }

        case Verb::EnterBirthDate: {
            engine::GameObject* screen = ShownScreenObject();
            auto* panel = screen ? screen->Get<Jov::AgeLimitPanel>() : nullptr;
            if (!panel) return Fail("line " + std::to_string(action.line) + ": the shown screen asks for no birth date");
            // The panel decides whether the date can be chosen, and its refusal is reported with
            // the date as the script wrote it.
            if (!panel->SelectDate(action.year, action.month, action.day))
                return Fail("line " + std::to_string(action.line) + ": the date " + what + " cannot be chosen");
            return true;
        }

        case Verb::Upgrade: return UpgradeThroughScreen(action);
        case Verb::SetStance: return StanceThroughHub(action);
        case Verb::BuyPart:
        case Verb::EquipPart:
        case Verb::PreviewPart: return ThroughHub(action);
        case Verb::ShowroomTruck:
            // The counter is passed on as a reference to the event component's field, so the wait
            // sees it grow as frames run.
            return Dressed(action, GarageCommands::ShowroomTruck(what), _events->showroomTrucks, "the showroom truck");
        case Verb::ClaimDailyLogin: return ClaimDailyLogin(action);
        case Verb::FillVip: return FillVip(action);
        case Verb::WatchAd: return WatchAd(action);
        case Verb::AdAnswer:
            // Only sets how an ad answers, so there is nothing to wait for and no refusal to
            // report.
            AdCommands::AdAnswer(what);
            return true;

        // A refusal is what the console shows; the developer goes on from there.
        case Verb::GetOption:
            Print(DeveloperCommands::GetOption(what));
            return true;
        case Verb::SetOption:
            Print(DeveloperCommands::SetOption(action.words.at(0), action.value));
            return true;
        case Verb::RunAction:
            for (const std::string& line : DeveloperCommands::RunActionShowingLog(what)) Print(line);
            return true;

        case Verb::Raise:
            if (const std::string refused = RaiseCommand::Raise(what); !refused.empty())
                return Fail("line " + std::to_string(action.line) + ": " + refused);
            return true;

        case Verb::RedLight:
        case Verb::SpeedTrap:
        case Verb::FerryBoard: {
            // The three actions share the refusal handling below, and only the command differs.
            // The last branch belongs to FerryBoard, so a fourth verb added to these cases would
            // fall into it.
            const std::string refused = action.verb == Verb::RedLight    ? TrafficLawCommands::RedLight(what)
                                        : action.verb == Verb::SpeedTrap ? TrafficLawCommands::SpeedTrap(what)
                                                                         : TrafficLawCommands::FerryBoard(what);
            if (!refused.empty()) return Fail("line " + std::to_string(action.line) + ": " + refused);
            return true;
        }

        case Verb::OpenMap:
        case Verb::TapMap: {
            // The map tap is given Frame, because it needs frames to pass; what happens in them is
            // then observed and printed in its turn.
            const std::string refused =
                action.verb == Verb::OpenMap ? MapCommands::OpenMap(what) : MapCommands::TapMap(what, [this] { return Frame(); });
            if (!refused.empty()) return Fail("line " + std::to_string(action.line) + ": " + refused);
            return true;
        }

        case Verb::WalkTo: {
            // Gets the same frame limit as the waits here, so a walk that does not arrive ends in
            // a refusal and not in an endless run.
            const std::string refused = OnFootCommands::WalkTo(what, _options.waitFrameLimit, [this] { return Frame(); });
            if (!refused.empty()) return Fail("line " + std::to_string(action.line) + ": " + refused);
            return true;
        }

        case Verb::ChooseTruck: {
            auto* panel = engine::World::FindFirst<Jov::TrucksSelectionPanel>();
            // The panel's existence does not prove that it is in view, so the shown screen is
            // tested as well.
            if (!panel || !OnProfileCreation())
                return Fail("line " + std::to_string(action.line) + ": trucks are chosen on the CreateProfile screens");
            if (!panel->PickTruck(what)) {
                std::string listed;
                // The refusal lists what the page does offer, so that a mistyped id can be
                // corrected from the output alone.
                for (const std::string& id : panel->ShownTrucks()) listed += (listed.empty() ? "" : ", ") + id;
                return Fail("line " + std::to_string(action.line) + ": no truck tile offers " + what +
                            "; the truck page lists " + (listed.empty() ? "none" : listed));
            }
            return true;
        }
        case Verb::StoreAnswer: {
            namespace store = platform::store;
            auto& platformStore = engine::Runtime::Current().System<store::StorePurchasing>();
            // The outcome is queued for a purchase still to come, so this action has to stand
            // before the one that buys. Each text other than cancel and defer is taken as success.
            platformStore.QueuePurchaseOutcome(what == "cancel" ? store::PurchaseOutcome::Fail(store::PurchaseFailureReason::Cancelled)
                                               : what == "defer" ? store::PurchaseOutcome::Defer()
                                                                 : store::PurchaseOutcome::Succeed());
            return true;
        }
        // The pro pack screen's buy button, from wherever the player stands (the garage's locked categories
        // send the player there): the button's own click, as the screen's listener takes it.
        case Verb::BuyProPack: {
            auto* offer = engine::World::FindFirst<Jov::ProPackPanel>(true);
            if (!offer || !offer->buyButton)
                return Fail("line " + std::to_string(action.line) + ": the game has no pro pack screen");
            // Remembered so that a panel which was hidden is hidden again after the click, while
            // one already in view stays.
            const bool wasActive = offer->gameObject().activeSelf();
            // Switched on for the tap, as the main menu does to show it, so the screen's listener is there.
            offer->gameObject().SetActive(true);
            // Raises the click directly, with no hit test, so whatever covers the button does not
            // matter here, unlike with Tap.
            offer->buyButton->Fire();
            if (!wasActive) offer->gameObject().SetActive(false);
            return true;
        }
        case Verb::ChooseCharacter: {
            auto* panel = engine::World::FindFirst<Jov::CharacterSelectionPanel>();
            if (!panel || !OnProfileCreation())
                return Fail("line " + std::to_string(action.line) + ": characters are chosen on the CreateProfile screens");
            // The panel looks for the tile itself, and a false result means that none carries this
            // id.
            if (!panel->PickCharacter(what))
                return Fail("line " + std::to_string(action.line) + ": no character tile offers " + what);
            return true;
        }
    }
    // Each case above returns, so only a verb without a case gets here, and it counts as done.
    return true;
}

// Sends a touch to the button's place and accepts it only if this very button was pressed and
// clicked. The caller has to make sure that the screen takes touches; Tap does not wait for that,
// it reports what went wrong.
bool Player::Tap(engine::Button& pressed, const std::string& where, const std::string& what) {
    // A row past the edge of its list's window is dragged into it first, as a finger would.
    const engine::Ref<engine::Button> held(&pressed);
    // Counts the drags made, both to stop at the limit and to know afterwards whether the list
    // moved at all.
    int drags = 0;
    for (; drags < kMostListDrags && list_scroll::DragTowards(held->gameObject()); ++drags) {
        // Runs one frame more than the drag lasts, so the list has taken its last movement before
        // the row's place is judged again.
        for (int frame = 0; frame <= list_scroll::kDragFrames; ++frame)
            if (!Frame()) return Fail(where + "the game quit while the list of " + what + " scrolled");
        // A list may rebuild its rows while it scrolls, which destroys the button; the handle
        // turns null and the use below would fail.
        if (!held) return Fail(where + "the " + what + " went while its list scrolled");
        list_scroll::Hold(held->gameObject());
    }
    // Printed only if the list was moved. A row still outside its window after the last drag is
    // marked "not reached", and the press is tried nevertheless, so the result below tells what it
    // met.
    if (drags > 0) Print("List dragged to " + what + (list_scroll::Shows(held->gameObject()) ? "" : ", not reached"));
    engine::Button& button = *held;
    engine::GameObject& target = button.gameObject();
    const engine::EventSystem::PressResult press = engine::EventSystem::Test::Tap(target);
    // Four outcomes follow: pressed and clicked is success, pressed without a click means that the
    // button refuses presses, another object hit means that something lies over it, and no hit
    // means that nothing was there.
    if (press.pressed.get() == &target) {
        if (press.clicked) return true;
        return Fail(where + "the button " + what + " does not take the press");
    }
    if (engine::GameObject* hit = press.hit.get())
        return Fail(where + "the press on " + what + " was caught by " + Describe(*hit));
    return Fail(where + "the press on " + what + " reached nothing");
}

// The ad plays to its end before the backend is waited for: its reward is claimed only as it is granted.
bool Player::WatchAd(const Action& action) {
    const auto& network = engine::Runtime::Current().System<platform::ads::AdMediation>();
    // Both counts are taken before the command, so an ad that starts or ends during the command
    // itself still counts as new.
    const int shown = network.ShowCount(platform::ads::AdKind::Rewarded);
    const int ended = _ads->RewardedAdsEnded();
    const std::string refused = AdCommands::WatchAd(action.argument);
    if (!refused.empty()) return Fail("line " + std::to_string(action.line) + ": " + refused);
    // Switched on only once the command has been accepted, and switched off below on success and
    // failure alike. No return may be placed between the two, or the readout would stay held.
    _ads->Hold(true);
    // An unchanged show count means that no ad came up, so there is no end to wait for and the
    // backend's answer is next.
    const bool played = network.ShowCount(platform::ads::AdKind::Rewarded) == shown ||
                        StepUntil([&] { return _ads->RewardedAdsEnded() > ended; }, "the rewarded ad to end");
    // The answer is awaited only if the ad played out, so after a failed wait the first reason
    // stays the one reported.
    const bool answered = played && Answered(action, "", AdCommands::Printout);
    _ads->Hold(false);
    return answered;
}

bool Player::Dressed(const Action& action, const std::string& refused, const int& dressed, const std::string& what) {
    if (!refused.empty()) return Fail("line " + std::to_string(action.line) + ": " + refused);
    // The parameter is a reference that changes as frames run, so its present value has to be
    // copied for the comparison to mean anything.
    const int before = dressed;
    return StepUntil([&] { return dressed > before; }, what);
}

bool Player::Garage(const Action& action, const std::string& refused) {
    // Any garage command's result passes through here, with the garage printout following the
    // answer.
    return Answered(action, refused, GarageCommands::Printout);
}

bool Player::Answered(const Action& action, const std::string& refused,
                      const std::function<std::vector<std::string>()>& printout) {
    // The refusal is the command's result, already worked out by the caller, so a refused command
    // has sent nothing to wait for.
    if (!refused.empty()) return Fail("line " + std::to_string(action.line) + ": " + refused);
    // Zero open requests also holds when nothing was sent, and then the wait costs no frame. A
    // request sent on receipt of an answer keeps the count up, so a chain is awaited to its end if
    // each link follows at once.
    if (!StepUntil([] { return platform::backend::PlayFabSdk::Current().PendingCount() == 0; }, "the backend's answer"))
        return false;
    Observe();  // the answer's errors first, as the player sees them
    // The printout is passed as a function and not as lines, so that it reads the state after the
    // answer and not the one before.
    for (const std::string& line : printout()) Print(line);
    return true;
}

void Player::Print(const std::string& line) {
    // Each line goes out at once: a game killed with its output in a file or a pipe leaves what it saw.
    _out << line << "\n" << std::flush;
    // Kept for Printed, which the wait for a line searches.
    _printed.push_back(line);
}

bool Player::Printed(std::string_view text) const {
    // Finds the text anywhere within one line, with letter case respected; a text spread over two
    // lines is not found.
    return std::any_of(_printed.begin(), _printed.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Player::Observe() {
    // The start-up scene loaded again over the menu (the consent screen's quit) comes without the loader's
    // events.
    const engine::Scene* active = engine::Scenes::Active();
    // The line below fires only on the change to the start-up scene. Its last test takes the
    // reload flag back, and stands last so that the flag is not spent before the scene has really
    // changed. The first start asks for no reload and so prints nothing.
    const bool onStartup = active && active->name() == kStartupScene;
    if (onStartup && !_onStartupScene && _listenerObject && std::exchange(_events->startupReloadAsked, false))
        Print("Start-up scene loaded");
    // Stored on each look, so that leaving the scene and coming back is seen as a new arrival.
    _onStartupScene = onStartup;

    // The readouts that are components die with the listener object, so their pointers may be used
    // only while it exists.
    if (_listenerObject) {
        for (Readout* readout : _readouts)
            for (const std::string& line : readout->TakeLines()) Print(line);
    }

    // Overlays and spawned trucks are told before the screen's name, so the output reads in the
    // same order whenever several change in one look.
    ObserveOverlays();
    ObserveSpawns();
    const std::string screen = ShownScreen();
    if (!screen.empty() && screen != _screen) Print("Screen: " + screen);
    // Stored even when empty, so a screen that goes away and comes back is printed again.
    _screen = screen;
    // Once set, the mark stays until the next scene load or start-up reload clears it. Overlays
    // opened over the menu later do not take it back.
    if (_listenerObject && screen == "MainMenu" && ScreenFullyShown()) _events->mainMenuReached = true;

    if (Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get()) {
        // Told once in the player's life: the flag is not reset here, so signing in again prints
        // nothing.
        if (!_signedIn && backend->pfAuthentication.IsInitialized()) {
            _signedIn = true;
            // The default of -1 marks a device on which no login kind is stored, and it is printed
            // as a question mark.
            const int kind = engine::Prefs::GetInt(Jov::PF_Authentication::kAutoLoginTypeKey, -1);
            Print("Signed in (" + std::string(kind < 0 ? "?" : Jov::ToString(static_cast<Jov::AutoLoginType>(kind))) +
                  ")" +
                  (backend->pfAuthentication.DisplayName.empty() ? ", a new account"
                                                                 : " as " + backend->pfAuthentication.DisplayName));
        }
        // Each change of state is told except a change to None. None is still remembered, so going
        // from one state to None and back prints that state again.
        if (const auto& general = backend->pfProfile.profileGeneral) {
            const std::string state(M::ModelEnum::Name(general->ProfileState));
            if (state != _profileState && general->ProfileState != M::ProfileState::None)
                Print("Profile state: " + state);
            _profileState = state;
        }
        // Waits for the whole backend start-up and not just the sign-in, because the profile and
        // the balances printed below are read during it.
        if (!_backendReady && backend->IsInitialized()) {
            _backendReady = true;
            Print("Backend start-up finished");
            // The profile may be missing even now, so the character falls back to empty text and
            // the tutorial state to None.
            const auto& general = backend->pfProfile.profileGeneral;
            Print("Profile: " + backend->pfAuthentication.DisplayName + ", character " +
                  (general ? general->CharacterId.value_or("") : "") + ", tutorial " +
                  std::string(general ? M::ModelEnum::Name(general->TutorialState) : "None"));
            if (const auto& balances = backend->pfInventory.virtualCurrency)
                Print("Balances: cash " + AmountText(balances->CashCount) + ", diamonds " + AmountText(balances->DiamondCount) +
                      ", truck coins " + AmountText(balances->TruckCoinCount));
            else
                Print("Balances: not read");
        }
    }
    // Told once, when the start-up has reached step 5 or gone past it; the comparison allows for
    // several steps passing between two looks.
    if (Jov::GameManager* game = Jov::GameManager::Instance.get(); game && !_managersReady && game->StartupStep() >= 5) {
        _managersReady = true;
        Print("Managers initialised");
    }
}

void Player::ObserveSpawns() {
    Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    if (!spawner) return;
    // Prints a text when it differs from the last one and is not empty. The last one is replaced
    // even by an empty text, so something that vanishes and returns unchanged is told again.
    const auto told = [this](const std::string& now, std::string& last, const char* what) {
        if (now != last && !now.empty()) Print(what + now);
        last = now;
    };
    // A truck or character spawned anew is told again, even of the same model.
    const auto shown = [&told](const std::string& itemId, engine::Component* object,
                               engine::Ref<engine::Component>& last, std::string& lastId, const char* what) {
        // A different object clears the remembered id, and the comparison in told then succeeds
        // even for an equal id: two trucks of one model spawned in turn give two lines.
        if (object != last.get()) lastId.clear();
        last = object;
        // With no object the id is passed as empty, since a pool may still name an item whose
        // object has gone.
        told(object ? itemId : std::string(), lastId, what);
    };
    // A truck spawned anew has its parts told again, even when they look the same.
    if (spawner->currentTruckPool->RCC.get() != _shownTruckObject.get()) _shownParts.clear();
    // This call stores the new truck object, so the test above, which compares against the old one
    // to clear the parts, has to run before it.
    shown(spawner->currentTruckPool->ItemId, spawner->currentTruckPool->RCC.get(), _shownTruckObject, _shownTruck,
          "Truck shown: ");
    shown(spawner->currentCharacterPool->ItemId, spawner->currentCharacterPool->CP.get(), _shownCharacterObject,
          _shownCharacter, "Character shown: ");
    told(ShownTruckReadout::PartsLine(), _shownParts, "");
    // Unlike the parts, the performance text is not cleared for a new truck, so it is printed only
    // when its figures differ.
    told(ShownTruckReadout::PerformanceLine(), _shownPerformance, "");
    told(CharacterPageReadout::CardLine(), _characterCard, "");
    told(CharacterPageReadout::ActiveLine(), _activeCharacter, "");
    told(ProfilePageReadout::CardLine(), _profileCard, "");
    told(ProfilePageReadout::BoardLine(), _leaderboard, "");
}

Jov::JovSceneType Player::LoadedScene() const {
    // With the listener gone no scene counts as loaded, so the actions bound to a scene are
    // refused and not run on an outdated value.
    return _listenerObject ? _events->loadedScene : Jov::JovSceneType::None;
}

}  // namespace content::play
