#pragma once

#include <string_view>

#include "engine/Log.h"

namespace Jov {

// A component missing something its scene should have given it says so once, not every frame it runs without.
class OnceWarning {
public:
    void Warn(std::string_view message) {
        if (_told) return;
        _told = true;
        engine::Log::Warning(message);
    }
    bool told() const { return _told; }

private:
    bool _told = false;
};

}  // namespace Jov
