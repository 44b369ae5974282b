#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyAccessoryConsole.h"
#include "models/economy/EconomyAccessoryEmoji.h"
#include "models/economy/EconomyAccessoryFan.h"
#include "models/economy/EconomyAccessoryLeftWindow.h"
#include "models/economy/EconomyAccessoryWindow.h"
#include "models/economy/EconomyAccessoryWindshield.h"
#include "models/economy/EconomyItem.h"
#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeSelectionButton.h"

namespace engine {
class Button;
class PanelGroup;
class Transform;
}  // namespace engine

namespace Jov {

// A cab accessory of the open slot's list, owned, fitted or for sale, numbered by its place in the list. The
// fills are the same for the six slots; the slot decides the events and the analytics type of the click.
class MyTrucksCustomizeAccessorySelectionButton final : public CustomizeSelectionButton {
public:
    static constexpr PictureFrame kSelectedPicture{205, 205, 0, 41};
    static constexpr PictureFrame kUnselectedPicture{164, 164, 0, 13};

    MyTrucksCustomizeAccessorySelectionButton() { UseFrames(kSelectedPicture, kUnselectedPicture); }

    // An owned copy with its number; `Slot` is the slot's row of the accessory panel (see its source).
    template <class Slot, class Owned>
    void Set(const Slot& slot, const std::shared_ptr<Owned>& entry, int number);
    // An accessory for sale with its number.
    template <class Slot, class Store>
    void SetForSale(const Slot& slot, const std::shared_ptr<Store>& entry, int number);

    ENGINE_COPYABLE(CustomizeSelectionButton);
};

// The accessory category: a chooser of the six cab slots (console, window, left window, windshield, fan,
// emoji), and for the slot chosen its list of the accessories owned for the selected truck, then the ones for
// sale. The six lists share one pool of buttons. Entries are gathered when the category opens; choosing another
// slot redraws from them. The hub's back button closes an open slot list back to the chooser
// (`CloseSlotList`), and from the chooser leaves the category.
class MyTrucksCustomizeAccessoryPanel final : public JovPanel {
public:
    using Button = MyTrucksCustomizeAccessorySelectionButton;
    enum class Slot { Console, Window, LeftWindow, Windshield, Fan, Emoji };
    template <class T>
    using Entries = std::vector<std::shared_ptr<T>>;
    template <class Kind>
    using StoreEntries = Entries<MAVO3::Server::Domain::Models::EconomyItem<Kind>>;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The entries of all six slots gathered, and the chooser shown at once.
    void ShowChooser();
    void ParseInventoryAndEconomy();
    // The chooser hidden at once and the slot's list shown, nothing highlighted.
    void OpenSlot(Slot slot);
    // Back from a slot list: the chooser again, the list hidden. False, changing nothing, when no slot list is
    // open.
    bool CloseSlotList();
    void MoveHighlight(Button* clicked);

    engine::Ref<Button> myTrucksCustomizeAccessorySelectionButton;
    engine::Ref<engine::PanelGroup> basePanel;
    engine::Ref<engine::Transform> accessoryContentParent;
    engine::Ref<engine::Button> accessoryConsoleButton, accessoryWindowButton, accessoryLeftWindowButton,
        accessoryWindshieldButton, accessoryFanButton, accessoryEmojiButton;
    Entries<MAVO3::Server::Domain::Models::InventoryAccessoryConsole> inventoryAccessoryConsoleList;
    Entries<MAVO3::Server::Domain::Models::InventoryAccessoryWindow> inventoryAccessoryWindowList;
    Entries<MAVO3::Server::Domain::Models::InventoryAccessoryLeftWindow> inventoryAccessoryLeftWindowList;
    Entries<MAVO3::Server::Domain::Models::InventoryAccessoryWindshield> inventoryAccessoryWindshieldList;
    Entries<MAVO3::Server::Domain::Models::InventoryAccessoryFan> inventoryAccessoryFanList;
    Entries<MAVO3::Server::Domain::Models::InventoryAccessoryEmoji> inventoryAccessoryEmojiList;
    StoreEntries<MAVO3::Server::Domain::Models::EconomyAccessoryConsole> economyAccessoryConsoleList;
    StoreEntries<MAVO3::Server::Domain::Models::EconomyAccessoryWindow> economyAccessoryWindowList;
    StoreEntries<MAVO3::Server::Domain::Models::EconomyAccessoryLeftWindow> economyAccessoryLeftWindowList;
    StoreEntries<MAVO3::Server::Domain::Models::EconomyAccessoryWindshield> economyAccessoryWindshieldList;
    StoreEntries<MAVO3::Server::Domain::Models::EconomyAccessoryFan> economyAccessoryFanList;
    StoreEntries<MAVO3::Server::Domain::Models::EconomyAccessoryEmoji> economyAccessoryEmojiList;
    std::vector<engine::Ref<Button>> myTrucksCustomizeAccessorySelectionButtonList;
    engine::Ref<Button> lastSelectedAccessoryButton;
    bool accessoryInstantiated = false;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
    ControlHooks _slotButtons;
};

}  // namespace Jov
