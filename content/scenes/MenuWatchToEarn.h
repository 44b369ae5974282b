#pragma once

namespace Jov {
class MainMenuPanel;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The watch-to-earn screen over the main menu: the four slots made from one template, the progress bar's
// points, ticks, locks, arrows and lines, the countdown, the congratulations pop-up and the back button; and
// the hint on the main menu's watch-to-earn button. The screen starts switched off; the main menu's button
// switches it on.
void BuildWatchToEarn(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu);

}  // namespace content
