#pragma once

namespace platform::character {

// One item handed to an item manager: which item, how many, and how it is taken up.
struct ItemReference {
    int itemId = 0;
    int amount = 1;
    bool autoEquip = false;
    bool addToEquipArea = false;
    int equipAreaIndex = 0;
    float collectDelay = 0;  // seconds
    float textDelay = 0;     // seconds the pick-up text waits
    bool playItemAnimation = false;
};

}  // namespace platform::character
