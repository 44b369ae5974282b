#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/events/Event.h"

namespace Jov {

// The four dialog kinds an error event can open.
enum class ErrorDialogKind { TextButton, HeaderTextButton, TextYesNo, HeaderTextYesNo };

// One step of a yes/no dialog's yes button. GuardedClose closes once and refuses the button for a while;
// Close only closes.
enum class ErrorYesStep { GuardedClose, Close, OpenShop, CashTab, DiamondTab };

// A refused action's error event: which dialog it opens, the localisation keys of its texts and, for a yes/no
// dialog, what its yes button does.
struct ErrorRoute {
    Event<>* event;
    ErrorDialogKind kind;
    const char* headerKey;
    const char* descriptionKey;
    std::vector<ErrorYesStep> yes;
};

// An error event that names a thing (a talent, an achievement, an office): the header-text dialog shows that
// name, itself a localisation key, as its sub-header.
struct NamedErrorRoute {
    Event<const std::string&>* event;
    const char* headerKey;
    const char* descriptionKey;
};

std::span<const ErrorRoute> ErrorRoutes();
std::span<const NamedErrorRoute> NamedErrorRoutes();

}  // namespace Jov
