/*
 * Builds two pop-ups under the canvas. Each is a hidden screen object carrying its own component,
 * whose fields are pointed at child widgets made in the same pass. Only the promotion is handed
 * on, through its panel group; the tow offer is linked to nothing here.
 */
#include "content/scenes/MenuTowAndPromotion.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/SteamAnimation.h"
#include "ui/menu/SteamDirectPanel.h"
#include "ui/menu/TowTravelMenuPopupPanel.h"

namespace content {

using panel_parts::ButtonAt;
using panel_parts::ImageAt;
using panel_parts::TextAt;

void BuildMenuTowAndPromotion(engine::GameObject* canvas, Jov::MainMenuPanel* mainMenu) {
    engine::GameObject* tow = menu_widgets::HiddenScreen("TowTravelMenuPopupPanel", canvas);
    auto* towPanel = tow->Add<Jov::TowTravelMenuPopupPanel>();
    towPanel->payButton = ButtonAt("PayButton", tow, {-200, -200});
    towPanel->watchButton = ButtonAt("WatchButton", tow, {200, -200});
    towPanel->priceText = TextAt("PriceText", tow, {-200, -120});
    towPanel->priceText->setText("1000");

    engine::GameObject* promotion = menu_widgets::HiddenScreen("SteamDirectPanel", canvas);
    auto* panel = promotion->Add<Jov::SteamDirectPanel>();
    panel->continueButton = ButtonAt("ContinueButton", promotion, {0, -300});
    panel->closeButton = ButtonAt("CloseButton", promotion, {500, 350});
    auto* animation = promotion->Add<Jov::SteamAnimation>();
    animation->steamImage = ImageAt("SteamImage", promotion, {0, 50});
    animation->playOnPCImage = ImageAt("PlayOnPCImage", promotion, {0, 150});
    // Only the alpha is cleared, on a copy of the colour, so the picture keeps its tint.
    engine::Color hidden = animation->playOnPCImage->color();
    hidden.a = 0;
    animation->playOnPCImage->setColor(hidden);
    animation->restartTime = 2;
    // HiddenScreen put the group on the object. Without a main menu the pop-up is still built,
    // just not linked.
    if (mainMenu) mainMenu->steamDirectPanel = promotion->Get<engine::PanelGroup>();
}

}  // namespace content
