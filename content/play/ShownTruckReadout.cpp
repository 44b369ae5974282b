/*
 * Builds two one-line descriptions on request and keeps no state between calls. The parts line
 * reads the spawn manager's current pools and the truck's materials, with small helpers turning
 * each into a colour, a finish or an item id. The performance line copies the texts of the menu's
 * truck card.
 */
#include "content/play/ShownTruckReadout.h"

#include <cmath>
#include <memory>

#include "content/play/TextOf.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/ui/Text.h"
#include "truck/TruckProperties.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/PaintFinish.h"
#include "world/SpawnManager.h"

namespace content::play {

namespace {

// A missing material reads as "-", the same mark PartOf gives an empty slot.
std::string ColorOf(const engine::Ref<engine::Material>& material) {
    return material ? material->GetColor(engine::Material::kMainColor).ToHex() : "-";
}

// A paint part's finish as the preview shows it: "metallic", or the softness its gloss was made from, to two
// decimals.
std::string FinishOf(const engine::Ref<engine::Material>& material) {
    if (!material) return "-";
    // From 0.5 upwards the material counts as metallic and its softness is not printed.
    if (material->GetFloat("_Metallic") >= 0.5f) return "metallic";
    // Rounds to two decimals: 0.347 becomes 34.7, then 35, then 0.35.
    const float softness = std::round(Jov::CustomSoftnessOf(material->GetFloat("_Glossiness")) * 100) / 100;
    // A tiny negative such as -0.001 rounds to negative zero, which equals 0 in the comparison and
    // is replaced by plain 0 so that no minus sign can be printed.
    return "softness " + Jov::NumberFloatManager::InvariantFloatText(softness == 0 ? 0.f : softness);
}

// A pooled part counts while it is on show.
template <class Record>
std::string PartOf(const std::shared_ptr<Record>& record) {
    // The record itself must exist; only its placed part may be missing or inactive.
    const auto& placed = record->PlacedPart();
    return placed && placed->gameObject().activeInHierarchy() ? record->ItemId : "-";
}

}  // namespace

std::string ShownTruckReadout::PartsLine() {
    const Jov::SpawnManager* spawner = Jov::SpawnManager::Instance.get();
    const Jov::TruckProperties* truck =
        spawner && spawner->currentTruckPool->RCC ? spawner->currentTruckPool->TruckProperties.get() : nullptr;
    if (!truck) return "";
    const auto& rims = spawner->currentFrontLinePool;
    // Rims without an id print a lone "-" and no colour. The body's finish stands after the LED,
    // apart from its colour at the start, while hood and roof have colour and finish side by side.
    return "Parts: paint " + ColorOf(truck->bodyMaterial) + ", rims " +
           (rims->ItemId.empty() ? "-" : rims->ItemId + " " + ColorOf(truck->rimMaterial)) + ", console " +
           PartOf(spawner->currentAccessoryConsolePool) + ", window " + PartOf(spawner->currentAccessoryWindowPool) +
           ", left window " + PartOf(spawner->currentAccessoryLeftWindowPool) + ", windshield " +
           PartOf(spawner->currentAccessoryWindshieldPool) + ", fan " + PartOf(spawner->currentAccessoryFanPool) +
           ", emoji " + PartOf(spawner->currentAccessoryEmojiPool) + ", bull bar " +
           PartOf(spawner->currentBarBullPool) + ", interior " + ColorOf(truck->interiorMaterial) + ", LED " +
           (truck->ledProjector ? ColorOf(truck->ledProjector->material) : std::string("-")) + ", body " +
           FinishOf(truck->bodyMaterial) + ", hood " + ColorOf(truck->hoodMaterial) + " " + FinishOf(truck->hoodMaterial) +
           ", roof " + ColorOf(truck->roofMaterial) + " " + FinishOf(truck->roofMaterial);
}

std::string ShownTruckReadout::PerformanceLine() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    // An empty speed text is taken as no truck card, even when the menu itself is there.
    if (!menu || TextOf(menu->speedText).empty()) return "";
    return "Performance: " + TextOf(menu->speedText) + ", " + TextOf(menu->handlingText) + ", " +
           TextOf(menu->offroadText);
}

}  // namespace content::play
