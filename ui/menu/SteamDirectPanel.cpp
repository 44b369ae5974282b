#include "ui/menu/SteamDirectPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/Log.h"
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

// Any other scheme could start something else on the device than a browser.
void SteamDirectPanel::Continue() {
    if (!storeLink.starts_with("https://") && !storeLink.starts_with("http://")) {
        engine::Log::Warning("SteamDirectPanel: the store link is not a web address; not opened");
        return;
    }
    engine::App::OpenUrl(storeLink);
}

void SteamDirectPanel::Close() { Events::UIMenu::ShowSteamDirectPanel.Call(false); }

}  // namespace Jov
