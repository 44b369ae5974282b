/*
 * Reads the daily-login and VIP screens from their widgets and gives a line for each part whose
 * text differs from the one told last. TakeLines finds both screens through the menu, checks that
 * they are fully faded in, and has small helpers compose one string per part. Each string passes
 * through the same comparison with its own remembered copy. The balances come last, after the
 * screens they belong to.
 */
#include "content/play/DailyLoginVipReadout.h"

#include <cstdio>

#include "content/play/GarageCommands.h"
#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"
#include "liveops/DailyLoginCongratulationsPanel.h"
#include "liveops/DailyLoginPanel.h"
#include "liveops/DailyLoginRewardItem.h"
#include "liveops/VipFillPanel.h"
#include "liveops/VipPrizeItem.h"
#include "liveops/VipRootPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

// A panel that is still fading has an opacity below 1 and counts as not shown, so texts are not
// read while the screen is coming in or going out.
bool FullyShown(const engine::PanelGroup* group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() >= 1;
}

template <class Widget>
bool Shown(const engine::Ref<Widget>& widget) {
    return widget && widget->gameObject().activeInHierarchy();
}

// Game objects need their own overload because they are asked directly, while a widget is asked
// through the object it sits on.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// What a label shows: a rich text without its markup.
std::string Shown(const engine::Text* text) {
    // The rich text has to be tested for first, as its plain text() could carry the markup into
    // the printed line.
    if (!text) return {};
    if (const auto* rich = dynamic_cast<const engine::RichText*>(text)) return rich->ShownText();
    return text->text();
}

std::string Fill(const engine::Ref<engine::Image>& image) {
    char text[16];
    // "%g" drops trailing zeros, so a fill of 0.2 prints as "0.2" and a full bar as "1"; a missing
    // image prints as "0".
    std::snprintf(text, sizeof text, "%g", image ? image->fill() : 0.f);
    return text;
}

std::string WeekLine(const Jov::DailyLoginPanel& page) {
    // Stays 0 when no week toggle is on, and the line then reads "Daily login week 0:".
    int week = 0;
    // Holds pointers to the page's references in week order, since the index plus one becomes the
    // week number. The loop below runs to kWeeks, which must not exceed the four entries here.
    const engine::Ref<engine::Toggle>* toggles[] = {&page.week1Button, &page.week2Button, &page.week3Button, &page.week4Button};
    for (int w = 0; w < Jov::DailyLoginPanel::kWeeks; ++w)
        if (*toggles[w] && (*toggles[w])->on()) week = w + 1;
    std::string line = "Daily login week " + std::to_string(week) + ":";
    // Tracks the separator: the first active cell follows the colon after a space, the later ones
    // after a comma. Hidden cells are skipped before it changes, so they leave no stray comma.
    bool first = true;
    for (const auto& cell : page.dailyLoginRewardItemList) {
        if (!cell || !cell->gameObject().activeSelf()) continue;
        line += std::string(first ? " " : ", ") + TextOf(cell->dayText) + " " + TextOf(cell->itemCount) + " " +
                TextOf(cell->itemName);
        if (cell->boughtFilter && cell->boughtFilter->activeSelf()) line += " [claimed]";
        // The highlight is what shows a day to claim; a claimed day's button keeps taking presses, which the
        // claim rule turns away.
        if (cell->claimButton && cell->claimButton->interactable() && cell->claimButton->gameObject().ChildCount() > 0 &&
            cell->claimButton->gameObject().Child(0)->activeSelf())
            line += " [claim]";
        first = false;
    }
    return line;
}

std::string VipLine(const Jov::VipRootPanel& root) {
    std::string line = "VIP level " + TextOf(root.currentVipLevelText) + ": ";
    // At the top level there is no next level to fill towards, so the bar and its texts are left
    // out.
    if (Shown(root.maxVipText)) return line + "top level";
    return line + "bar " + Fill(root.fillImage) + ", " + TextOf(root.fillText) + ", " + Shown(root.vipExplanationText.get());
}

std::string PageLine(const Jov::VipRootPanel& root) {
    std::string line = "VIP page " + std::to_string(root.currentVipLevelPage) + ": ";
    if (Shown(root.vipNoPrize)) return line + "no prizes";
    line += TextOf(root.vipLevelBonusText);
    for (const auto& item : root.vipPrizeItemList) {
        if (!item || !item->gameObject().activeSelf()) continue;
        // The tick decides the suffix, so a prize counts as locked whenever its tick is missing or
        // hidden.
        line += ", " + TextOf(item->explanationText) + (Shown(item->tickImage) ? " (reached)" : " (locked)");
    }
    return line;
}

}  // namespace

std::vector<std::string> DailyLoginVipReadout::TakeLines() {
    std::vector<std::string> lines;
    // The remembered text is replaced even by an empty one. A screen that closes therefore prints
    // nothing, but its line is told again when it reopens, even if unchanged.
    const auto tell = [&lines](std::string now, std::string& last) {
        if (now != last && !now.empty()) lines.push_back(now);
        last = std::move(now);
    };
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const auto* daily = menu && menu->dailyLoginPanel ? menu->dailyLoginPanel->Get<Jov::DailyLoginPanel>() : nullptr;
    const auto* vip = menu && menu->vipPanel ? menu->vipPanel->Get<Jov::VipRootPanel>() : nullptr;
    const bool dailyShown = daily && FullyShown(daily->canvasGroup.get());
    const bool vipShown = vip && FullyShown(vip->canvasGroup.get());

    tell(dailyShown ? WeekLine(*daily) : "", _week);
    std::string congratulations;
    // The pop-up is looked at only while the page behind it is fully shown, and its own group must
    // have finished fading in too.
    if (dailyShown && FullyShown(daily->congratulationsPanel.get()))
        if (const auto* popup = daily->congratulationsPanel->gameObject().Get<Jov::DailyLoginCongratulationsPanel>())
            congratulations = "Daily login congratulations: " + TextOf(popup->dayText) + ", " + TextOf(popup->itemCount) +
                              " " + TextOf(popup->itemName);
    tell(congratulations, _congratulations);

    // The level and page lines belong to the base panel, which fades separately from the VIP
    // screen as a whole; the fill screen below has its own check for the same reason.
    const bool pageShown = vipShown && FullyShown(vip->basePanel.get());
    tell(pageShown ? VipLine(*vip) : "", _vip);
    tell(pageShown ? PageLine(*vip) : "", _page);
    std::string fill;
    if (vipShown && FullyShown(vip->vipFillPanel.get()))
        if (const auto* screen = vip->vipFillPanel->gameObject().Get<Jov::VipFillPanel>())
            fill = "VIP fill: bar " + Fill(screen->fillImage) + ", " + TextOf(screen->amountText) + " diamonds";
    tell(fill, _fill);
    // Either screen keeps the balances line alive, so moving straight from one to the other does
    // not repeat unchanged balances.
    tell(dailyShown || vipShown ? GarageCommands::BalancesLine() : "", _balances);
    return lines;
}

}  // namespace content::play
