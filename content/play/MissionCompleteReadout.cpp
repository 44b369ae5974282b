/*
 * Follows the mission-complete screen by comparing its texts with those of the previous call. The
 * first call that finds it visible prints the rows and keeps their experience texts as a baseline.
 * Later calls report counters and level changes, and one closing line once the linked tweens have
 * been seen running and then gone. Hiding the screen resets this, so its next showing is reported
 * afresh.
 */
#include "content/play/MissionCompleteReadout.h"

#include <cmath>
#include <cstdlib>

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/TweenState.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/MissionCompletePanel.h"

namespace content::play {

namespace {

using Panel = Jov::MissionCompletePanel;

// Holds pointers to members rather than texts, so one constant table serves whichever panel is
// found.
struct RowTexts {
    const char* label;
    engine::Ref<engine::Text> Panel::*value;
    engine::Ref<engine::Text> Panel::*price;
    engine::Ref<engine::Text> Panel::*experience;
};

// The loops index this table up to kRows, so the number of entries must stay equal to it.
constexpr RowTexts kRowTexts[] = {
    {"base reward", &Panel::baseRewardDistance, &Panel::baseRewardPrice, &Panel::baseRewardXP},
    {"talent bonus", &Panel::talentBonusLevel, &Panel::talentBonusPrice, &Panel::talentBonusXP},
    {"truck pass", &Panel::truckPassLevel, &Panel::truckPassPrice, &Panel::truckPassXP},
    {"character bonus", &Panel::characterBonusLevel, &Panel::characterBonusPrice, &Panel::characterBonusXP},
    {"boost bonus", &Panel::boostBonusLevel, &Panel::boostBonusPrice, &Panel::boostBonusXP},
    {"penalties", &Panel::penaltiesLevel, &Panel::penaltiesPrice, &Panel::penaltiesXP},
    {"delivery", &Panel::deliveryType, &Panel::deliveryPrice, &Panel::deliveryXP},
    {"sum", &Panel::summaryLevel, &Panel::summaryPriceText1, &Panel::summaryXP},
};

bool Visible(const Panel& panel) {
    return panel.canvasGroup && panel.gameObject().activeInHierarchy() && panel.canvasGroup->opacity() > 0;
}

// Whether anything of the reveal still moves: its steps, counters and bar fills are all linked to the screen.
bool Revealing(const Panel& panel) {
    const engine::GameObject* screen = &panel.gameObject();
    return !engine::TweenSystem::Current()
                .LiveWhere([screen](const engine::detail::TweenState& tween) { return tween.link.get() == screen; })
                .empty();
}

// The length test asks for something before the unit: "250 XP" counts, while a bare " XP" does
// not.
bool Counted(const std::string& text) { return text.size() > 3 && text.ends_with(" XP"); }

}  // namespace

void MissionCompleteReadout::Reset() {
    _shown = _running = _done = false;
    _startLevel.clear();
    _level.clear();
    _experience.fill({});
}

std::vector<std::string> MissionCompleteReadout::TakeLines() {
    // While no panel is held, the search runs on the first call and then on every thirtieth, which
    // spares a world search on each call.
    if (!_panel && _calls++ % 30 == 0) _panel = engine::World::FindFirst<Panel>(true);
    if (!_panel || !Visible(*_panel)) {
        if (_shown) Reset();
        return {};
    }
    const Panel& panel = *_panel;
    std::vector<std::string> lines;
    if (!_shown) {
        _shown = true;
        for (std::size_t i = 0; i < kRows; ++i) {
            const RowTexts& row = kRowTexts[i];
            _experience[i] = TextOf(panel.*row.experience);
            lines.push_back("Mission complete: " + std::string(row.label) + ": " + TextOf(panel.*row.value) + ", " +
                            TextOf(panel.*row.price) + ", " + _experience[i]);
        }
        _startLevel = _level = TextOf(panel.currentLevelText);
    }
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::string now = TextOf(panel.*kRowTexts[i].experience);
        // Fires on the step from a text without a complete "<n> XP" to one with it. A row that
        // already had one when the screen came in therefore gives no line.
        if (now != _experience[i] && Counted(now) && !Counted(_experience[i]))
            lines.push_back("Experience counted: " + std::string(kRowTexts[i].label) + " " + now);
        _experience[i] = now;
    }
    // _running still holds what earlier calls saw, since it is updated further down. A level
    // change before that moves the starting level instead of being printed as a gain.
    if (const std::string level = TextOf(panel.currentLevelText); level != _level) {
        // The bar's first step writes the level the player stands at; later changes are roll-overs.
        if (!_level.empty() && _running) lines.push_back("Level up: " + level);
        else _startLevel = level;
        _level = level;
    }
    const bool revealing = Revealing(panel);
    if (revealing) _running = true;
    // No tween may be live yet when the screen first shows, so the end counts only after a running
    // reveal has been seen.
    if (_running && !revealing && !_done) {
        _done = true;
        // Compares the numbers in the two texts: from "11" to "13" is 2 gained. A text that
        // doesn't start with a number counts as 0.
        const int gained = std::atoi(_level.c_str()) - std::atoi(_startLevel.c_str());
        const float fill = panel.earnExpBar ? panel.earnExpBar->fill() : 0;
        lines.push_back("Mission complete done: levels gained " + std::to_string(gained) + ", level " + _level + " (next " +
                        TextOf(panel.nextLevelText) + "), experience " + TextOf(panel.experienceText) + ", bar " +
                        std::to_string(static_cast<int>(std::lround(fill * 100))) + "%");
    }
    return lines;
}

}  // namespace content::play
