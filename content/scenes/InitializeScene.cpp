#include "content/scenes/InitializeScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/AccountManager.h"
#include "backend/LoginPanel.h"
#include "backend/PlayFabManager.h"
#include "content/LocalizationTables.h"
#include "content/PhysicsLayers.h"
#include "content/SoundClips.h"
#include "content/scenes/CanvasBlock.h"
#include "content/scenes/DeveloperTools.h"
#include "content/scenes/GameSceneMap.h"
#include "content/scenes/MapWorldCities.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TutorialScreens.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/UIInitialize.h"
#include "core/gameplay/GameplayManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/PrefManager.h"
#include "core/scene/GameManagerForTruck.h"
#include "content/scenes/GameSceneWorldProps.h"
#include "core/scene/GameStarter.h"
#include "core/splash/CheckInternetPanel.h"
#include "core/splash/ConnectionManager.h"
#include "core/splash/SplashAnimation.h"
#include "core/splash/SplashManager.h"
#include "core/splash/SplashShinyEffect.h"
#include "core/time/TimeManager.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Shaders.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/RenderTexture.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/AchievementManager.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/MissionManager.h"
#include "gameplay/NavigationItem.h"
#include "gameplay/NavigationManager.h"
#include "liveops/AgeLimitPanel.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "liveops/AnalyticController.h"
#include "liveops/AppTrackingManager.h"
#include "liveops/ForceUpdatePanel.h"
#include "liveops/IAPManager.h"
#include "liveops/MaintenancePanel.h"
#include "liveops/MediationIronSourceModule.h"
#include "liveops/MediationManager.h"
#include "liveops/NotificationManager.h"
#include "liveops/PrivacyPolicyPanel.h"
#include "liveops/ReviewManager.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/postfx/Blur.h"
#include "platform/uieffects/UIShiny.h"
#include "presentation/CameraManager.h"
#include "presentation/LineRendererPositionChanger.h"
#include "presentation/MinimapCamera.h"
#include "presentation/MinimapCameraController.h"
#include "presentation/ChaseCamera.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/QualityManager.h"
#include "presentation/RimRenderManager.h"
#include "models/economy/EconomyCharacter.h"
#include "models/world/CityType.h"
#include "models/world/CountryType.h"
#include "presentation/SoundManager.h"
#include "presentation/TutorialRenderManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ErrorPanelHeaderTextButton.h"
#include "ui/framework/ErrorPanelHeaderTextYesNo.h"
#include "ui/framework/ErrorPanelTextButton.h"
#include "ui/framework/ErrorPanelTextYesNo.h"
#include "ui/framework/ErrorRootPanel.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "ui/framework/WaitingPanel.h"
#include "ui/framework/WaitingRootPanel.h"
#include "engine/World.h"
#include "ui/framework/UIManagerInitialize.h"
#include "ui/framework/DialogManager.h"
#include "ui/framework/LoadingFadeAnimation.h"
#include "ui/framework/LoadingPanel.h"
#include "ui/framework/ButtonObjectSelector.h"
#include "ui/menu/CharacterSelectionButton.h"
#include "ui/menu/CharacterSelectionPanel.h"
#include "ui/menu/CitySelectionButton.h"
#include "ui/menu/CountrySelectionButton.h"
#include "ui/menu/CreateProfilePanel.h"
#include "ui/menu/CreateProfileSelectionPanel.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/menu/FirstGarageMapPanel.h"
#include "ui/menu/NamesToList.h"
#include "ui/menu/TruckSelectionButton.h"
#include "ui/menu/TrucksSelectionPanel.h"
#include "world/AppStateManager.h"
#include "world/BaseSceneManager.h"
#include "content/scenes/GameScene.h"
#include "world/GridLoadManager.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/SpawnInitializeHelper.h"
#include "world/SpawnManager.h"

namespace content {
namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;

constexpr int kSplashFrames = 80;
constexpr int kLoadingLogoFrames = 60;
constexpr const char* kPreviewTexturePath = "Showroom/PreviewTexture";
// Owner names offered to new players, as the "names" resource holds them.
constexpr const char* kNamesJson = R"({"name": ["Alex", "Sam", "Robin", "Kim", "Jordan", "Taylor", "Morgan"]})";

std::string LoadingLogoPath(int frame) { return "LoadingLogo/frame_" + std::to_string(frame); }

std::string FramePath(int frame) { return "Splash/frame_" + std::to_string(frame); }

template <class T>
T* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent)->Add<T>();
}

// Screens cover the whole canvas.
GameObject* Screen(const char* name, GameObject* canvas) {
    GameObject* screen = GameObject::Create(name, canvas);
    auto* rect = screen->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    return screen;
}

// A control the pointer presses: a picture in row `row` of its screen, one row under another from the middle
// up, so no two controls of a screen overlap.
template <class T>
T* Control(GameObject* screen, const char* name, int row) {
    GameObject* control = GameObject::Create(name, screen);
    auto* rect = control->Add<engine::RectTransform>();
    rect->setSize({400, 100});
    rect->setAnchorOffset({0, 300.0f - 150.0f * static_cast<float>(row)});
    control->Add<engine::Image>();
    return control->Add<T>();
}

// A picture behind a screen's controls, over the whole screen: a press between the controls lands on it.
engine::Image* Background(GameObject* screen, const char* name) {
    GameObject* background = Screen(name, screen);
    return background->Add<engine::Image>();
}

