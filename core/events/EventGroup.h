#pragma once

// What a group header and its source need. A group lists its events once, in order, as
//   #define JOV_EVENTS_<GROUP>(EVENT) EVENT(Name, argument types...) ...
// and that list makes the declarations (JOV_DECLARE_EVENT), the definitions (JOV_DEFINE_EVENT) and the
// registry's names table (EventTable), so names, order and types cannot drift apart. An event's name is
// its field name.

#include "core/events/Event.h"
#include "core/events/EventArgs.h"

#define JOV_DECLARE_EVENT(name, ...) extern constinit ::Jov::Event<__VA_ARGS__> name;
#define JOV_DEFINE_EVENT(name, ...) constinit ::Jov::Event<__VA_ARGS__> name{#name};
