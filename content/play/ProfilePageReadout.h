#pragma once

#include <string>

namespace content::play {

// What the player sees of the profile page.
class ProfilePageReadout {
public:
    // "Profile card: <name>, level <n> (badge <b>), <current> / <needed>, achievements <n>/<m>, <distance>,
    // trucks <n>/<m>" while the page is open; empty otherwise.
    static std::string CardLine();
    // "Leaderboard <board>: <rank> <name> <value> [you] | ..." for the board shown, "(empty)" for a board
    // without rows; empty while the leaderboard tab is not shown.
    static std::string BoardLine();
};

}  // namespace content::play
