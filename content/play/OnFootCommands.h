#pragma once

#include <functional>
#include <string>

namespace content::play {

// The walker's way across the world: the move stick pushed towards the nearest trigger of a tag until the
// walker stands in it. Returns why it did not get there (an empty text when it did).
class OnFootCommands {
public:
    static std::string WalkTo(const std::string& tag, int frameLimit, const std::function<bool()>& frame);
};

}  // namespace content::play
