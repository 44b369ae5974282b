#include "content/scenes/MenuScene.h"

#include <string>
#include <tuple>
#include <utility>

#include "content/scenes/CanvasBlock.h"
#include "content/scenes/GameSceneMap.h"
#include "content/scenes/MapWorldCities.h"
#include "content/scenes/MenuCharacterPage.h"
#include "content/scenes/MenuCustomizeHub.h"
#include "content/scenes/MenuDailyLoginVip.h"
#include "content/scenes/MenuEffectScreens.h"
#include "content/scenes/MenuGarageTrucks.h"
#include "content/scenes/MenuLobby.h"
#include "content/scenes/MenuLuckyWheelOffer.h"
#include "content/scenes/MenuMailFollowUs.h"
#include "content/scenes/MenuProfilePages.h"
#include "content/scenes/MenuSettings.h"
#include "content/scenes/MenuShop.h"
#include "content/scenes/MenuShowroom.h"
#include "content/scenes/MenuTowAndPromotion.h"
#include "content/scenes/MenuWatchToEarn.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneEnvironment.h"
#include "content/scenes/TravelScreens.h"
#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "platform/colorpicker/HSVPicker.h"
#include "ui/framework/InfoPanel.h"
#include "ui/framework/QuitGamePopup.h"
#include "ui/menu/GameTypeSelectionPanel.h"
#include "ui/menu/GarageUiController.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManagerMenu.h"

