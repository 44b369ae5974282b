/*
 * Builds a static directory of the event registry by expanding each group's list once more, this
 * time into pairs of name and address. Every group gets a constant array inside its own namespace,
 * and one outer array joins those under the group names. Callers reach the whole through
 * EventTable::Groups() and walk it group by group, then event by event. The entries point at the
 * live global events, so what is read through them is the current state and not a copy.
 */
#include "core/events/EventTable.h"

#include "core/events/groups/Account.h"
#include "core/events/groups/Achievement.h"
#include "core/events/groups/Camera.h"
#include "core/events/groups/Connection.h"
#include "core/events/groups/Error.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Mediation.h"
#include "core/events/groups/Menu.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/Notification.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/SpawnMultiplayer.h"
#include "core/events/groups/Splash.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"

namespace Jov {

// Keeps the name and drops the argument types, since events of different types all convert to
// const IEvent*. The closing comma separates neighbouring entries, and the one left after the last
// is legal in a braced list. Achievement's single event becomes EventTable::Entry{"Completed",
// &Completed}, for example.
#define JOV_TABLE_ENTRY(name, ...) EventTable::Entry{#name, &name},

namespace Events::Account {
// The expansion has to sit inside the group's namespace, because &name is looked up from here. A
// group needs at least one event, as an array cannot take its size from an empty list.
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_ACCOUNT(JOV_TABLE_ENTRY)};
}
namespace Events::Achievement {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_ACHIEVEMENT(JOV_TABLE_ENTRY)};
}
namespace Events::Camera {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_CAMERA(JOV_TABLE_ENTRY)};
}
namespace Events::Connection {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_CONNECTION(JOV_TABLE_ENTRY)};
}
namespace Events::Error {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_ERROR(JOV_TABLE_ENTRY)};
}
namespace Events::GamePlay {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_GAMEPLAY(JOV_TABLE_ENTRY)};
}
namespace Events::IAP {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_IAP(JOV_TABLE_ENTRY)};
}
namespace Events::Mediation {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_MEDIATION(JOV_TABLE_ENTRY)};
}
namespace Events::Menu {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_MENU(JOV_TABLE_ENTRY)};
}
namespace Events::Multiplayer {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_MULTIPLAYER(JOV_TABLE_ENTRY)};
}
namespace Events::Notification {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_NOTIFICATION(JOV_TABLE_ENTRY)};
}
namespace Events::PlayFab {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_PLAYFAB(JOV_TABLE_ENTRY)};
}
namespace Events::JovScene {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_JOVSCENE(JOV_TABLE_ENTRY)};
}
namespace Events::Spawn {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_SPAWN(JOV_TABLE_ENTRY)};
}
namespace Events::SpawnMultiplayer {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_SPAWNMULTIPLAYER(JOV_TABLE_ENTRY)};
}
namespace Events::Splash {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_SPLASH(JOV_TABLE_ENTRY)};
}
namespace Events::Time {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_TIME(JOV_TABLE_ENTRY)};
}
namespace Events::UICommon {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_UICOMMON(JOV_TABLE_ENTRY)};
}
namespace Events::UIGamePlay {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_UIGAMEPLAY(JOV_TABLE_ENTRY)};
}
namespace Events::UIInitialize {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_UIINITIALIZE(JOV_TABLE_ENTRY)};
}
namespace Events::UIMenu {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_UIMENU(JOV_TABLE_ENTRY)};
}
namespace Events::UITutorial {
constexpr EventTable::Entry kTable[] = {JOV_EVENTS_UITUTORIAL(JOV_TABLE_ENTRY)};
}

#undef JOV_TABLE_ENTRY

namespace {
// The group names are written by hand, so a new group needs its include, its kTable and a row
// here; a forgotten row still compiles. Each array converts to a span that carries its own length,
// so adding an event to a list needs no change here. The order of these rows is the order callers
// see.
constexpr EventTable::Group kGroups[] = {
    {"Account", Events::Account::kTable},
    {"Achievement", Events::Achievement::kTable},
    {"Camera", Events::Camera::kTable},
    {"Connection", Events::Connection::kTable},
    {"Error", Events::Error::kTable},
    {"GamePlay", Events::GamePlay::kTable},
    {"IAP", Events::IAP::kTable},
    {"Mediation", Events::Mediation::kTable},
    {"Menu", Events::Menu::kTable},
    {"Multiplayer", Events::Multiplayer::kTable},
    {"Notification", Events::Notification::kTable},
    {"PlayFab", Events::PlayFab::kTable},
    {"JovScene", Events::JovScene::kTable},
    {"Spawn", Events::Spawn::kTable},
    {"SpawnMultiplayer", Events::SpawnMultiplayer::kTable},
    {"Splash", Events::Splash::kTable},
    {"Time", Events::Time::kTable},
    {"UICommon", Events::UICommon::kTable},
    {"UIGamePlay", Events::UIGamePlay::kTable},
    {"UIInitialize", Events::UIInitialize::kTable},
    {"UIMenu", Events::UIMenu::kTable},
    {"UITutorial", Events::UITutorial::kTable},
};
}  // namespace

// The span views an array with static storage, so it stays valid for the whole run and nothing is
// allocated.
std::span<const EventTable::Group> EventTable::Groups() { return kGroups; }

}  // namespace Jov
