/*
 * Builds the menu's online screens, which are the room creation, the room list with its ready view
 * and the password prompt, and links their controllers. The creation screen is made first because
 * the room list keeps a reference to it. The list and the ready view are two views inside one
 * screen, and both controllers receive the same two panel groups so that either can switch between
 * them. Rooms and players are not created here; each list gets an empty parent and a switched-off
 * row template instead. Finally the screens' groups go into the menu manager.
 */
#include "content/scenes/MenuLobby.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/CreateRoomUserInterface.h"
#include "ui/menu/JoinRoomPasswordPanel.h"
#include "ui/menu/JoinRoomReadyUserInterface.h"
#include "ui/menu/JoinRoomUserInterface.h"
#include "ui/menu/OnlineButtonController.h"
#include "ui/menu/RoomPlayerUserInterface.h"
#include "ui/menu/RouteSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::ListContent;
using menu_widgets::PageButton;
using menu_widgets::Placed;
namespace UI = TorvenNet_::UserInterface;
namespace Items = TorvenNet_::UserInterface::SubInterface::UIObject;

// Shared by the back buttons of the list, the ready view, the creation screen and the password
// prompt, so the button stays in one place from view to view.
constexpr engine::Vector2 kBackAt{-800, 450};
constexpr engine::Vector2 kBackSize{200, 90};
// The width equals that of the room and player lists, 1200, so a change here has to be made in the
// ListContent calls as well.
constexpr engine::Vector2 kRowSize{1200, 80};

// T is the text component to add, plain or rich; it is returned with its own type so that it can
// go straight into a controller's field.
template <class T>
T* Label(const char* name, GameObject* parent, engine::Vector2 at) {
    return Placed(name, parent, at, {600, 60})->Add<T>();
}

// A full-screen view inside a screen, hidden until its screen fades it in.
GameObject* View(const char* name, GameObject* parent) { return HiddenScreen(name, parent); }

// A text field with its caption, which shows the text typed.
engine::InputField* Field(const char* name, GameObject* parent, engine::Vector2 at) {
    GameObject* object = Placed(name, parent, at, {600, 90});
    object->Add<engine::Image>();
    return object->Add<engine::InputField>();
}

// One room of the list: the whole row is its select button; the texts and the lock take no touches.
Items::RouteSelectionButton* RoomItemTemplate(GameObject* parent) {
    GameObject* made = Placed("RoomItemTemplate", parent, {0, 0}, kRowSize);
    // The template itself is not to be seen. Its callers also make it beside the list's content
    // and not inside it, so it takes no place among the real rows.
    made->SetActive(false);
    auto* item = made->Add<Items::RouteSelectionButton>();
    item->background = made->Add<engine::Image>();
    // Sits on the row's root together with the background, which is what makes the whole row one
    // button.
    item->selectButton = made->Add<engine::Button>();
    item->roomNameText = Label<engine::RichText>("RoomNameText", made, {-300, 0});
    item->routeText = Label<engine::Text>("RouteText", made, {100, 0});
    item->playersCountText = Label<engine::Text>("PlayersCountText", made, {400, 0});
    engine::Image* lock = Placed("LockImage", made, {560, 0}, {50, 50})->Add<engine::Image>();
    // The lock lies over the row's select button, and a touch on it has to reach that button.
    lock->setRaycastTarget(false);
    // Off by default, so a row shows a lock only once it is switched on for that room.
    lock->gameObject().SetActive(false);
    item->lockImage = lock;
    return item;
}

// One player row; kicking and handing over the master are not offered, so their buttons stay off.
Items::RoomPlayerUserInterface* PlayerRowTemplate(GameObject* parent) {
    GameObject* made = Placed("PlayerRowTemplate", parent, {0, 0}, kRowSize);
    made->SetActive(false);
    made->Add<engine::Image>()->setRaycastTarget(false);
    auto* row = made->Add<Items::RoomPlayerUserInterface>();
    row->PlayerNameText = Label<engine::RichText>("PlayerNameText", made, {-300, 0});
    row->PlayerStatusText = Label<engine::Text>("PlayerStatusText", made, {200, 0});
    row->KickButton = PageButton("KickButton", made, {450, 0}, {100, 60});
    row->MasterButton = PageButton("MasterButton", made, {550, 0}, {100, 60});
    // The buttons are made and assigned even though they are off, so code that reads these fields
    // finds a button there.
    row->KickButton->gameObject().SetActive(false);
    row->MasterButton->gameObject().SetActive(false);
    return row;
}

