#pragma once

#include <string>

namespace engine {

// A language the game can be shown in. `name` is what selection compares, exactly (ordinal, case-sensitive),
// with a player's language text ("en", "tr"). `code` is a language tag as content gives it ("en", "tr-TR"); it
// is shown, never compared on its own.
struct Locale {
    std::string name;
    std::string code;

    // "name (code)", as logs show a locale.
    std::string Text() const;

    bool operator==(const Locale& other) const = default;
};

}  // namespace engine