void BuildSplash(GameObject* canvas) {
    GameObject* screen = Screen("SplashAnimation", canvas);
    screen->Add<engine::PanelGroup>();
    auto* splash = screen->Add<Jov::SplashAnimation>();
    for (int f = 0; f < kSplashFrames; ++f) splash->_imgSetVideo.push_back(engine::BuiltIn::Load<engine::Sprite>(FramePath(f)));
    splash->_imgSet.push_back(engine::BuiltIn::Load<engine::Sprite>("Splash/logo"));
    splash->VideoPanel = Child<engine::Image>(screen, "VideoPanel");
    splash->LogoPanel = Child<engine::Image>(screen, "LogoPanel");
    splash->LogoPanelFade = Child<engine::Image>(screen, "LogoPanelFade");
    splash->_BGAnimPanel = Child<engine::Image>(screen, "BGAnimPanel");
    splash->_circle = Child<engine::Image>(screen, "Circle");
    splash->_circleText = Child<engine::Text>(screen, "CircleText");
    splash->_text = Child<engine::Text>(screen, "Caption");
    splash->finalLogo = GameObject::Create("FinalLogo", screen);
    splash->animLight = GameObject::Create("AnimLight", screen);
    splash->_VideoFade = GameObject::Create("VideoFade", screen);
    splash->videoEndFade = GameObject::Create("VideoEndFade", screen);
    splash->_particles.push_back(GameObject::Create("Particles", screen));
    splash->LogoPanel->gameObject().SetActive(false);
    splash->LogoPanelFade->gameObject().SetActive(false);
    splash->videoEndFade->SetActive(false);
    auto* sound = screen->Add<engine::AudioSource>();
    sound->setClip(engine::BuiltIn::Load<engine::AudioClip>("Splash/sound").get());
    splash->_splashAudioSource = sound;

    auto* highlight = Child<engine::Image>(screen, "Highlight");
    highlight->gameObject().Add<platform::uieffects::UIShiny>();
    auto* shine = screen->Add<Jov::SplashShinyEffect>();
    shine->highlightImage = highlight;
    shine->restartTime = 3;
}

// A screen that starts hidden: its group fully off, its object active so it keeps listening.
engine::PanelGroup* HiddenGroup(GameObject* screen) {
    auto* group = screen->Add<engine::PanelGroup>();
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    return group;
}

// A dialog: a window in the middle of the screen.
GameObject* Dialog(const char* name, GameObject* parent) {
    GameObject* dialog = GameObject::Create(name, parent);
    dialog->Add<engine::RectTransform>()->setSize({900, 700});
    dialog->Add<engine::Image>();
    return dialog;
}

template <class T>
void DialogTexts(T* dialog, GameObject* object) {
    dialog->headerText = Child<engine::Text>(object, "HeaderText");
    dialog->explanationText = Child<engine::Text>(object, "ExplanationText");
}

void BuildErrorDialogs(GameObject* overlays) {
    GameObject* root = Screen("ErrorRootPanel", overlays);
    auto* errors = overlays->Get<Jov::UIManagerErrorInfo>();
    errors->ErrorRootPanel = HiddenGroup(root);
    // Behind the dialog, over the whole screen: a dialog keeps the screen beneath it from being pressed.
    Background(root, "ErrorBackground");
    auto* router = root->Add<Jov::ErrorRootPanel>();
    router->canvasGroup = errors->ErrorRootPanel;

    GameObject* textButton = Dialog("ErrorPanelTextButton", root);
    router->errorPanelTextButton = HiddenGroup(textButton);
    auto* plain = textButton->Add<Jov::ErrorPanelTextButton>();
    DialogTexts(plain, textButton);
    plain->exitButton = Control<engine::Button>(textButton, "ExitButton", 2);

    GameObject* headerTextButton = Dialog("ErrorPanelHeaderTextButton", root);
    router->errorPanelHeaderTextButton = HiddenGroup(headerTextButton);
    auto* named = headerTextButton->Add<Jov::ErrorPanelHeaderTextButton>();
    DialogTexts(named, headerTextButton);
    named->subHeaderText = Child<engine::Text>(headerTextButton, "SubHeaderText");
    named->exitButton = Control<engine::Button>(headerTextButton, "ExitButton", 2);

    GameObject* textYesNo = Dialog("ErrorPanelTextYesNo", root);
    router->errorPanelTextYesNo = HiddenGroup(textYesNo);
    auto* question = textYesNo->Add<Jov::ErrorPanelTextYesNo>();
    DialogTexts(question, textYesNo);
    question->yesButton = Control<engine::Button>(textYesNo, "YesButton", 2);
    question->noButton = Control<engine::Button>(textYesNo, "NoButton", 3);

    GameObject* headerTextYesNo = Dialog("ErrorPanelHeaderTextYesNo", root);
    router->errorPanelHeaderTextYesNo = HiddenGroup(headerTextYesNo);
    auto* namedQuestion = headerTextYesNo->Add<Jov::ErrorPanelHeaderTextYesNo>();
    DialogTexts(namedQuestion, headerTextYesNo);
    namedQuestion->subHeaderText = Child<engine::Text>(headerTextYesNo, "SubHeaderText");
    namedQuestion->yesButton = Control<engine::Button>(headerTextYesNo, "YesButton", 2);
    namedQuestion->noButton = Control<engine::Button>(headerTextYesNo, "NoButton", 3);
}

void BuildWaitingOverlay(GameObject* overlays) {
    GameObject* root = GameObject::Create("WaitingRootPanel", overlays);
    auto* waiting = root->Add<Jov::WaitingRootPanel>();

    GameObject* full = Screen("WaitingPanelFull", root);
    HiddenGroup(full);
    Background(full, "WaitingBackground");
    auto* spinner = full->Add<Jov::WaitingPanel>();
    spinner->CircleTransform = &GameObject::Create("Circle", full)->transform();
    spinner->AnimationSpeed = 360;
    waiting->waitingPanelFull = spinner;
    GameObject* connecting = GameObject::Create("ConnectingText", full);
    connecting->Add<engine::Text>();
    waiting->connectingText = connecting;
    waiting->closeButton = Control<engine::Button>(full, "CloseButton", 3);
    waiting->closeButton->gameObject().SetActive(false);

    GameObject* info = GameObject::Create("WaitingPanelInfo", root);
    info->Add<engine::RectTransform>()->setSize({300, 120});
    info->Add<engine::Image>();
    HiddenGroup(info);
    waiting->waitingPanelInfo = info->Add<Jov::JovPanel>();
}

