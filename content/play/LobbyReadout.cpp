/*
 * Reads the lobby's screens for the script runner and finds or works their controls. The room list
 * is reached through the menu, and the creation screen and ready view through the room list, so
 * without the menu these lookups give null. TakeLines compares what the screens hold now with what
 * it kept from the call before and returns lines for what changed. The static methods keep nothing
 * and look the screens up again at each call.
 */
#include "content/play/LobbyReadout.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/menu/CreateRoomUserInterface.h"
#include "ui/menu/JoinRoomPasswordPanel.h"
#include "ui/menu/JoinRoomReadyUserInterface.h"
#include "ui/menu/JoinRoomUserInterface.h"
#include "ui/menu/OnlineButtonController.h"
#include "ui/menu/RoomPlayerUserInterface.h"
#include "ui/menu/RouteSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

namespace UI = TorvenNet_::UserInterface;

// Opacity above 0 is enough, so a half-faded group counts as long as it is interactable; one that
// takes no input does not count even when fully drawn.
bool Visible(const engine::PanelGroup* group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() > 0 && group->interactable();
}

UI::JoinRoomUserInterface* RoomList() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    return menu && menu->joinRoomPanel ? menu->joinRoomPanel->gameObject().Get<UI::JoinRoomUserInterface>() : nullptr;
}

UI::CreateRoomUserInterface* Creation() {
    const UI::JoinRoomUserInterface* list = RoomList();
    return list ? list->createRoomUserInterface.get() : nullptr;
}

// Finds the view whether or not it is on show; ReadyShown answers that, and TakeLines asks it
// first.
UI::SubInterface::JoinRoomReadyUserInterface* ReadyView() {
    const UI::JoinRoomUserInterface* list = RoomList();
    return list && list->ReadyPanel ? list->ReadyPanel->gameObject().Get<UI::SubInterface::JoinRoomReadyUserInterface>()
                                    : nullptr;
}

bool ListShown() {
    const UI::JoinRoomUserInterface* list = RoomList();
    return list && Visible(list->canvasGroup.get()) && Visible(list->BasePanel.get());
}

bool ReadyShown() {
    const UI::JoinRoomUserInterface* list = RoomList();
    return list && Visible(list->canvasGroup.get()) && Visible(list->ReadyPanel.get());
}

// The creation screen is judged by its own group alone, while the list and the ready view also
// need the room list's outer group to be visible.
bool CreationShown() {
    const UI::CreateRoomUserInterface* creation = Creation();
    return creation && Visible(creation->gameObject().Get<engine::PanelGroup>());
}

// For a RichText this overload is chosen over the template below, since a plain function wins over
// an equally good template. Both give an empty string for a missing text.
std::string Shown(const engine::Ref<engine::RichText>& text) { return text ? text->ShownText() : std::string(); }

template <class Text>
std::string Shown(const engine::Ref<Text>& text) {
    return text ? text->text() : std::string();
}

std::string ItemName(const UI::SubInterface::UIObject::RouteSelectionButton& item) { return Shown(item.roomNameText); }

// Serves both the creation screen's and the ready view's rows, whose types need only share the two
// text fields.
template <class Row>
std::vector<std::string> RowLines(const std::vector<engine::Ref<Row>>& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows)
        if (row && row->gameObject().activeInHierarchy())
            lines.push_back("Player row: " + Shown(row->PlayerNameText) + ", " + Shown(row->PlayerStatusText));
    return lines;
}

bool SameWord(std::string_view a, std::string_view b) {
    // The casts matter: std::tolower is undefined for a negative char, which a non-ASCII letter
    // can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Listed(const std::vector<std::string>& names) {
    std::string listed;
    for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
    return listed.empty() ? "nothing" : listed;
}

}  // namespace

engine::PanelGroup* LobbyReadout::ShownGroup() {
    // The order decides when several views are visible at once: the password pop-up comes first,
    // then the creation screen, the ready view and the list. The calls below need no null checks,
    // because each Shown test has just proved its pointers.
    if (auto* password = engine::World::FindFirst<UI::SubInterface::JoinRoomPasswordPanel>())
        if (auto* group = password->gameObject().Get<engine::PanelGroup>(); Visible(group)) return group;
    if (CreationShown()) return Creation()->gameObject().Get<engine::PanelGroup>();
    if (ReadyShown()) return RoomList()->ReadyPanel.get();
    if (ListShown()) return RoomList()->BasePanel.get();
    return nullptr;
}

