/*
 * Reports small panels coming into view by polling them. A fixed table pairs each label with a way
 * to find the panel's group and, for a few, a way to write out its texts. TakeLines keeps the
 * groups it has found, tests each one for visibility and prints a label only when the previous
 * call did not see it showing. The panel's texts are therefore read once per showing, at the call
 * that first sees it.
 */
#include "content/play/DriverPanelsReadout.h"

#include <algorithm>
#include <functional>

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "ui/menu/CharacterMovePanel.h"
#include "ui/menu/CharacterRootPanel.h"
#include "ui/menu/OutOfGasPanel.h"
#include "ui/menu/PenaltyPanel.h"
#include "ui/menu/RestAreaPanel.h"
#include "ui/menu/RestPopUpPanel.h"
#include "ui/menu/SteamDirectPanel.h"
#include "ui/menu/ToiletAreaPanel.h"
#include "ui/menu/ToiletPopUpPanel.h"
#include "ui/menu/TowTravelInGamePopupPanel.h"
#include "ui/menu/TowTravelMenuPopupPanel.h"
#include "ui/menu/ViolationPanel.h"
#include "ui/menu/WelcomeCityPanel.h"

namespace content::play {

namespace {

// A null group counts as hidden, so a panel not found yet needs no special case. A panel fading in
// counts from the first opacity above 0, and one fading out until it is back at 0.
bool Visible(const engine::PanelGroup* group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() > 0;
}

template <class T>
T* Find() {
    return engine::World::FindFirst<T>(true);
}

// The group a panel shows through: its own object's, or the one it names.
template <class T>
engine::PanelGroup* OwnGroup() {
    T* panel = Find<T>();
    return panel ? panel->gameObject().template Get<engine::PanelGroup>() : nullptr;
}

// The two kinds of ticket have their own sets of labels, and the active speeding object picks the
// set. Anything else, a missing object included, is read as a red light ticket.
std::string TicketLine(const Jov::ViolationPanel& ticket) {
    const bool speeding = ticket.highSpeedViolationOBJ && ticket.highSpeedViolationOBJ->activeSelf();
    if (speeding)
        return "Ticket (speeding): " + TextOf(ticket.dueDateSpeedText) + " " + TextOf(ticket.dueDateTimeSpeedText) +
               ", " + TextOf(ticket.vehicleSpeedText) + ", speed " + TextOf(ticket.highSpeedText) + ", " +
               TextOf(ticket.violationInfoSpeedText) + ", " + TextOf(ticket.amountDueSpeedText);
    return "Ticket (red light): " + TextOf(ticket.dueDateRedLightText) + " " + TextOf(ticket.dueDateTimeRedLightText) +
           ", " + TextOf(ticket.vehicleRedLightText) + ", " + TextOf(ticket.violationInfoRedLightText) + ", " +
           TextOf(ticket.amountDueRedLightText);
}

// Joins the wording of each text that is switched on, in the order listed here; with none on, the
// line is the heading alone.
std::string PenaltyLine(const Jov::PenaltyPanel& banner) {
    std::string line = "Penalty banner:";
    for (const auto* text : {&banner._penaltyCrushText, &banner._violationRedLightText, &banner._violationSpeedText,
                             &banner._penaltySleeplessText, &banner._penaltyHungerText, &banner._penaltyToiletText})
        if (*text && (*text)->gameObject().activeSelf()) line += " " + (*text)->text();
    return line;
}

struct Watched {
    const char* label;
    // May return null while the panel does not exist; TakeLines then tries again at a later
    // search.
    std::function<engine::PanelGroup*()> group;
    // The line printed when it shows, beyond "Panel shown: <label>"; none for most.
    std::function<std::string()> detail;
};

// Built once and never reordered: a row's index is also its slot in _groups. Labels must stay
// unique, since _shown remembers panels by label alone.
const std::vector<Watched>& WatchedPanels() {
    static const std::vector<Watched> kPanels = {
        {"OnFoot", [] { auto* p = Find<Jov::CharacterMovePanel>(); return p ? p->canvasGroup.get() : nullptr; }, {}},
        {"FuelLoad", [] { auto* p = Find<Jov::CharacterRootPanel>(); return p ? p->fuelLoadPanel.get() : nullptr; }, {}},
        {"Tow", &OwnGroup<Jov::TowTravelInGamePopupPanel>, {}},
        {"MenuTow", &OwnGroup<Jov::TowTravelMenuPopupPanel>, {}},
        {"OutOfFuel", &OwnGroup<Jov::OutOfGasPanel>, {}},
        {"RestPopUp", &OwnGroup<Jov::RestPopUpPanel>, {}},
        {"ToiletPopUp", &OwnGroup<Jov::ToiletPopUpPanel>, {}},
        {"RestArea", [] { auto* p = Find<Jov::RestAreaPanel>(); return p ? p->canvasGroup.get() : nullptr; }, {}},
        {"ToiletArea", [] { auto* p = Find<Jov::ToiletAreaPanel>(); return p ? p->canvasGroup.get() : nullptr; }, {}},
        {"Violation", [] { auto* p = Find<Jov::ViolationPanel>(); return p ? p->violationPanel.get() : nullptr; },
         [] { return TicketLine(*Find<Jov::ViolationPanel>()); }},
        {"Penalty", &OwnGroup<Jov::PenaltyPanel>, [] { return PenaltyLine(*Find<Jov::PenaltyPanel>()); }},
        {"WelcomeCity", &OwnGroup<Jov::WelcomeCityPanel>,
         [] { return "Welcome banner: " + TextOf(Find<Jov::WelcomeCityPanel>()->welcomeCityText); }},
        {"DesktopPromotion", &OwnGroup<Jov::SteamDirectPanel>, {}},
    };
    return kPanels;
}

// Calls between two searches for a panel not found yet: the search walks the whole world.
constexpr int kSearchEvery = 30;

}  // namespace

std::vector<std::string> DriverPanelsReadout::TakeLines() {
    const std::vector<Watched>& panels = WatchedPanels();
    _groups.resize(panels.size());
    // True on calls 0, 30, 60 and so on; the old count is tested, so the very first call already
    // searches.
    const bool search = _calls++ % kSearchEvery == 0;
    std::vector<std::string> lines;
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Watched& panel = panels[i];
        // Only an empty slot is searched for, so a group once found costs no further walk while
        // its reference holds.
        if (!_groups[i] && search) _groups[i] = panel.group();
        if (!Visible(_groups[i].get())) continue;
        // Noted before the check for an earlier showing, as a panel that stays open must be in the
        // new list too; otherwise it would be announced again at every second call.
        shown.emplace_back(panel.label);
        if (std::find(_shown.begin(), _shown.end(), panel.label) != _shown.end()) continue;
        lines.push_back(std::string("Panel shown: ") + panel.label);
        // Runs only after the group was seen visible, because the detail functions use the panel
        // they find without a null check.
        if (panel.detail) lines.push_back(panel.detail());
    }
    // Replaced, not merged: a panel now hidden drops out and is announced afresh when it next
    // shows.
    _shown = std::move(shown);
    return lines;
}

}  // namespace content::play