// The readout and tip of the loading cover, and the logo flip-book beneath them.
Jov::LoadingPanel* BuildLoadingScreen(GameObject& cover) {
    auto* loading = cover.Add<Jov::LoadingPanel>();
    loading->LoadingText = Child<engine::Text>(&cover, "LoadingText");
    loading->LoadingImage = Child<engine::Image>(&cover, "LoadingImage");
    loading->LoadingImage->setFill(0);
    loading->AdviseText = Child<engine::Text>(&cover, "AdviseText");

    GameObject* logo = GameObject::Create("LoadingFadeAnimation", &cover);
    auto* animation = logo->Add<Jov::LoadingFadeAnimation>();
    for (int f = 0; f < kLoadingLogoFrames; ++f)
        animation->_imgSet.push_back(engine::BuiltIn::Load<engine::Sprite>(LoadingLogoPath(f)));
    animation->LogoPanel = Child<engine::Image>(logo, "LogoPanel");
    animation->LogoPanel->gameObject().SetActive(false);
    animation->_circle = Child<engine::Image>(logo, "Circle");
    animation->_text = Child<engine::Text>(logo, "Caption");
    animation->finalLogo = GameObject::Create("FinalLogo", logo);
    auto* sound = logo->Add<engine::AudioSource>();
    sound->setClip(engine::BuiltIn::Load<engine::AudioClip>("Splash/sound").get());
    animation->_splashAudioSource = sound;
    return loading;
}

// The character dialogue box, a root of its own so it can be kept across loads. The box lies below the
// manager's object: closing the box switches it off and leaves the manager's routines running.
void BuildDialogBox(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("DialogManager");
    root->Add<engine::Canvas>()->setSortOrder(90);
    root->Add<engine::RectTransform>();
    auto* dialogs = root->Add<Jov::DialogManager>();
    GameObject* box = Dialog("DialogPanel", root);
    dialogs->dialogPanel = box->Add<engine::PanelGroup>();
    GameObject* pivot = GameObject::Create("DialogPivot", box);
    pivot->Add<engine::RectTransform>();
    dialogs->dialogPivot = pivot->Add<engine::PanelGroup>();
    dialogs->headlineText = Child<engine::Text>(pivot, "HeadlineText");
    dialogs->contentText = Child<engine::Text>(pivot, "ContentText");
    dialogs->managerImage = Child<engine::Image>(pivot, "ManagerImage");
    dialogs->imageManager = engine::BuiltIn::Load<engine::Sprite>("ManagerImages/Manager");
    dialogs->okButton = Control<engine::Button>(pivot, "OkButton", 2);
    box->SetActive(false);
}

// A cover over the whole screen that starts hidden.
engine::PanelGroup* Cover(const char* name, GameObject* overlays) {
    GameObject* cover = Screen(name, overlays);
    Background(cover, "Cover");
    return HiddenGroup(cover);
}

// The covers above every scene, kept across scene loads. The manager comes first on its root, so a copy from
// a reload of this scene is switched off before anything beneath it starts listening. Front to back: the fade
// cover, the loading cover, the restart notice, the error dialogs, the connection notice, the waiting cover.
Jov::LoadingPanel* BuildOverlays(engine::Scene& scene) {
    GameObject* overlays = scene.CreateRoot("UIManagerErrorInfo");
    auto* errors = overlays->Add<Jov::UIManagerErrorInfo>();
    overlays->Add<engine::Canvas>()->setSortOrder(100);
    overlays->Add<engine::RectTransform>();

    BuildWaitingOverlay(overlays);

    GameObject* connection = Screen("ConnectionFailedPanel", overlays);
    connection->SetActive(false);
    errors->connectionFailedPanel = connection;
    auto* retry = connection->Add<Jov::CheckInternetPanel>();
    retry->retryButton = Control<engine::Button>(connection, "RetryButton", 0);
    retry->circleImage = Child<engine::Image>(connection, "Spinner");
    retry->circleImage->gameObject().SetActive(false);

    BuildErrorDialogs(overlays);
    errors->RestartGamePanel = Cover("RestartGamePanel", overlays);
    // Hidden from the start, unlike a cover that waits for the first menu: the start-up screens lie beneath
    // it and must take the player's presses.
    errors->LoadingPanel = Cover("LoadingPanel", overlays);
    errors->FadePanel = Cover("FadePanel", overlays);
    return BuildLoadingScreen(errors->LoadingPanel->gameObject());
}

void BuildMaintenanceScreen(GameObject* canvas) {
    GameObject* screen = Screen("MaintenancePanel", canvas);
    HiddenGroup(screen);
    auto* panel = screen->Add<Jov::MaintenancePanel>();
    panel->okButton = Control<engine::Button>(screen, "OkButton", 0);
}

void BuildLoginScreen(GameObject* canvas) {
    GameObject* screen = Screen("LoginPanel", canvas);
    auto* panel = screen->Add<Jov::LoginPanel>();
    panel->canvasGroup = HiddenGroup(screen);
    panel->backgroundImage = Background(screen, "BackgroundImage");
    panel->loginFacebook = Control<engine::Button>(screen, "FacebookButton", 0);
    panel->loginGoogle = Control<engine::Button>(screen, "GoogleButton", 1);
    panel->loginApple = Control<engine::Button>(screen, "AppleButton", 2);
    panel->loginGuest = Control<engine::Button>(screen, "GuestButton", 3);
}

