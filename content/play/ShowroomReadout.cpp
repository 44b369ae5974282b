/*
 * Tells which truck the open showroom shows and on what terms, judged by which of its parts are
 * visible. The finished line is compared with the last one, so a new line comes when the truck or
 * its terms change.
 */
#include "content/play/ShowroomReadout.h"

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "ui/garage/ShowroomPanel.h"
#include "ui/garage/ShowroomTruckBuyButton.h"

namespace content::play {

namespace {

bool Shown(const engine::Component* part) { return part && part->gameObject().activeInHierarchy(); }

}  // namespace

std::vector<std::string> ShowroomReadout::TakeLines() {
    const auto* showroom = engine::World::FindFirst<Jov::ShowroomPanel>();
    if (!showroom || !showroom->IsOpen() || showroom->lastShowedTruckId.empty()) {
        // Lets the same truck be told again after the showroom was closed and reopened.
        _shown.clear();
        return {};
    }
    std::string state;
    // The order decides when several parts are visible: the owned mark beats the daily login
    // field, and a price is read only when neither is up.
    if (Shown(showroom->ownedImage.get()))
        state = "owned";
    else if (Shown(showroom->dailyLoginField.get()))
        state = "daily login prize";
    else if (const Jov::ShowroomTruckBuyButton* buy = showroom->truckBuyButton.get(); Shown(buy))
        state = TextOf(buy->priceText);
    else
        state = "not for sale";
    const std::string line = "Showroom truck: " + showroom->lastShowedTruckId + ", " + state;
    if (line == _shown) return {};
    _shown = line;
    return {line};
}

}  // namespace content::play
