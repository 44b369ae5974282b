/*
 * Collects the player's privacy choices from two sources into one list of lines. The age answer
 * arrives by event, as the login screen is asked for, while the consent choice is polled from its
 * screen each time lines are taken. TakeLines hands over both and leaves the list empty.
 */
#include "content/play/ConsentReadout.h"

#include <utility>

#include "core/events/groups/UIInitialize.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/World.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/AgeLimitPanel.h"
#include "liveops/GDPRChangeSettingsPanel.h"
#include "platform/ads/AdMediation.h"

namespace content::play {

namespace {

bool Visible(const engine::Component& screen) {
    const auto* group = screen.gameObject().Get<engine::PanelGroup>();
    return screen.gameObject().activeInHierarchy() && group && group->opacity() > 0;
}

}  // namespace

void ConsentReadout::OnEnabled() {
    _hooks.Add(Jov::Events::UIInitialize::ShowLoginPanel, {this, &ConsentReadout::OnShowLoginPanel});
}

void ConsentReadout::OnShowLoginPanel() {
    const auto* question = engine::World::FindFirst<Jov::AgeLimitPanel>();
    // The login screen can be asked for without the age question on show; only a visible question
    // means it was just answered.
    if (!question || !Visible(*question)) return;
    const auto restricted = engine::Runtime::Current().System<platform::ads::AdMediation>().AgeRestrictedUser();
    // The network's value is optional: while it is unset nothing is told, since neither line would
    // be true.
    if (restricted) _lines.push_back(*restricted ? "Age gate: restricted" : "Age gate: not restricted");
}

std::vector<std::string> ConsentReadout::TakeLines() {
    const auto* screen = engine::World::FindFirst<Jov::GDPRChangeSettingsPanel>();
    std::string consent;
    if (screen && Visible(*screen)) {
        if (screen->disagreeImage && screen->disagreeImage->activeSelf()) consent = "withdrawn";
        else if (screen->agreeImage && screen->agreeImage->activeSelf()) consent = "given";
    }
    if (!consent.empty() && consent != _consent) _lines.push_back("Consent: " + consent);
    // Stored even when empty, so closing the screen forgets the choice and reopening it tells the
    // same choice again.
    _consent = consent;
    return std::exchange(_lines, {});
}

}  // namespace content::play