void BuildPrivacyScreen(GameObject* canvas) {
    GameObject* screen = Screen("PrivacyPolicyPanel", canvas);
    HiddenGroup(screen);
    auto* panel = screen->Add<Jov::PrivacyPolicyPanel>();
    panel->privacyPolicyText = Child<engine::Text>(screen, "PrivacyPolicyText");
    panel->agreeButton = Control<engine::Button>(screen, "AgreeButton", 4);
    panel->agreeImageActive = GameObject::Create("AgreeTick", screen);
    panel->agreeImageActive->SetActive(false);
}

void BuildAgeLimitScreen(GameObject* canvas) {
    GameObject* screen = Screen("AgeLimitPanel", canvas);
    HiddenGroup(screen);
    auto* panel = screen->Add<Jov::AgeLimitPanel>();
    panel->errorText = GameObject::Create("ErrorText", screen);
    panel->errorText->Add<engine::Text>()->setText("Please choose the day, month and year of your birth.");
    panel->errorText->SetActive(false);
    // Day, month and year side by side above the confirm button, each showing its choice in its caption.
    const auto dropdown = [screen](const char* name, float x) {
        engine::Dropdown* field = Control<engine::Dropdown>(screen, name, 0);
        field->gameObject().Get<engine::RectTransform>()->setSize({300, 100});
        field->gameObject().Get<engine::RectTransform>()->setAnchorOffset({x, 300});
        field->setCaptionText(Child<engine::Text>(&field->gameObject(), "Caption"));
        return field;
    };
    panel->dayDropdown = dropdown("DayDropdown", -400);
    panel->monthDropdown = dropdown("MonthDropdown", 0);
    panel->yearDropdown = dropdown("YearDropdown", 400);
    panel->confirmButton = Control<engine::Button>(screen, "ConfirmButton", 2);
}

// The seed's two starter characters: the tiles a new player picks from, both open.
std::vector<M::EconomyCharacter> StarterCharacters() {
    return {M::EconomyCharacter("character_male_000"), M::EconomyCharacter("character_female_000")};
}

// A page of the hub with its confirm button, released by the page's first pick: filtered and not interactable
// until then, with a shine switched off until the pick.
template <class Page>
Page* BuildPage(GameObject* hub, const char* name) {
    GameObject* page = Screen(name, hub);
    auto* panel = page->Add<Page>();
    panel->canvasGroup = HiddenGroup(page);
    auto* confirm = Control<engine::Button>(page, "ConfirmButton", 3);
    confirm->setInteractable(false);
    panel->confirmButton = confirm;
    panel->confirmButtonFilter = Child<engine::Image>(&confirm->gameObject(), "ConfirmFilter");
    panel->confirmButtonEffect = GameObject::Create("ConfirmEffect", &confirm->gameObject());
    panel->confirmButtonEffect->template Add<platform::uieffects::UIShiny>()->setEnabled(false);
    return panel;
}

// The rows of a pick list stand side by side across the middle of the page, above its confirm button.
constexpr engine::Vector2 kItemSize{300, 150};

GameObject* PickList(GameObject* page, const char* name) {
    return menu_widgets::ListContent(name, page, {0, 150}, {1600, 200}, engine::LayoutGroup::Kind::Horizontal, 20);
}

// A button over the whole of its row.
engine::Button* RowButton(GameObject* row) {
    GameObject* button = Screen("SelectButton", row);
    button->Add<engine::Image>();
    return button->Add<engine::Button>();
}

template <class Item>
Item* ItemTemplate(GameObject* list, const char* name) {
    GameObject* made = GameObject::Create(name, list);
    made->Add<engine::RectTransform>();
    made->SetActive(false);
    made->Add<engine::RectTransform>()->setSize(kItemSize);
    auto* item = made->Add<Item>();
    item->backgroundImagePassive = Child<engine::Image>(made, "BackgroundPassive");
    item->backgroundImageActive = Child<engine::Image>(made, "BackgroundActive");
    item->backgroundImageActive->gameObject().SetActive(false);
    item->selectButton = RowButton(made);
    return item;
}

// The tiles a list made from its template, side by side along a row about the screen's middle: every copy
// starts where the template lies, where only the topmost could be pressed.
void LayOutInARow(const engine::Transform& content) {
    constexpr float kTileStep = 440;
    std::vector<engine::RectTransform*> tiles;
    for (const auto& child : content.gameObject().children())
        if (child->activeSelf())
            if (auto* rect = child->Get<engine::RectTransform>()) tiles.push_back(rect);
    const float first = -kTileStep * static_cast<float>(tiles.size() - 1) / 2;
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->setAnchorOffset({first + kTileStep * static_cast<float>(i), 0});
}

Jov::CharacterSelectionPanel* BuildCharacterPage(GameObject* hub) {
    auto* panel = BuildPage<Jov::CharacterSelectionPanel>(hub, "CharacterSelectionPanel");
    GameObject* page = &panel->gameObject();
    GameObject* list = PickList(page, "Characters");
    panel->characterSelectionButtonContentParent = &list->transform();
    auto* tile = ItemTemplate<Jov::CharacterSelectionButton>(page, "CharacterTemplate");
    tile->image = Child<engine::Image>(&tile->gameObject(), "Portrait");
    tile->lockedObject = GameObject::Create("Locked", &tile->gameObject());
    panel->characterSelectionButton = tile;
    panel->SetCharacters(StarterCharacters(), true);
    LayOutInARow(*panel->characterSelectionButtonContentParent);
    return panel;
}