engine::Button* LobbyReadout::RoomButton(const std::string& name, std::string& listed) {
    std::vector<std::string> names;
    const UI::JoinRoomUserInterface* list = ListShown() ? RoomList() : nullptr;
    if (list)
        for (const auto& item : list->RouteSelectionButtonList) {
            if (!item || !item->gameObject().activeInHierarchy()) continue;
            // The name must match exactly, capitals included, and the first of two rooms with the
            // same name wins. On a match `listed` is left as it was; it is filled only when null
            // is returned.
            if (ItemName(*item) == name && item->selectButton) return item->selectButton.get();
            names.push_back(ItemName(*item));
        }
    listed = Listed(names);
    return nullptr;
}

std::string LobbyReadout::ChooseOption(const engine::GameObject& screen, const std::vector<std::string>& words) {
    if (words.size() < 2) return "choose-option needs a drop-down and an option";
    const std::string& name = words.front();
    std::string option;
    // The script's words were split at spaces, so the option is joined again: "map", "Snow",
    // "Hills" looks for the option "Snow Hills" in the drop-down "map".
    for (std::size_t i = 1; i < words.size(); ++i) option += (i > 1 ? " " : "") + words[i];
    std::vector<std::string> dropdowns;
    for (engine::Dropdown* dropdown : screen.FindAllBelow<engine::Dropdown>()) {
        const std::string& object = dropdown->gameObject().name();
        // Capitals are ignored here, unlike in the option's text: an object "MapDropdown" answers
        // to both "map" and "mapdropdown". The first drop-down that matches settles the call,
        // whether or not it can take the option.
        if (!SameWord(object, name) && !SameWord(object, name + "Dropdown")) {
            // The 8 is the length of "Dropdown", cut off so that the message lists names in the
            // short form a script can use.
            dropdowns.push_back(object.ends_with("Dropdown") ? object.substr(0, object.size() - 8) : object);
            continue;
        }
        if (!dropdown->interactable()) return "the drop-down " + name + " takes no choice now";
        const auto& options = dropdown->options();
        const auto found = std::find(options.begin(), options.end(), option);
        if (found == options.end()) return "the drop-down " + name + " has no option " + option + " (it has " + Listed(options) + ")";
        dropdown->setValue(static_cast<int>(found - options.begin()));
        return {};
    }
    return "the screen " + screen.name() + " has no drop-down " + name + " (it has " + Listed(dropdowns) + ")";
}

std::vector<std::string> LobbyReadout::TakeLines() {
    std::vector<std::string> lines;
    std::vector<std::string> items;
    // The rooms are read even while another view covers the list, as long as the items stay
    // active.
    if (const UI::JoinRoomUserInterface* list = RoomList())
        for (const auto& item : list->RouteSelectionButtonList)
            if (item && item->gameObject().activeInHierarchy())
                items.push_back("Room item: " + ItemName(*item) + " " + Shown(item->playersCountText));
    // A change prints the whole list again, not just the altered room. A list that became empty
    // prints nothing but is still remembered, so the same rooms coming back are told again. The
    // lines are copied before the move below empties `items`.
    if (items != _items) lines.insert(lines.end(), items.begin(), items.end());
    _items = std::move(items);

    const auto* ready = ReadyShown() ? ReadyView() : nullptr;
    const std::string details = ready ? Shown(ready->RoomDetailsText) : std::string();
    if (!details.empty() && details != _details) lines.push_back("Room details: " + details);
    // Stored even when empty, so leaving the ready view and coming back to the same room prints
    // its details again.
    _details = details;

    const UI::CreateRoomUserInterface* creation = CreationShown() ? Creation() : nullptr;
    // The creation screen's rows take precedence if both views show. With neither, the rows are
    // empty, which resets `_rows`.
    std::vector<std::string> rows = creation ? RowLines(creation->RoomPlayerList)
                                    : ready  ? RowLines(ready->JoinedPlayerButtonList)
                                             : std::vector<std::string>{};
    if (rows != _rows) lines.insert(lines.end(), rows.begin(), rows.end());
    _rows = std::move(rows);

    std::string start;
    if (creation && creation->StartButton && creation->StartButton->gameObject().activeInHierarchy())
        start = creation->StartButton->Button && creation->StartButton->Button->interactable() ? "usable" : "dimmed";
    if (!start.empty() && start != _start) lines.push_back("Start button: " + start);
    // A hidden button leaves this empty, so its state is told again when it reappears.
    _start = start;
    return lines;
}

}  // namespace content::play
