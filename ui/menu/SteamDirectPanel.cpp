#include "ui/menu/SteamDirectPanel.h"

#include "core/events/groups/UIMenu.h"
#include "core/helpers/WebLink.h"
#include "engine/ui/Button.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(SteamDirectPanel, engine::Component, continueButton, closeButton, storeLink);

void SteamDirectPanel::OnEnabled() {
    if (continueButton) continueButton->onClick.AddListener({this, &SteamDirectPanel::Continue});
    if (closeButton) closeButton->onClick.AddListener({this, &SteamDirectPanel::Close});
}

void SteamDirectPanel::OnDisabled() {
    if (continueButton) continueButton->onClick.RemoveListener({this, &SteamDirectPanel::Continue});
    if (closeButton) closeButton->onClick.RemoveListener({this, &SteamDirectPanel::Close});
}

void SteamDirectPanel::Continue() { WebLink::Open(storeLink); }

void SteamDirectPanel::Close() { Events::UIMenu::ShowSteamDirectPanel.Call(false); }

}  // namespace Jov
