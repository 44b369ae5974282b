#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class MainMenuPanel;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The lucky wheel and the special offer, each in place of the main menu: the wheel with its eight slices made
// from one template, its pointer and pegs, the ad, ticket and buy buttons, the countdown, the congratulations
// pop-up and the back button; the offer with its two cards, its buy and back buttons and the confirmation
// asked on leaving; the offer's 3D presentation as the template "SpecialOfferParent"; and the lights of the
// main menu's two buttons. Both screens start switched off; the main menu's buttons switch them on.
void BuildLuckyWheelAndOffer(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas);

}  // namespace content
