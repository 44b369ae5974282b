#include "content/play/PauseReadout.h"

#include <cstdio>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/PanelGroup.h"
#include "ui/gameplay/PausePanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The page's name without its "Panel".
std::string PageName(const engine::PanelGroup& page) {
    std::string name = page.gameObject().name();
    if (name.size() > 5 && name.ends_with("Panel")) name.resize(name.size() - 5);
    return name;
}

}  // namespace

void PauseReadout::OnEnabled() { _hooks.Add(Jov::Events::UIGamePlay::SaveSettingsPanel, {this, &PauseReadout::OnSaved}); }

void PauseReadout::OnDisabled() { _hooks.RemoveAll(); }

// Only the menu's own saves: the drive's start raises the same save before any pause.
void PauseReadout::OnSaved() {
    const Jov::PausePanel* pause = Jov::PausePanel::Instance.get();
    if (!pause || !pause->gameObject().activeInHierarchy()) return;
    const Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    const auto& display = backend ? backend->pfSettings.displaySettings : nullptr;
    _lines.push_back("Pause settings saved: TiltSensitivity " +
                     Number(engine::Prefs::GetFloat(Jov::UIManagerGamePlay::kTiltSensitivityKey)) + ", ButtonSize " +
                     Number(display && display->generalSettings ? display->generalSettings->ButtonSize : 0));
}

std::vector<std::string> PauseReadout::TakeLines() {
    const Jov::PausePanel* pause = Jov::PausePanel::Instance.get();
    const bool open = pause && pause->gameObject().activeInHierarchy();
    // A page counts once it has come in: the page the menu last showed stays its page while it fades out.
    const engine::PanelGroup* page = open ? pause->activeCanvasGroup.get() : nullptr;
    const std::string shown = page && page->interactable() ? PageName(*page) : std::string{};
    if (shown != _page && !shown.empty()) _lines.push_back("Pause page: " + shown);
    if (!open || !shown.empty()) _page = shown;
    std::vector<std::string> lines;
    lines.swap(_lines);
    return lines;
}

}  // namespace content::play