namespace content {
namespace {

using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;

// The colour picker the customisation screens share, beside the list on the right; it stays switched off
// until one of them opens it.
void BuildColorPicker(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* parent = engine::GameObject::Create("ColorPickerParent", canvas);
    parent->Add<engine::RectTransform>();
    engine::GameObject* pickerObject = engine::GameObject::Create("ColorPicker", parent);
    auto* rect = pickerObject->Add<engine::RectTransform>();
    rect->setAnchorOffset({600, 0});
    rect->setSize({480, 400});
    pickerObject->Add<engine::Image>();
    pickerObject->Add<engine::PanelGroup>();
    menu.ColorPicker = pickerObject->Add<platform::colorpicker::HSVPicker>();
    menu.colorPickerParent = parent;
    parent->SetActive(false);
}

// Where the showroom truck, the garage truck and the showroom characters stand: the truck spots face the
// menu camera, the characters stand in a row beside them.
void BuildSpawnPoints(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateRoot("SpawnManagerMenu");
    auto* points = root->Add<Jov::SpawnManagerMenu>();
    const auto point = [root](const char* name, engine::Vector3 position) {
        engine::GameObject* spot = engine::GameObject::Create(name, root);
        spot->transform().setPosition(position);
        return &spot->transform();
    };
    points->showroomTruckSpawnPoint = point("ShowroomTruckSpawnPoint", {0, 0, 0});
    points->myTrucksTruckPoint = point("MyTrucksTruckPoint", {0, 0, 12});
    points->showroomCharacterSpawnPointList = {point("ShowroomCharacterPoint1", {-3, 0, 2}),
                                               point("ShowroomCharacterPoint2", {-4.5f, 0, 2}),
                                               point("ShowroomCharacterPoint3", {-6, 0, 2})};
}

// The menu truck's spot in front of the menu camera, turned to show its front quarter, and the spots where the
// player's character stands beside it. The character never takes the last spot of the list, which keeps the
// truck's door side clear; three spots leave two to choose from.
void BuildMenuTruckSpots(Jov::UIManagerMenu& menu, engine::Scene& scene) {
    engine::GameObject* root = scene.CreateRoot("MenuTruckSpots");
    const auto spot = [root](const char* name, engine::Vector3 position, float yaw) {
        engine::GameObject* point = engine::GameObject::Create(name, root);
        point->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        return &point->transform();
    };
    menu.carSpawnTransform = spot("CarSpawnPoint", {0, 0, 0}, 150);
    menu.characterSpawnPointList = {spot("CharacterPoint1", {3, 0, 1}, 200), spot("CharacterPoint2", {3.8f, 0, 0}, 210),
                                    spot("CharacterPoint3", {-3, 0, 1}, 160)};
}

// The back key's "leave the game?" question on the main menu.
void BuildQuitPopup(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* popup = HiddenScreen("QuitGamePopup", canvas);
    menu.quitPopup = popup->Get<engine::PanelGroup>();
    auto* quit = popup->Add<Jov::QuitGamePopup>();
    quit->yesButton = PageButton("YesButton", popup, {0, 75}, {400, 100});
    quit->noButton = PageButton("NoButton", popup, {0, -75}, {400, 100});
}

// The information pop-up of the profile and VIP pages; the button behind it covers the whole screen.
void BuildInfoPopup(engine::GameObject* canvas) {
    engine::GameObject* popup = HiddenScreen("InfoPanel", canvas);
    auto* info = popup->Add<Jov::InfoPanel>();
    info->closeBackgroundButton = PageButton("CloseBackgroundButton", popup, {0, 0}, {1920, 1080});
    info->closeButton = PageButton("CloseButton", popup, {0, -300}, {400, 100});
    info->headerText = engine::GameObject::Create("HeaderText", popup)->Add<engine::Text>();
    info->descriptionText = engine::GameObject::Create("DescriptionText", popup)->Add<engine::Text>();
}

// The menu truck's card: power, handling and offroad, each a value and a bar, at the left of the screen.
void BuildPerformanceBars(Jov::UIManagerMenu& menu, engine::GameObject* parent) {
    engine::GameObject* card = engine::GameObject::Create("PerformanceBars", parent);
    card->Add<engine::RectTransform>()->setAnchorOffset({-700, 150});
    const auto row = [card](const char* name, float y, engine::Ref<engine::Text>& text, engine::Ref<engine::Image>& bar) {
        engine::GameObject* line = engine::GameObject::Create(name, card);
        line->Add<engine::RectTransform>()->setAnchorOffset({0, y});
        engine::GameObject* value = engine::GameObject::Create("Value", line);
        value->Add<engine::RectTransform>()->setSize({120, 40});
        text = value->Add<engine::Text>();
        engine::GameObject* fill = engine::GameObject::Create("Bar", line);
        auto* fillRect = fill->Add<engine::RectTransform>();
        fillRect->setAnchorOffset({200, 0});
        fillRect->setSize({240, 20});
        bar = fill->Add<engine::Image>();
    };
    row("Speed", 60, menu.speedText, menu.speedBar);
    row("Handling", 0, menu.handlingText, menu.handlingBar);
    row("Offroad", -60, menu.offroadText, menu.offroadBar);
    menu.performanceBarsParent = card;
}

// Slides a button in from the right edge to where it rests; it waits off the screen until the first entry
// plays it, and buttons further down follow a little later.
engine::TweenAnimation* SlideInFromRight(engine::Button& button, float delay) {
    auto* rect = button.gameObject().Get<engine::RectTransform>();
    const engine::Vector2 rest = rect->anchorOffset();
    rect->setAnchorOffset({rest.x + 400, rest.y});
    auto* slide = button.gameObject().Add<engine::TweenAnimation>();
    slide->kind = engine::TweenAnimation::Kind::AnchorOffset;
    slide->endValue = engine::Vector3{rest.x, rest.y, 0};
    slide->duration = 0.5f;
    slide->delay = delay;
    slide->ease = engine::Ease::OutBack;
    slide->autoPlay = false;
    return slide;
}

// The main menu screen with its drive button, and the full-screen cover over the menu that the drive and the
// world's readiness fade in and out.
void BuildMainMenu(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* screen = HiddenScreen("MainMenuPanel", canvas);
    auto* panel = screen->Add<Jov::MainMenuPanel>();
    panel->canvasGroup = panel->myCanvasGroup = screen->Get<engine::PanelGroup>();
    // The buttons sit on a root of their own, which the lucky wheel and the special offer take off the screen
    // while the screen itself keeps listening.
    engine::GameObject* buttons = engine::GameObject::Create("MainParent", screen);
    auto* buttonsRect = buttons->Add<engine::RectTransform>();
    buttonsRect->setAnchorMin({0, 0});
    buttonsRect->setAnchorMax({1, 1});
    buttonsRect->setSize({0, 0});
    buttons->Add<engine::PanelGroup>();
    // The drive button and the garage's buttons act on the truck shown: they are the truck card's buttons too,
    // on a group of their own that the card locks and dims while the truck shown is not the player's.
    engine::GameObject* truckButtons = engine::GameObject::Create("CarButtons", buttons);
    auto* truckButtonsRect = truckButtons->Add<engine::RectTransform>();
    truckButtonsRect->setAnchorMin({0, 0});
    truckButtonsRect->setAnchorMax({1, 1});
    truckButtonsRect->setSize({0, 0});
    menu.carButtons = truckButtons->Add<engine::PanelGroup>();
    panel->driveButton = PageButton("DriveButton", truckButtons, {0, -400}, {400, 120});
    // The garage's buttons in a row above the drive button, the offers down the right side.
    panel->customizeButton = PageButton("CustomizeButton", truckButtons, {0, -250}, {300, 100});
    panel->customizeButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({-700, -250});
    panel->upgradeButton = PageButton("UpgradeButton", truckButtons, {0, -250}, {300, 100});
    panel->upgradeButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({-350, -250});
    panel->avatarButton = PageButton("AvatarButton", truckButtons, {0, -250}, {300, 100});
    panel->avatarButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({350, -250});
    menu.driveButton = panel->driveButton;
    menu.customizeButton = panel->customizeButton;
    menu.upgradeButton = panel->upgradeButton;
    menu.avatarButton = panel->avatarButton;
    panel->backToGarageButton = PageButton("BackToGarageButton", buttons, {0, -250}, {300, 100});
    panel->backToGarageButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({700, -250});
    const auto sideButton = [buttons](const char* name, float y) {
        engine::Button* button = PageButton(name, buttons, {0, y}, {200, 90});
        button->gameObject().Get<engine::RectTransform>()->setAnchorOffset({850, y});
        return button;
    };
    panel->specialOfferButton = sideButton("SpecialOfferButton", 400);
    panel->luckyWheelButton = sideButton("LuckyWheelButton", 300);
    panel->dailyLoginButton = sideButton("DailyLoginButton", 200);
    panel->watchEarnButton = sideButton("WatchEarnButton", 100);
    panel->followUsButton = sideButton("FollowUsButton", 0);
    panel->proPackButton = sideButton("ProPackButton", -100);
    panel->steamDirectButton = sideButton("SteamDirectButton", -200);
    float delay = 0;
    for (engine::Button* button : {panel->specialOfferButton.get(), panel->luckyWheelButton.get(),
                                   panel->dailyLoginButton.get(), panel->watchEarnButton.get(),
                                   panel->followUsButton.get(), panel->proPackButton.get(),
                                   panel->steamDirectButton.get()}) {
        panel->anims.push_back(SlideInFromRight(*button, delay));
        delay += 0.05f;
    }
    BuildPerformanceBars(menu, buttons);
    menu.MainMenuPanel = screen->Get<engine::PanelGroup>();
    menu.mainParent = buttons;
    menu.MainMenuFadePanel = HiddenScreen("MainMenuFadePanel", canvas)->Get<engine::PanelGroup>();
    // The black cover of the restart to the garage.
    engine::GameObject* restart = HiddenScreen("RestartFade", canvas);
    restart->Add<engine::Image>();
    restart->SetActive(false);
    panel->restartFade = restart->Get<engine::PanelGroup>();
    engine::GameObject* driveFade = HiddenScreen("FreeDriveFade", canvas);
    driveFade->SetActive(false);
    menu.freeDriveFade = driveFade;
}

// A text under a parent, at an offset from its centre.
template <class TextType = engine::Text>
TextType* Label(const char* name, engine::GameObject* parent, engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->Add<engine::RectTransform>()->setAnchorOffset(at);
    return object->Add<TextType>();
}

engine::Image* Picture(const char* name, engine::GameObject* parent, engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->Add<engine::RectTransform>()->setAnchorOffset(at);
    return object->Add<engine::Image>();
}

// The strip across the top: name and driver picture, level with its bar and experience, the two balances, the
// two badges and the five buttons. The start keeps it above the screen.
void BuildTopBar(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* bar = engine::GameObject::Create("TopBar", canvas);
    auto* rect = bar->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 120});
    auto* panel = bar->Add<Jov::TopBarWithProfilePanel>();
    panel->canvasGroup = panel->canvasG = bar->Add<engine::PanelGroup>();
    panel->profileButton = PageButton("ProfileButton", bar, {0, 0}, {300, 100});
    panel->displayNameText = Label<engine::RichText>("DisplayNameText", bar, {-700, 20});
    panel->driverPictureImage = Picture("DriverPicture", bar, {-880, 0});
    panel->profileLevelText = Label("ProfileLevelText", bar, {-560, 20});
    panel->profileLevelBar = Picture("ProfileLevelBar", bar, {-600, -30});
    panel->profileTotalExpText = Label("ProfileTotalExpText", bar, {-600, -30});
    panel->cashImage = Picture("CashImage", bar, {200, 0});
    panel->cashCountText = Label("CashCountText", bar, {300, 0});
    panel->diamondImage = Picture("DiamondImage", bar, {450, 0});
    panel->diamondCountText = Label("DiamondCountText", bar, {550, 0});
    panel->friendsButton = PageButton("FriendsButton", bar, {0, 0}, {100, 100});
    panel->mailButton = PageButton("MailButton", bar, {0, 0}, {100, 100});
    panel->shopButton = PageButton("ShopButton", bar, {0, 0}, {100, 100});
    panel->settingsButton = PageButton("SettingsButton", bar, {0, 0}, {100, 100});
    panel->friendsButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({700, 0});
    panel->mailButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({780, 0});
    panel->shopButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({860, 0});
    panel->settingsButton->gameObject().Get<engine::RectTransform>()->setAnchorOffset({940, 0});
    panel->profileButtonRedDot = Picture("ProfileRedDot", &panel->profileButton->gameObject(), {40, 40});
    panel->mailButtonRedDot = Picture("MailRedDot", &panel->mailButton->gameObject(), {40, 40});
    menu.topBar = bar;
    menu.topBarWithProfile = panel;
}

