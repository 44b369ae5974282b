/*
 * Reads the garage screens' own widgets as text and reports what differs from the previous
 * reading. Each of the three screens has a function that yields nothing while its screen is
 * hidden, and TakeLines compares the results with the stored ones. Backend answers take another
 * path: an event hook raises a flag, and the next TakeLines puts the garage printout ahead of the
 * screen lines. The hook exists only while the component is enabled.
 */
#include "content/play/GarageTrucksReadout.h"

#include <utility>

#include "backend/PlayFabManager.h"
#include "content/play/GarageCommands.h"
#include "content/play/TextOf.h"
#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/garage/MyTrucksCustomizeTuningStancePanel.h"
#include "ui/garage/MyTrucksPanel.h"
#include "ui/garage/MyTrucksUpgradePanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace content::play {

namespace {

// Any opacity above zero counts, so a screen that is still fading in or out is read as shown.
bool Shown(const engine::PanelGroup* group) {
    return group && group->opacity() > 0 && group->gameObject().activeInHierarchy();
}

template <class Part>
bool On(const engine::Ref<Part>& part) {
    return part && part->gameObject().activeInHierarchy();
}

bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// An arrow that is hidden reads the same as one that is visible but cannot be pressed.
std::string ArrowState(const engine::Ref<engine::Button>& arrow) {
    return On(arrow) && arrow->interactable() ? "on" : "off";
}

// The item id of the owned truck with that instance id; the instance id when none has it.
std::string OwnedItemId(const std::string& instanceId) {
    for (const auto& truck : Jov::MyTrucksPanel::InventoryTruckList())
        if (truck && truck->ItemInstanceId.value_or("") == instanceId) return truck->ItemId.value_or(instanceId);
    // With no truck selected the id is empty and reads "none"; an unknown id is printed as it
    // stands, so the mismatch stays visible.
    return instanceId.empty() ? "none" : instanceId;
}

std::string CarouselLine() {
    engine::PanelGroup* group = GarageTrucksReadout::CarouselGroup();
    const Jov::MyTrucksPanel* carousel = group ? group->gameObject().Get<Jov::MyTrucksPanel>() : nullptr;
    if (!carousel) return "";
    const Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    // The pooled truck counts as shown only once its RCC is set; before that the line says "none".
    const std::string shown =
        spawner && spawner->currentTruckPool && spawner->currentTruckPool->RCC ? spawner->currentTruckPool->ItemId : "none";
    const auto& trucks = Jov::MyTrucksPanel::InventoryTruckList();
    const Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    // The index counts from zero and is printed from one: index 0 with three trucks owned reads "1
    // of 3".
    std::string line = "Company garage: shown " + shown + " (" + std::to_string(carousel->currentInventoryTruckIndex + 1) +
                       " of " + std::to_string(trucks.size()) + "), selected " +
                       OwnedItemId(general ? general->SelectedTruckInstanceId.value_or("") : "") + ", arrows " +
                       ArrowState(carousel->leftTruckButton) + "/" + ArrowState(carousel->rightTruckButton) +
                       ", regions " + TextOf(carousel->truckTypeText);
    if (On(carousel->currentTruckParent)) line += ", current truck";
    return line;
}

std::vector<std::string> UpgradeLines() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const engine::PanelGroup* group = menu ? menu->MyTrucksUpgradePanel.get() : nullptr;
    const Jov::MyTrucksUpgradePanel* panel = Shown(group) ? group->gameObject().Get<Jov::MyTrucksUpgradePanel>() : nullptr;
    if (!panel) return {};
    std::vector<std::string> lines;
    for (const Jov::MyTrucksUpgradePanel::Row& row : Jov::MyTrucksUpgradePanel::Rows()) {
        // The maximum badge takes precedence over the price text. With neither visible the row has
        // nothing to buy.
        std::string price = On((*panel).*row.maxText)     ? "max"
                            : On((*panel).*row.priceText) ? TextOf((*panel).*row.priceText)
                                                          : "not offered";
        std::string line = "Upgrade " + std::string(row.name) + ": level " + TextOf((*panel).*row.levelValueText) + ", " + price;
        // Rows carry pointers to the panel's members, so comparing the button pointer picks out
        // the fuel tank row without relying on its name or position.
        if (row.upButton == &Jov::MyTrucksUpgradePanel::fuelTankUpButton && On(panel->proVersionOnly)) line += ", pro pack only";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string StanceLine() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const engine::PanelGroup* hub = menu ? menu->MyTrucksCustomizePanel.get() : nullptr;
    const auto* hubPanel = Shown(hub) ? hub->gameObject().Get<Jov::MyTrucksCustomizePanel>() : nullptr;
    // Both the hub and the stance page inside it must be visible, as either can be hidden on its
    // own.
    if (!hubPanel || !Shown(hubPanel->tuningStancePanel.get())) return "";
    const auto* page = hubPanel->tuningStancePanel->gameObject().Get<Jov::MyTrucksCustomizeTuningStancePanel>();
    if (!page || !page->camberSlider || !page->heightSlider) return "";
    // The label text is taken from the component beside the slider, so the line shows what the
    // player reads and not the raw slider value. A slider without that component gives an empty
    // label.
    const auto label = [](const engine::Ref<engine::Slider>& slider) {
        const auto* text = slider->gameObject().Get<Jov::TuningStanceSliderLabel>();
        return text ? TextOf(text->sliderPercentage) : std::string();
    };
    return "Stance: camber " + label(page->camberSlider) + ", height " + label(page->heightSlider);
}

}  // namespace

engine::PanelGroup* GarageTrucksReadout::CarouselGroup() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    engine::PanelGroup* group = menu ? menu->CompanyPanel.get() : nullptr;
    return Shown(group) ? group : nullptr;
}

void GarageTrucksReadout::OnEnabled() {
    // Only marks the answer; the text is built in TakeLines, so several answers between two calls
    // give one printout with the latest state.
    _hooks.AddLinked(this, Jov::Events::PlayFab::OnTruckUpgradeInventoryChanged, [this] { _answered = true; });
}

std::vector<std::string> GarageTrucksReadout::TakeLines() {
    std::vector<std::string> lines;
    // The flag is cleared as it is read, so one answer is not printed twice.
    if (std::exchange(_answered, false)) lines = GarageCommands::Printout();
    const std::string carousel = CarouselLine();
    if (carousel != _carousel && !carousel.empty()) lines.push_back(carousel);
    // An empty line is stored too, so hiding the carousel and showing it again tells the same line
    // once more.
    _carousel = carousel;
    // The screen fades out and in again as the backend answers: only a change of what it shows is told.
    std::vector<std::string> rows = UpgradeLines();
    // Unlike the carousel and the stance, a hidden upgrade screen leaves _rows untouched. A fade
    // out and in with the same levels and prices therefore prints nothing, while one changed row
    // prints them all.
    if (!rows.empty() && rows != _rows) {
        lines.insert(lines.end(), rows.begin(), rows.end());
        _rows = std::move(rows);
    }
    const std::string stance = StanceLine();
    if (stance != _stance && !stance.empty()) lines.push_back(stance);
    _stance = stance;
    return lines;
}

}  // namespace content::play
