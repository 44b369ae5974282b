#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Jov {
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The menu's settings screen, switched off until the top bar's settings button opens it: the four tab
// toggles and the back button, the general, display, sound and control tabs, the pop-up background with the
// delete-account, legal and two privacy-consent pop-ups, and the purchases-restored notice.
void BuildSettings(Jov::UIManagerMenu& menu, engine::GameObject* canvas);

}  // namespace content