Jov::TrucksSelectionPanel* BuildTruckPage(GameObject* hub) {
    auto* panel = BuildPage<Jov::TrucksSelectionPanel>(hub, "TrucksSelectionPanel");
    GameObject* page = &panel->gameObject();
    panel->truckPriceText = Child<engine::Text>(page, "TruckPrice");
    GameObject* list = PickList(page, "Trucks");
    panel->truckContentParent = &list->transform();
    auto* item = ItemTemplate<Jov::TruckSelectionButton>(page, "TruckTemplate");
    item->truckImage = Child<engine::Image>(&item->gameObject(), "TruckImage");
    panel->truckSelectionButton = item;
    return panel;
}

// One choice column of the hub: its button, the layouts for not chosen and chosen, and its images.
struct HubChoice {
    engine::Button* button;
    GameObject* unselected;
    GameObject* selected;
    engine::Image* field;
    engine::Image* filter;
    engine::Image* image;

    void WireTo(engine::Ref<engine::Button>& toButton, engine::Ref<GameObject>& toUnselected,
                engine::Ref<GameObject>& toSelected, engine::Ref<engine::Image>& toField,
                engine::Ref<engine::Image>& toFilter, engine::Ref<engine::Image>& toImage) const {
        toButton = button;
        toUnselected = unselected;
        toSelected = selected;
        toField = field;
        toFilter = filter;
        toImage = image;
    }
};

HubChoice BuildHubChoice(GameObject* base, const char* name, int row) {
    auto* button = Control<engine::Button>(base, name, row);
    GameObject* column = &button->gameObject();
    HubChoice choice{button, GameObject::Create("Unselected", column), GameObject::Create("Selected", column),
                     Child<engine::Image>(column, "ImageField"), Child<engine::Image>(column, "ImageFilter"),
                     Child<engine::Image>(column, "Image")};
    choice.selected->SetActive(false);
    return choice;
}

void BuildCreateProfileScreens(GameObject* canvas) {
    GameObject* screen = Screen("CreateProfilePanel", canvas);
    HiddenGroup(screen);
    auto* panel = screen->Add<Jov::CreateProfilePanel>();
    panel->backgroundImage = Background(screen, "BackgroundImage");
    panel->displayNameInputFiled = Control<engine::InputField>(screen, "NameField", 0);
    panel->confirmButton = Control<engine::Button>(screen, "ConfirmButton", 1);
    panel->selectionButton = Control<engine::Button>(screen, "ChooseTruckButton", 2);
    panel->ownerNameEffectArea = GameObject::Create("OwnerNameEffectArea", screen);
    panel->ownerNameEffectArea->Add<platform::uieffects::UIShiny>()->setEnabled(false);

    GameObject* selection = Screen("CreateProfileSelectionPanel", canvas);
    HiddenGroup(selection);
    selection->Add<Jov::NamesToList>();
    auto* hub = selection->Add<Jov::CreateProfileSelectionPanel>();
    hub->backgroundImage = Background(selection, "BackgroundImage");
    GameObject* base = Screen("BasePanel", selection);
    hub->basePanel = HiddenGroup(base);
    hub->activeCanvasGroup = hub->basePanel;
    const HubChoice character = BuildHubChoice(base, "SelectCharacterButton", 0);
    const HubChoice truck = BuildHubChoice(base, "SelectTruckButton", 1);
    const HubChoice logo = BuildHubChoice(base, "SelectCompanyLogoButton", 2);
    character.WireTo(hub->selectCharacterButton, hub->selectCharacterUnselected, hub->selectCharacterSelected,
                     hub->characterImageField, hub->characterImageFilter, hub->characterImage);
    truck.WireTo(hub->selectTruckButton, hub->selectTruckUnselected, hub->selectTruckSelected, hub->truckImageField,
                 hub->truckImageFilter, hub->truckImage);
    logo.WireTo(hub->selectCompanyLogoButton, hub->selectCompanyLogoUnselected, hub->selectCompanyLogoSelected,
                hub->companyLogoImageField, hub->companyLogoImageFilter, hub->companyLogoImage);
    AddTutorialPulses(*character.button, *truck.button, *logo.button);
    auto* create = Control<engine::Button>(base, "CreateButton", 3);
    create->setInteractable(false);
    create->gameObject().Add<Jov::ButtonObjectSelector>();
    hub->createButton = create;
    hub->createButtonFilter = Child<engine::Image>(&create->gameObject(), "CreateFilter");
    hub->createButtonEffect = GameObject::Create("CreateEffect", &create->gameObject());
    hub->createButtonEffect->Add<platform::uieffects::UIShiny>()->setEnabled(false);
    hub->renderTextureImage = Child<engine::RawImage>(base, "Preview");
    // Back to the name entry as it was left: showing it afresh would put the default choices back.
    Control<engine::Button>(base, "BackButton", 4)->onClick.AddPersistentListener([] {
        if (auto* switcher = engine::World::FindFirst<Jov::UIManagerInitialize>())
            switcher->ShowPanelWithFade(switcher->CreateProfilePanel);
    });

    hub->selectCharacterPanel = BuildCharacterPage(selection)->canvasGroup;
    Jov::TrucksSelectionPanel* trucks = BuildTruckPage(selection);
    hub->selectTruckPanel = trucks->canvasGroup;
    hub->_trucksSelectionPanel = trucks;
    hub->selectCompanyLogoPanel = HiddenGroup(Screen("CompanyLogoSelectionPanel", selection));
}

// The countries and cities a first garage may be chosen in, as the editor would set them on the screen.
const std::vector<std::pair<M::CountryType, M::CityType>> kFirstGarageCities{
    {M::CountryType::Germany, M::CityType::Berlin},
    {M::CountryType::France, M::CityType::Paris},
    {M::CountryType::France, M::CityType::Lyon},
    {M::CountryType::Italy, M::CityType::Rome},
};

