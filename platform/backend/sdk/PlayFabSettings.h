#pragma once

#include <string>

namespace platform::backend {

// What binds the SDK to one backend title. The game sets it once, when its backend client is created.
struct PlayFabSettings {
    std::string TitleId;
};

}  // namespace platform::backend