// A two-look button: the look images and the dimming filter lie under it and take no touches of their own.
Items::OnlineButtonController* TwoLookButton(const char* name, GameObject* parent, engine::Vector2 at) {
    engine::Button* button = PageButton(name, parent, at, {400, 120});
    GameObject* object = &button->gameObject();
    // Each look has the button's full 400 by 120, so the three pictures cover one another exactly.
    // A change to the button's size has to be repeated here.
    const auto look = [object](const char* part) {
        engine::Image* image = Placed(part, object, {0, 0}, {400, 120})->Add<engine::Image>();
        image->setRaycastTarget(false);
        return image;
    };
    auto* controller = object->Add<Items::OnlineButtonController>();
    controller->Button = button;
    // Both looks and the filter are left switched on here; the controller receives all three so
    // that it can choose between them.
    controller->ActiveImage = look("Active");
    controller->PassiveImage = look("Passive");
    controller->Filter = look("Filter");
    // Made after the pictures, so the text comes last among the button's children.
    controller->Text = Label<engine::Text>("Text", object, {0, 0});
    return controller;
}

// Fills everything but basePanel and readyPanel, which BuildLobby sets afterwards because this
// function knows only its own view. The view has to carry a panel group already, as one from
// HiddenScreen does.
UI::SubInterface::JoinRoomReadyUserInterface* BuildReadyView(GameObject* view) {
    auto* ready = view->Add<UI::SubInterface::JoinRoomReadyUserInterface>();
    ready->canvasGroup = view->Get<engine::PanelGroup>();
    ready->BackButton = PageButton<Jov::JovUIButton>("BackButton", view, kBackAt, kBackSize);
    ready->RoomDetailsText = Label<engine::RichText>("RoomDetailsText", view, {0, 350});
    // The controller gets the transform of the list's content, the parent under which the player
    // rows belong.
    ready->JoinedPlayersParent =
        &ListContent("JoinedPlayers", view, {0, 0}, {1200, 500}, engine::LayoutGroup::Kind::Vertical, 10)->transform();
    ready->roomPlayerUserInterface = PlayerRowTemplate(view);
    ready->ReadyButton = PageButton("ReadyButton", view, {-250, -400}, {400, 120});
    ready->CancelButton = PageButton("CancelButton", view, {250, -400}, {400, 120});
    // Ready and cancel are a pair, and a player who has just joined has nothing to cancel yet.
    ready->CancelButton->gameObject().SetActive(false);
    return ready;
}

// Returns the controller because BuildLobby needs it twice: as the room list's link to this screen
// and to reach the panel group for the menu manager.
UI::CreateRoomUserInterface* BuildCreation(GameObject* canvas) {
    GameObject* screen = HiddenScreen("CreateRoomPanel", canvas);
    auto* creation = screen->Add<UI::CreateRoomUserInterface>();
    creation->BackButton = PageButton<Jov::JovUIButton>("BackButton", screen, kBackAt, kBackSize);
    creation->OnlineText = Label<engine::RichText>("OnlineText", screen, {0, 400});
    creation->RoomNameInputField = Field("RoomNameInputField", screen, {0, 280});
    GameObject* count = Placed("PlayerCountDropdown", screen, {0, 160}, {300, 90});
    count->Add<engine::Image>();
    auto* dropdown = count->Add<engine::Dropdown>();
    // The caption is a child of the dropdown's object and has to be handed over, since the
    // dropdown is given no other text to show its choice in.
    dropdown->setCaptionText(Label<engine::Text>("Caption", count, {0, 0}));
    creation->RoomPlayerCountDropdown = dropdown;
    creation->RoomPlayerParent =
        &ListContent("RoomPlayers", screen, {0, -120}, {1200, 380}, engine::LayoutGroup::Kind::Vertical, 10)->transform();
    // The creation screen has a row template of its own, apart from the ready view's, so changing
    // one at run time leaves the other as it is.
    creation->roomPlayerUserInterface = PlayerRowTemplate(screen);
    creation->CreateButton = TwoLookButton("CreateButton", screen, {-250, -420});
    creation->StartButton = TwoLookButton("StartButton", screen, {250, -420});
    // Switched on by the room list's create button, which enables it.
    screen->SetActive(false);
    return creation;
}