void BuildFirstGarageScreen(GameObject* canvas) {
    GameObject* screen = Screen("FirstGarageMapPanel", canvas);
    HiddenGroup(screen);
    auto* panel = screen->Add<Jov::FirstGarageMapPanel>();
    panel->backgroundImage = Background(screen, "BackgroundImage");
    GameObject* countries = Screen("CountrySelectionPanel", screen);
    panel->countrySelectionPanel = HiddenGroup(countries);
    GameObject* cities = Screen("CitySelectionPanel", screen);
    panel->citySelectionPanel = HiddenGroup(cities);
    // The map picture: a tap on it goes to the map panel, which hands it to the map camera's pick.
    GameObject* map = Screen("MapPanel", screen);
    panel->mapPanel = HiddenGroup(map);
    map->Add<engine::Image>();
    map->Add<Jov::MapPanel>();
    panel->activeCanvasGroup = panel->countrySelectionPanel;

    auto* country = ItemTemplate<Jov::CountrySelectionButton>(countries, "CountryTemplate");
    country->countryFlagImage = Child<engine::Image>(&country->gameObject(), "Flag");
    country->countryNameTextPassive = Child<engine::Text>(&country->backgroundImagePassive->gameObject(), "Name");
    country->countryNameTextActive = Child<engine::Text>(&country->backgroundImageActive->gameObject(), "Name");
    panel->countryTemplate = country;
    panel->countryContentParent = &PickList(countries, "Countries")->transform();

    GameObject* city = GameObject::Create("CityTemplate", cities);
    city->Add<engine::RectTransform>();
    city->SetActive(false);
    city->Add<engine::RectTransform>()->setSize(kItemSize);
    auto* cityItem = city->Add<Jov::CitySelectionButton>();
    cityItem->countryFlagImage = Child<engine::Image>(city, "Flag");
    cityItem->cityImage = Child<engine::Image>(city, "CityImage");
    cityItem->cityNameText = Child<engine::Text>(city, "Name");
    cityItem->selectedHover = Child<engine::Image>(city, "SelectedHover");
    cityItem->selectedHover->setEnabled(false);
    cityItem->selectButton = RowButton(city);
    panel->cityTemplate = cityItem;
    panel->cityContentParent = &PickList(cities, "Cities")->transform();

    std::vector<M::CountryType> countryList;
    for (const auto& [owner, place] : kFirstGarageCities)
        if (countryList.empty() || countryList.back() != owner) countryList.push_back(owner);
    panel->SetCountries(countryList);
    panel->SetCities(kFirstGarageCities);
    LayOutInARow(*panel->countryContentParent);
    LayOutInARow(*panel->cityContentParent);
}

// The switcher between the start-up screens, and the two screens only it shows: the version update and the
// fade after the profile is confirmed.
void BuildScreenSwitcher(GameObject* canvas) {
    GameObject* update = Screen("ForceUpdatePanel", canvas);
    auto* updatePanel = update->Add<Jov::ForceUpdatePanel>();
    updatePanel->canvasGroup = HiddenGroup(update);
    updatePanel->updateButton = Control<engine::Button>(update, "UpdateButton", 0);
    updatePanel->laterButton = Control<engine::Button>(update, "LaterButton", 1);
    updatePanel->laterButton->gameObject().SetActive(false);
    GameObject* fade = Screen("FadePanel", canvas);
    HiddenGroup(fade);

    auto* switcher = GameObject::Create("UIManagerInitialize", canvas)->Add<Jov::UIManagerInitialize>();
    const auto group = [canvas](const char* name) { return canvas->ChildNamed(name)->Get<engine::PanelGroup>(); };
    switcher->SplashPanel = group("SplashAnimation");
    switcher->PrivacyPolicyPanel = group("PrivacyPolicyPanel");
    switcher->AgeLimitPanel = group("AgeLimitPanel");
    switcher->LoginPanel = group("LoginPanel");
    switcher->CreateProfilePanel = group("CreateProfilePanel");
    switcher->CreateProfileSelectionPanel = group("CreateProfileSelectionPanel");
    switcher->FirstGarageMapPanel = group("FirstGarageMapPanel");
    switcher->ForceUpdatePanel = group("ForceUpdatePanel");
    switcher->FadePanel = group("FadePanel");
}

// The stage of the low-quality rims: switched off but while a truck's wheels are photographed, its camera a
// template that sees the rims alone and draws only when told.
void BuildRimRenderStage(GameObject& root, Jov::RimRenderManager& rims) {
    GameObject* area = GameObject::Create("RimRenderArea", &root);
    area->SetActive(false);
    auto* camera = GameObject::Create("RimRenderCamera", area)->Add<engine::Camera>();
    camera->cullingMask = engine::LayerMask::FromNames({Jov::RimRenderManager::kRimLayer});
    camera->setEnabled(false);
    rims.renderArea = &area->transform();
    rims.renderCamera = camera;
}