// The game-type choice after the free-drive screen: a free drive, the missions, or back.
void BuildGameTypeSelection(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* screen = HiddenScreen("GameTypeSelectionPanel", canvas);
    auto* panel = screen->Add<Jov::GameTypeSelectionPanel>();
    panel->FreeDriveBtn = PageButton("FreeDriveButton", screen, {0, 150}, {400, 120});
    panel->MissionsPanelBtn = PageButton("MissionsButton", screen, {0, 0}, {400, 120});
    panel->OnlinePanelBtn = PageButton("OnlineButton", screen, {0, -150}, {400, 120});
    panel->backButton = PageButton("BackButton", screen, {0, -400}, {300, 100});
    menu.ShowGameTypeSelectionPanel = screen->Get<engine::PanelGroup>();
}

// Around the displayed truck: the drive button's record cards, the arrows that browse the catalogue trucks,
// the loading and lock covers, the price, and the drive panel with its two buttons. The card's buttons are the
// main menu's.
void BuildShowcase(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* card = engine::GameObject::Create("CarSelectPanel", canvas);
    card->Add<engine::RectTransform>();
    card->Add<engine::PanelGroup>();
    menu.carSelectPanel = card;
    engine::GameObject* texts = engine::GameObject::Create("DriveButtonTexts", card);
    texts->Add<engine::RectTransform>()->setAnchorOffset({700, -380});
    menu.driveButtonTextParent = texts->Add<engine::PanelGroup>();
    menu.drivebuttonText1 = Label("DriveButtonText1", texts, {0, 20});
    menu.drivebuttonText2 = Label("DriveButtonText2", texts, {0, -20});
    // The card's drive button opens the drive panel, the way to free roam and to online play.
    PageButton("CardDriveButton", card, {700, -380}, {400, 120})
        ->onClick.AddPersistentListener({&menu, &Jov::UIManagerMenu::DriveButtonCarSelect});
    menu.leftArrow = PageButton("LeftArrow", card, {0, 0}, {120, 200});
    menu.rightArrow = PageButton("RightArrow", card, {0, 0}, {120, 200});
    // Inside the column of offer buttons down the right edge, so neither covers the other.
    menu.leftArrow->gameObject().Get<engine::RectTransform>()->setAnchorOffset({-650, 0});
    menu.rightArrow->gameObject().Get<engine::RectTransform>()->setAnchorOffset({650, 0});
    engine::GameObject* loading = engine::GameObject::Create("CarLoadingPanel", card);
    loading->Add<engine::RectTransform>();
    loading->SetActive(false);
    menu.carLoadingPanel = loading;
    engine::GameObject* locked = engine::GameObject::Create("CarLockedParent", card);
    locked->Add<engine::RectTransform>()->setAnchorOffset({0, -300});
    locked->Add<engine::PanelGroup>();
    menu.carPriceCurrencyImage = Picture("CarPriceCurrencyImage", locked, {-80, 0});
    menu.carPriceText = Label("CarPriceText", locked, {40, 0});
    locked->SetActive(false);
    menu.carLockedParent = locked;

    engine::GameObject* drive = HiddenScreen("DrivePanel", canvas);
    // Shown by switching it on and fading it in, not by a panel switch: its buttons take touches once it is on.
    drive->Get<engine::PanelGroup>()->setInteractable(true);
    drive->Get<engine::PanelGroup>()->setBlocksInput(true);
    drive->SetActive(false);
    menu.drivePanel = drive;
    engine::GameObject* background = engine::GameObject::Create("DrivePanelBackground", canvas);
    background->Add<engine::RectTransform>();
    background->Add<engine::Image>();
    background->SetActive(false);
    menu.drivePanelBackground = background;
    const auto pivoted = [drive](const char* name, float x) {
        engine::GameObject* pivot = engine::GameObject::Create(name, drive);
        pivot->Add<engine::RectTransform>();
        auto* group = pivot->Add<engine::PanelGroup>();
        engine::Button* button = PageButton((std::string(name) + "Button").c_str(), pivot, {0, 0}, {400, 300});
        button->gameObject().Get<engine::RectTransform>()->setAnchorOffset({x, 0});
        return std::pair{group, button};
    };
    std::tie(menu.freeroamButtonPivot, menu.freeroamButton) = pivoted("Freeroam", -250);
    std::tie(menu.onlineButtonPivot, menu.onlineButton) = pivoted("Online", 250);
}