// Returns nothing and sets no field of the room list or the menu manager, so the prompt hangs on
// the canvas alone.
void BuildPasswordPanel(GameObject* canvas) {
    GameObject* screen = HiddenScreen("JoinRoomPasswordPanel", canvas);
    // The picture is on the screen's own object, behind the field and the buttons, which are its
    // children.
    screen->Add<engine::Image>();
    auto* panel = screen->Add<UI::SubInterface::JoinRoomPasswordPanel>();
    panel->BackButton = PageButton<Jov::JovUIButton>("BackButton", screen, kBackAt, kBackSize);
    panel->RoomNameText = Label<engine::RichText>("RoomNameText", screen, {0, 250});
    panel->PasswordField = Field("PasswordField", screen, {0, 100});
    panel->ConfirmButton = PageButton("ConfirmButton", screen, {0, -150}, {400, 120});
}

}  // namespace

void BuildLobby(Jov::UIManagerMenu& menu, GameObject* canvas) {
    // Built before the room list, which stores this controller a few lines below.
    UI::CreateRoomUserInterface* creation = BuildCreation(canvas);

    GameObject* screen = HiddenScreen("JoinRoomPanel", canvas);
    auto* list = screen->Add<UI::JoinRoomUserInterface>();
    list->canvasGroup = screen->Get<engine::PanelGroup>();
    list->createRoomUserInterface = creation;

    GameObject* base = View("RoomListPanel", screen);
    // Shown with its screen until a join switches to the ready view.
    base->Get<engine::PanelGroup>()->setOpacity(1);
    // A view starts hidden, so opacity alone would show a list that does not respond; interaction
    // and input blocking have to be turned on with it.
    base->Get<engine::PanelGroup>()->setInteractable(true);
    base->Get<engine::PanelGroup>()->setBlocksInput(true);
    list->BasePanel = base->Get<engine::PanelGroup>();
    list->BackButton = PageButton<Jov::JovUIButton>("BackButton", base, kBackAt, kBackSize);
    list->SearchInputField = Field("SearchInputField", base, {-150, 400});
    list->SearchButton = PageButton("SearchButton", base, {300, 400}, {200, 90});
    list->RouteSelectionContentParent =
        &ListContent("Rooms", base, {0, 0}, {1200, 600}, engine::LayoutGroup::Kind::Vertical, 10)->transform();
    list->routeSelectionButton = RoomItemTemplate(base);
    list->CreateRoomButton = PageButton("CreateRoomButton", base, {-250, -420}, {400, 120});
    list->JoinButton = PageButton("JoinButton", base, {250, -420}, {400, 120});
    // No room is picked at the start, so there is nothing to join.
    list->JoinButton->setInteractable(false);
    // Over the join button until a room is picked.
    engine::Image* filter = Placed("JoinButtonFilter", &list->JoinButton->gameObject(), {0, 0}, {400, 120})->Add<engine::Image>();
    // Black at half opacity darkens the join button beneath without hiding it. The filter has the
    // button's size and is its child, so it covers the button wherever that is moved.
    filter->setColor({0, 0, 0, 0.5f});
    list->JoinButtonFilter = filter;

    GameObject* readyView = View("RoomReadyPanel", screen);
    list->ReadyPanel = readyView->Get<engine::PanelGroup>();
    UI::SubInterface::JoinRoomReadyUserInterface* ready = BuildReadyView(readyView);
    // The ready controller gets the very groups the list controller holds. Without these two lines
    // it would have no reference to the list view to go back to.
    ready->basePanel = list->BasePanel;
    ready->readyPanel = list->ReadyPanel;

    BuildPasswordPanel(canvas);

    // Two slots of the menu manager share the room list's group, so hiding it through one hides it
    // for the other. Unlike the truck pass slot, these are overwritten even when already set.
    menu.joinRoomPanel = menu.JoinRoutePanel = list->canvasGroup;
    menu.CreateRoutePanel = creation->gameObject().Get<engine::PanelGroup>();
}

}  // namespace content