// The persistent root: the game manager first, so that a copy from a reload is switched off before any
// manager beside it is created, then every manager it refers to.
void BuildGameManager(engine::Scene& scene, Jov::LoadingPanel* loadingPanel) {
    GameObject* root = scene.CreateRoot("GameManager");
    auto* game = root->Add<Jov::GameManager>();
    game->dirtRoadMaterial = engine::PhysicsMaterial::Create("DirtRoad");
    game->playFabManager = root->Add<Jov::PlayFabManager>();
    game->mapLoadingManager = root->Add<Jov::MapLoadingManager>();
    PlaceCitiesAndVillages(*game->mapLoadingManager);
    game->jovSceneManager = root->Add<Jov::JovSceneManager>();
    game->assetManager = root->Add<Jov::AssetManager>();
    game->spawnManager = root->Add<Jov::SpawnManager>();
    game->environmentManager = root->Add<Jov::EnvironmentManager>();
    game->cameraManager = root->Add<Jov::CameraManager>();
    game->missionManager = root->Add<Jov::MissionManager>();
    // The missions' map parts are the world's own.
    game->missionManager->cityReferenceList = game->mapLoadingManager->cityReferenceList;
    game->missionManager->villageReferenceList = game->mapLoadingManager->villageReferenceList;
    game->navigationManager = root->Add<Jov::NavigationManager>();
    game->characterManager = root->Add<Jov::CharacterManager>();
    game->gameplayManager = root->Add<Jov::GameplayManager>();
    root->Add<Jov::IAPListener>();
    game->iapManager = root->Add<Jov::IAPManager>();
    game->accountManager = root->Add<Jov::AccountManager>();
    game->notificationManager = root->Add<Jov::NotificationManager>();
    root->Add<Jov::MediationIronSourceModule>();
    game->mediationManager = root->Add<Jov::MediationManager>();
    root->Add<Jov::AnalyticController>();
    game->appTrackingManager = root->Add<Jov::AppTrackingManager>();
    game->appVersionManager = root->Add<Jov::AppVersionManager>();
    auto* localization = root->Add<Jov::LocalizationManager>();
    localization->tableReference = kStringTable;
    game->localizationManager = localization;
    game->achievementManager = root->Add<Jov::AchievementManager>();
    game->timeManager = root->Add<Jov::TimeManager>();
    game->rimRenderManager = root->Add<Jov::RimRenderManager>();
    BuildRimRenderStage(*root, *game->rimRenderManager);
    game->soundManager = root->Add<Jov::SoundManager>();
    // The music source gets its track from the manager as each scene finishes loading.
    game->soundManager->musicAudioSource = Child<engine::AudioSource>(root, "MusicAudioSource");
    game->soundManager->effectAudioSource = Child<engine::AudioSource>(root, "EffectAudioSource");
    AssignSoundClips(*game->soundManager);
    game->splashManager = root->Add<Jov::SplashManager>();
    game->uiManager = root->Add<Jov::UIManager>();
    game->uiManager->loadingPanel = loadingPanel;
    game->qualityManager = root->Add<Jov::QualityManager>();
    game->tutorialManager = root->Add<Jov::TutorialManager>();
    game->reviewManager = root->Add<Jov::ReviewManager>();
    game->redDotUIManager = root->Add<Jov::RedDotUIManager>();
    game->prefManager = root->Add<Jov::PrefManager>();
    game->baseSceneManager = root->Add<Jov::BaseSceneManager>();
    game->appStateManager = root->Add<Jov::AppStateManager>();
    game->gridLoadManager = root->Add<Jov::GridLoadManager>();
    root->Add<Jov::ConnectionManager>();
    // The game-server connection outlives the scene switches, so a room joined in the menu carries on into
    // the drive. The address is the deployment's; a run names another with --server.
    auto* network = root->Add<TorvenNet_::Management::General::NetworkManager>();
    network->IPAddress = "127.0.0.1";
    root->Add<TorvenNet_::Management::Lobby::NetworkRoomManager>();

    // The cameras live with their manager, across every scene load. The rig's brain puts the live virtual
    // camera on the main camera; while none is live it leaves the camera where it is.
    GameObject* mainCamera = GameObject::Create("MainCamera", root);
    mainCamera->setTag(engine::Camera::kMainCameraTag);
    game->cameraManager->mainCamera = mainCamera->Add<engine::Camera>();
    mainCamera->Add<platform::postfx::Blur>();
    mainCamera->Add<platform::camerarig::CameraBrain>();
    // The driving view behind the truck; the camera manager switches it on for that view only.
    mainCamera->Add<Jov::ChaseCamera>()->setEnabled(false);
    game->cameraManager->connectorCamera = Child<engine::Camera>(root, "ConnectorCamera");
    // The map camera films the map world from above; the map screens move it.
    auto* mapCamera = Child<engine::Camera>(root, "MinimapWorldCamera");
    mapCamera->orthographic = true;
    mapCamera->orthographicSize = kMapCameraSize;
    mapCamera->setAspect(kMapCameraAspect);
    game->cameraManager->minimapWorldCamera = mapCamera;
    // Its taps pick in the map world; it renders only while its picture can change.
    auto* mapPick = mapCamera->gameObject().Add<Jov::MinimapCamera>();
    mapPick->layerMask = engine::LayerMask::Of(kMapWorldLayer);
    mapPick->rayMultiplier = kMapRayMultiplier;
    mapCamera->gameObject().Add<Jov::MinimapCameraController>()->c = mapCamera;
    // The route line of the map world, on the transform that carries routes and positions onto the map.
    GameObject* route = GameObject::Create("MapRouteLine", root);
    game->navigationManager->lineRenderer = route->Add<engine::LineRenderer>();
    route->Add<Jov::NavigationItem>()->_lineRenderer = game->navigationManager->lineRenderer;
    // The two ends of the current route; the minimap measures what is left of the drive to the target.
    game->navigationManager->from = GameObject::Create("RouteFromMarker", root);
    game->navigationManager->target = GameObject::Create("RouteTargetMarker", root);
    auto* mapTransform = route->Add<Jov::LineRendererPositionChanger>();
    mapTransform->multiplier = kMapWorldScale;
    mapTransform->multiplierForWorldCamera = kMapWorldScale;
    mapTransform->additionalPosition = kMapWorldOffset;
    mapTransform->additionalPositionGamePlay = kMapWorldOffset;
    // What the garage view's offset changes are tweened on before the free-look camera takes them.
    game->cameraManager->tweenTransform = &GameObject::Create("CameraTweenTarget", root)->transform();
    // Clear until a load covers the view; the drive start fades it out again.
    auto* fade = GameObject::Create("CameraFadePanel", root)->Add<engine::PanelGroup>();
    fade->setOpacity(0);
    fade->setBlocksInput(false);
    game->cameraManager->FadePanel = fade;
    // The cover a drive starts under; each game truck spawn fades it away.
    GameObject* gameStart = GameObject::Create("GameStartFade", root);
    gameStart->Add<engine::PanelGroup>()->setOpacity(0);
    gameStart->SetActive(false);
    game->cameraManager->GameStartFade = gameStart;
    // Shown only while a grid-part scene loads or a grid change settles.
    GameObject* gridLoading = GameObject::Create("GridLoadingPanel", root);
    gridLoading->Add<engine::PanelGroup>()->setOpacity(0);
    gridLoading->SetActive(false);
    game->cameraManager->gridLoadingPanel = gridLoading;
    // The cover the tutorial's hand-over to the main menu passes under; it takes no touch.
    GameObject* tutorialFade = GameObject::Create("TutorialFade", root);
    tutorialFade->Add<engine::PanelGroup>()->setBlocksInput(false);
    tutorialFade->SetActive(false);
    game->cameraManager->tutorialFade = tutorialFade;
    // The cover the showroom's opening and leaving pass under. It is the camera manager's own, apart from the
    // overlays' loading screen: the camera manager switches its cover's object off, which would take the
    // loading screen's listeners with it.
    GameObject* showroomCover = GameObject::Create("ShowroomLoadingCover", root);
    showroomCover->Add<engine::PanelGroup>()->setOpacity(0);
    showroomCover->SetActive(false);
    game->cameraManager->loadingPanel = showroomCover;
    if (engine::App::IsDeveloperBuild()) BuildDeveloperTools(*root);
}

