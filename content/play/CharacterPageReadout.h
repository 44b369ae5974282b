#pragma once

#include <string>

namespace content::play {

// What the player sees of the character page and of the character in use.
class CharacterPageReadout {
public:
    // "Character card: <item id>, <price>, <buy|select|active>" for the card shown; empty while the page is
    // closed.
    static std::string CardLine();
    // "Active character: <item id>", the owned character the profile names; empty before the profile is read.
    static std::string ActiveLine();
};

}  // namespace content::play