// The company statistics board of the player's garage, behind the truck.
void BuildGarageBoard(engine::Scene& scene) {
    engine::GameObject* board = scene.CreateRoot("GarageStatisticsBoard");
    board->transform().setPosition({0, 3, 8});
    auto* controller = board->Add<Jov::GarageUiController>();
    controller->_companyNameText = Label("CompanyNameText", board, {0, 100});
    controller->_companyLogoImg = Picture("CompanyLogo", board, {-200, 100});
    controller->_companyValueText = Label("CompanyValueText", board, {0, 60});
    controller->_totalXpText = Label("TotalXpText", board, {0, 20});
    controller->carsOwnedText = Label("CarsOwnedText", board, {0, -20});
    controller->bestDriftText = Label("BestDriftText", board, {0, -60});
    controller->bestJumpText = Label("BestJumpText", board, {0, -100});
    controller->speedRecordText = Label("SpeedRecordText", board, {0, -140});
}

// The camera that draws the menu's screens over the garage view; the highest quality level on a high-end
// device gives it its colour grading.
void BuildMenuCamera(Jov::UIManagerMenu& menu, engine::Scene& scene) {
    auto* camera = scene.CreateRoot("MenuCamera")->Add<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = 1;
    menu.menuCamera = camera;
}

}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateRoot("MenuCanvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::RectTransform>();
    auto* menu = canvas->Add<Jov::UIManagerMenu>();
    BuildTopBar(*menu, canvas);
    BuildMainMenu(*menu, canvas);
    BuildGameTypeSelection(*menu, canvas);
    BuildShowcase(*menu, canvas);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true))
        BuildCharacterPage(*menu, *mainMenu, canvas, scene);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true))
        BuildMailAndFollowUs(*menu, *mainMenu, canvas, scene);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true)) BuildWatchToEarn(*menu, *mainMenu);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true))
        BuildLuckyWheelAndOffer(*menu, *mainMenu, canvas);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true))
        BuildDailyLoginAndVip(*menu, *mainMenu, canvas);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true))
        BuildProfilePages(*menu, *mainMenu, canvas);
    BuildMenuTowAndPromotion(canvas, canvas->FindBelow<Jov::MainMenuPanel>(true));
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true))
        BuildMenuTravelScreens(*menu, *mainMenu, canvas);
    BuildEffectScreens(*menu, canvas);
    BuildSettings(*menu, canvas);
    BuildColorPicker(*menu, canvas);
    BuildInfoPopup(canvas);
    ConnectProfileInfoPopup(canvas);
    ConnectVipInfoPopup(canvas);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true)) BuildShopAndProPack(*menu, *mainMenu, canvas);
    BuildShowroom(*menu, canvas);
    BuildLobby(*menu, canvas);
    BuildQuitPopup(*menu, canvas);
    // The main menu's camera orbit turns around the menu truck, a little above its spot.
    engine::GameObject* cameraCenter = scene.CreateRoot("CameraCenter");
    cameraCenter->transform().setPosition({0, 1, 0});
    menu->cameraCenter = &cameraCenter->transform();
    BuildCustomizeHub(*menu, canvas);
    if (Jov::MainMenuPanel* mainMenu = canvas->FindBelow<Jov::MainMenuPanel>(true)) BuildCompanyGarage(*menu, *mainMenu, canvas);
    scene.CreateRoot("MenuManager")->Add<Jov::MenuManager>();
    BuildCanvasBlock(scene);
    BuildMenuEnvironment(scene);
    BuildSpawnPoints(scene);
    BuildMenuCamera(*menu, scene);
    BuildMenuTruckSpots(*menu, scene);
    BuildGarageBoard(scene);
    // The menu's map (missions, free drives, fast travel) is moved by the fingers like the game's.
    engine::GameObject* mapWorld = scene.CreateRoot("MenuMapWorld");
    AddMapTouchControl(*mapWorld);
    BuildGetProButton(*mapWorld);
    BuildMenuMapCities(*mapWorld);
}

}  // namespace content