// The two holders that live across scene loads beside the root game manager; the trailer table comes with
// the trailers.
void BuildPersistentHolders(engine::Scene& scene) {
    scene.CreateRoot("GameStarter")->Add<Jov::GameStarter>();
    scene.CreateRoot("GameManagerForTruck")->Add<Jov::GameManagerForTruck>()->m_trailerData =
        engine::BuiltIn::Load<Jov::TrailerData>(kTrailerTable);
}

// The stage where a new player's first truck and character are shown: a floor under the two spots the
// start-up spawns use, so the truck settles on it once its body is let go.
void BuildShowroomStage(engine::Scene& scene) {
    GameObject* stage = scene.CreateRoot("ShowroomStage");
    GameObject* floor = GameObject::Create("Floor", stage);
    floor->transform().setPosition({-4.8f, -0.5f, -38.f});
    floor->Add<engine::BoxCollider>()->size = {20, 1, 20};
    GameObject::Create("TruckSpot", stage)->transform().setPosition(Jov::SpawnInitializeHelper::kTruckPosition);
    GameObject::Create("CharacterSpot", stage)
        ->transform()
        .setPosition(Jov::SpawnInitializeHelper::kCharacterPosition);
    auto* preview = GameObject::Create("PreviewCamera", stage)->Add<Jov::TutorialRenderManager>();
    preview->renderTexture = engine::BuiltIn::Load<engine::RenderTexture>(kPreviewTexturePath);
}

}  // namespace

void RegisterInitializeAssets() {
    RegisterTutorialAssets();
    engine::Shaders::Register(Jov::RimRenderManager::kQuadShader);
    for (int f = 0; f < kSplashFrames; ++f)
        engine::BuiltIn::Register<engine::Sprite>(FramePath(f), [f] {
            return std::make_unique<engine::Sprite>("frame_" + std::to_string(f), nullptr, engine::Rect{});
        });
    engine::BuiltIn::Register<engine::Sprite>(
        "Splash/logo", [] { return std::make_unique<engine::Sprite>("logo", nullptr, engine::Rect{}); });
    engine::BuiltIn::Register<engine::AudioClip>("Splash/sound",
                                                 [] { return std::make_unique<engine::AudioClip>("splash", 3.5f); });
    for (int f = 0; f < kLoadingLogoFrames; ++f)
        engine::BuiltIn::Register<engine::Sprite>(LoadingLogoPath(f), [f] {
            return std::make_unique<engine::Sprite>("logo_" + std::to_string(f), nullptr, engine::Rect{});
        });
    for (const char* portrait : {"ManagerImages/Manager", "ManagerImages/MechanicGirl"})
        engine::BuiltIn::Register<engine::Sprite>(portrait, [portrait] {
            return std::make_unique<engine::Sprite>(portrait, nullptr, engine::Rect{});
        });
    engine::BuiltIn::Register<engine::RenderTexture>(
        kPreviewTexturePath, [] { return std::make_unique<engine::RenderTexture>(512, 512, 24, "PreviewTexture"); });
    engine::BuiltIn::Register<engine::TextAsset>(
        Jov::NamesToList::kResourcePath, [] { return std::make_unique<engine::TextAsset>("names", kNamesJson); });
}

void BuildInitializeScene(engine::Scene& scene) {
    GameObject* canvas = scene.CreateRoot("InitializeCanvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::RectTransform>();
    BuildSplash(canvas);
    BuildMaintenanceScreen(canvas);
    BuildPrivacyScreen(canvas);
    BuildAgeLimitScreen(canvas);
    BuildLoginScreen(canvas);
    BuildCreateProfileScreens(canvas);
    BuildFirstGarageScreen(canvas);
    BuildFirstGarageMapCities(*scene.CreateRoot("FirstGarageMapWorld"));
    BuildScreenSwitcher(canvas);
    BuildCanvasBlock(scene);
    BuildPersistentHolders(scene);
    Jov::LoadingPanel* loadingPanel = BuildOverlays(scene);
    BuildShowroomStage(scene);
    BuildDialogBox(scene);
    BuildTutorialCanvas(scene);

    // Last among the roots: the game manager moves its root into the persistent set while the scene goes
    // live, and roots after it would be passed over.
    BuildGameManager(scene, loadingPanel);
}

}  // namespace content
