#pragma once

#include <string>

namespace Jov {

// The sign-in part of the backend client. For now it carries the profile's language and display name, which
// the start-up screens and the localisation read.
class PF_Authentication {
public:
    std::string Language;
    std::string DisplayName;
};

}  // namespace Jov
