#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace engine {
class Button;
class GameObject;
class PanelGroup;
}  // namespace engine

namespace content::play {

// The lobby screens as the script runner shows them, read from their texts: "Room item: <name> <count>/<max>"
// for each room of the list whenever the list changes; "Room details: <name> /// <max>" on the ready view;
// "Player row: <name>, READY|NOT READY" for each row of the room screen shown (the master's waiting room or
// the ready view) whenever the rows change; and "Start button: dimmed|usable" while the master's start button
// is on the screen.
class LobbyReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

    // The lobby view a player sees now: the password pop-up, the room creation screen, the ready view or the
    // room list; none while the lobby is not on the screen.
    static engine::PanelGroup* ShownGroup();

    // The select button of the shown room list's room of that name, as the item shows it; none, with the
    // names the list shows (or "nothing") in `listed`.
    static engine::Button* RoomButton(const std::string& name, std::string& listed);

    // Picks the option of a drop-down of `screen` by its text, as a player's choice does (the change is heard);
    // `words` are the drop-down's name (with or without "Dropdown") and the option. Empty when done, else why not.
    static std::string ChooseOption(const engine::GameObject& screen, const std::vector<std::string>& words);

private:
    std::vector<std::string> _items;
    std::string _details;
    std::vector<std::string> _rows;
    std::string _start;
};

}  // namespace content::play
