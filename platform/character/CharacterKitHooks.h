#pragma once

#include <functional>

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace platform::character {

class AimCanvas;
class Inventory;
class ItemEquippedCheck;
class ItemManager;
class SnapToBone;

// The places where the game changes how the kit behaves, as replaceable function objects. The game fills them
// once its runtime is up; each runtime starts with none, and an empty hook leaves the kit's own behaviour.
class CharacterKitHooks {
public:
    explicit CharacterKitHooks(engine::Runtime& /*runtime*/) {}
    CharacterKitHooks(const CharacterKitHooks&) = delete;
    CharacterKitHooks& operator=(const CharacterKitHooks&) = delete;

    static CharacterKitHooks& Current();

    // The inventory for an item manager that has none assigned; none lets the manager search its own children.
    std::function<Inventory*(ItemManager&)> resolveInventory;
    // Whether the manager's set-up may replace its item list with the start items (allowed when empty).
    std::function<bool(ItemManager&)> allowItemListRebuild;
    // Told when an item manager is enabled (true) and disabled (false).
    std::function<void(ItemManager&, bool enabled)> itemManagerEnabled;
    // Shows (true) or hides (false) the on-foot action button as the character takes up or leaves a ladder or a
    // trigger action.
    std::function<void(bool shown)> setActionButton;
    // The item manager for an item-equipped check created without one.
    std::function<ItemManager*(ItemEquippedCheck&)> defaultItemManager;
    // The camera an aim canvas aims with, in place of the main camera; none keeps the main camera.
    std::function<engine::Camera*(AimCanvas&)> mainCamera;
    // Told when a snap-to-bone attachment is enabled (true) and disabled (false).
    std::function<void(SnapToBone&, bool enabled)> snapToBoneEnabled;

private:
    friend class ItemManager;
    bool failNextAdd_ = false;  // a test control, set through ItemManager::Test
};

}  // namespace platform::character
