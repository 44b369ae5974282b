#pragma once

namespace Jov {

// What the game changes in the character and weapon kit, filled into the kit's hooks of the running runtime:
// an item manager takes the gameplay screen's inventory and rebuilds its items after every completed scene
// load (in the menu scene the items stay); ladders and trigger actions show and hide the on-foot action
// button; an equipped-item check without a manager takes the player's character's; the aim canvas aims with
// the character camera's first child; an attachment without a body-snapping control goes when a showroom
// character is spawned.
class CharacterKitGameHooks {
public:
    static void Install();
};

}  // namespace Jov
