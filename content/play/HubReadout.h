#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace engine {
class Button;
class PanelGroup;
}  // namespace engine

namespace content::play {

// The customisation hub as the script runner shows it, read from the hub's own groups and the list buttons'
// texts and plates:
//   "Customize: <view>" as the view changes ("base view", "body kit", "bull bar" ...),
//   "Item <number> <item id>: <look>" for each list button shown, in list order, as the list changes; the look
//   is "none", "fitted", "owned" or "for sale <price>", with ", selected" for the highlighted button, ", free"
//   for a truck's standard part, and ", colour RRGGBB" for a part the player colours;
//   "Balances shown: cash <text>, diamonds <text>" from the top bar while the hub is on show, as they change.
// The cart rows and the balances come from the cart's readout.
class HubReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

    // The hub's group while it is on show; none otherwise.
    static engine::PanelGroup* ShownGroup();
    // A view of the hub fading in or out: a press waits for it, as for the menu's switches.
    static bool Fading();
    // The select button of the shown list's button offering the item; none, with the item ids shown in
    // `shown`, when no shown button offers it.
    static engine::Button* ItemButton(const std::string& itemId, std::string& shown);
    // The view shown ("base view", "body kit" ...); empty while the hub is not on show.
    static std::string ViewName();

private:
    static std::vector<std::string> ItemLines();

    std::string _view;
    std::string _balances;
    std::vector<std::string> _items;
};

}  // namespace content::play
