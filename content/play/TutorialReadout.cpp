/*
 * Polls the tutorial screens and tells what changed since the last look, and separately finds the
 * tutorial button a script wants to press. TakeLines gathers hints, pulses, the dialogue box and
 * the step in that order, each compared with a remembered value, so a look without changes returns
 * no lines. The button search is static and uses none of that memory; it reads the scene as it
 * stands.
 */
#include "content/play/TutorialReadout.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/PanelGroup.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/DialogManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialButtonScaler.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UITutorialCreate.h"

namespace content::play {

namespace {

// "TutorialSelectCharacterPanel" -> "SelectCharacter", "SelectTruckButton" -> "SelectTruck".
std::string Bare(std::string name, std::string_view prefix, std::string_view suffix) {
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    // The strict size test keeps a name from being cut to nothing: "TutorialPanel" loses its
    // prefix and stays "Panel".
    if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    return name;
}

bool Pulsing(const Jov::TutorialButtonScaler& scaler) {
    const engine::GameObject* shine = scaler.effectImage.get();
    const auto* sweep = shine ? shine->Get<platform::uieffects::UIShiny>() : nullptr;
    // A sweep was found through the shine object, so testing it first also covers a null shine. An
    // effect that plays on an inactive object does not count.
    return sweep && shine->activeInHierarchy() && sweep->isPlaying();
}

}  // namespace

engine::Button* TutorialReadout::ShownStepButton(const std::string& what) {
    // Searches below one object and returns the first button that matches in the order
    // FindAllBelow gives them.
    const auto named = [&what](const engine::GameObject& under) -> engine::Button* {
        for (engine::Button* button : under.FindAllBelow<engine::Button>()) {
            const std::string& name = button->gameObject().name();
            if (name == what || name == what + "Button") return button;
        }
        return nullptr;
    };
    // The character dialogue box lies over the steps.
    if (const Jov::DialogManager* dialog = Jov::DialogManager::Instance.get();
        dialog && dialog->dialogPanel && dialog->dialogPanel->gameObject().activeInHierarchy())
        if (engine::Button* button = named(dialog->dialogPanel->gameObject())) return button;
    // Reached also when the dialogue box is open but has no such button, so the steps beneath are
    // still searched.
    const auto* canvas = engine::World::FindFirst<Jov::TutorialCanvas>();
    if (!canvas || !canvas->gameObject().activeInHierarchy()) return nullptr;
    for (const auto& child : canvas->gameObject().children()) {
        const auto* group = child->Get<engine::PanelGroup>();
        // Looks at the canvas's direct children and passes over a panel that is inactive, fully
        // faded or lets input through, so a button of a step not in force is not returned.
        if (!group || !child->activeInHierarchy() || group->opacity() <= 0 || !group->blocksInput()) continue;
        if (engine::Button* button = named(*child)) return button;
    }
    return nullptr;
}

void TutorialReadout::LookAtHints(std::vector<std::string>& lines) {
    const auto* create = engine::World::FindFirst<Jov::UITutorialCreate>();
    if (!create) return;
    for (const auto* group : {&create->tutorialSelectCharacterPanel, &create->tutorialSelectTruckPanel,
                              &create->tutorialSelectCompanyLogoPanel, &create->tutorialCreateProfileSelectionPanel,
                              &create->tutorialSelectCountryConfirmPanel, &create->tutorialSelectCityConfirmPanel}) {
        // A panel that is gone is skipped and its remembered state stays unchanged.
        if (!*group) continue;
        const std::string hint = Bare((*group)->gameObject().name(), "Tutorial", "Panel");
        const bool shown = (*group)->opacity() > 0;
        // A hint seen for the first time starts as false, so one that is hidden from the start
        // gives no "hidden" line.
        bool& told = _hintShown[hint];
        if (shown != told) lines.push_back("Tutorial hint: " + hint + (shown ? " shown" : " hidden"));
        told = shown;
    }
}

void TutorialReadout::LookAtPulses(std::vector<std::string>& lines) {
    for (const Jov::TutorialButtonScaler* scaler : engine::World::FindAll<Jov::TutorialButtonScaler>()) {
        const std::string button = Bare(scaler->gameObject().name(), "", "Button");
        const bool pulsing = Pulsing(*scaler);
        bool& told = _pulsing[button];
        if (pulsing && !told) lines.push_back("Tutorial pulse: " + button);
        // Stored also when the pulse has stopped, so the same button is told again when it next
        // starts. The stop itself prints nothing.
        told = pulsing;
    }
}

std::vector<std::string> TutorialReadout::TakeLines() {
    std::vector<std::string> lines;
    LookAtHints(lines);
    LookAtPulses(lines);
    if (const Jov::DialogManager* dialog = Jov::DialogManager::Instance.get()) {
        const bool open = dialog->dialogPanel && dialog->dialogPanel->gameObject().activeInHierarchy();
        if (open && !_dialogueOpen) lines.push_back("Dialogue: " + (dialog->headlineText ? dialog->headlineText->text() : ""));
        // Updated on closing as well, which lets the next opening print its headline. A headline
        // that changes while the box stays open is not told.
        _dialogueOpen = open;
    }
    if (const Jov::TutorialManager* manager = Jov::TutorialManager::Instance.get()) {
        // The remembered step begins as None, so a tutorial still at None prints nothing.
        if (manager->currentTutorialLocalState != _step)
            lines.push_back("Tutorial step: " + std::string(Jov::ToString(manager->currentTutorialLocalState)));
        _step = manager->currentTutorialLocalState;
    }
    return lines;
}

}  // namespace content::play
