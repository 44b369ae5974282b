/*
 * Looks up a bus event by its dotted name in the event table and calls it, returning an empty
 * string on success or the reason for refusal. Every check comes before the call, so a refused
 * name raises nothing.
 */
#include "content/play/RaiseCommand.h"

#include <string_view>

#include "core/events/Event.h"
#include "core/events/EventTable.h"
#include "engine/App.h"

namespace content::play {

std::string RaiseCommand::Raise(const std::string& name) {
    if (!engine::App::IsDeveloperBuild()) return "raise is only there in a developer build (truckgame --developer)";
    const std::string_view full = name;
    const auto dot = full.find('.');
    // Only the first dot splits, so "A.B.C" means group "A" and event "B.C". A dot at either end
    // would leave one half empty and is refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == full.size())
        return "raise needs <Group>.<Event>, not \"" + name + "\"";
    const std::string_view group = full.substr(0, dot);
    const std::string_view event = full.substr(dot + 1);
    for (const Jov::EventTable::Group& listed : Jov::EventTable::Groups()) {
        if (listed.name != group) continue;
        for (const Jov::EventTable::Entry& entry : listed.events) {
            if (entry.name != event) continue;
            // The registry's events are the bus's own, which are raised freely; only the table holds them const.
            auto* plain = dynamic_cast<Jov::Event<>*>(const_cast<Jov::IEvent*>(entry.event));
            // The cast gives null for an event type that takes arguments, since there are no
            // values to pass.
            if (!plain) return "the event " + name + " carries arguments; raise only raises events without";
            plain->Call();
            return "";
        }
        return "the group " + std::string(group) + " has no event " + std::string(event);
    }
    return "the bus has no event group " + std::string(group);
}

}  // namespace content::play
