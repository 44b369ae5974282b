/*
 * Works out the player's VIP standing from the backend client's profile and content, and draws it
 * as a level, a fill bar and pages of prizes. The static readers answer zero or null when data is
 * absent, and VipFillPanel uses some of them too. The show event and a VIP change both run
 * ShowVipPanel, which rebuilds everything: SetVipPanel fills one list of lines with the prizes of
 * all levels, and ShowVipPage makes visible only the stretch belonging to one level. PageSelect
 * moves that stretch without rebuilding the lines.
 */
#include "liveops/VipRootPanel.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/VipPrizeItem.h"
#include "models/content/ContentVIP.h"
#include "models/content/VIPPrize.h"
#include "models/content/VIPRuleData.h"
#include "models/economy/JovCurrency.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileVIP.h"
#include "ui/framework/InfoPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/menu/ItemList.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using screen_parts::SetActive;
using screen_parts::SetText;

ENGINE_COPYABLE_DEFINE(VipRootPanel, JovPanel, backButton, fillButton, leftButton, rightButton, infoButton,
                       currentVipLevelText, vipLevelBonusText, fillText, maxVipText, vipExplanationText, fillImage,
                       vipBarField, vipNoPrize, vipPrizeItem, vipPrizeContentParent, vipRuleDataList, vipPrizeItemList,
                       basePanel, vipFillPanel, infoPanel, currentVipLevelPage, maxVipLevel);

namespace {

const PlayFabManager* Backend() { return PlayFabManager::Instance.get(); }

const M::ContentVIP* Content() {
    const PlayFabManager* backend = Backend();
    return backend ? backend->pfContent.contentVip.get() : nullptr;
}

std::size_t PrizeCount(const M::VIPRuleData& rule) {
    return (rule.prizeCurrencyList ? rule.prizeCurrencyList->size() : 0) + (rule.prizeList ? rule.prizeList->size() : 0);
}

// Replaces the first {0} only; a format without one comes back unchanged.
std::string Format(const char* format, const std::string& value) {
    std::string text(format);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

int VipRootPanel::VipLevel() {
    const PlayFabManager* backend = Backend();
    const auto& statistics = backend ? backend->pfProfile.profileStatistics : nullptr;
    return statistics ? statistics->VIPLevel : 0;
}

int VipRootPanel::FilledSegments() {
    const PlayFabManager* backend = Backend();
    const auto& vip = backend ? backend->pfProfile.profileVIP : nullptr;
    // Capped before the cast at the ten segments of a level, so a larger amount reads as full.
    return vip && vip->rechargeableCurrency ? static_cast<int>(std::min<std::uint32_t>(vip->rechargeableCurrency->Amount, 10))
                                            : 0;
}

int VipRootPanel::MaxLevel() {
    const M::ContentVIP* content = Content();
    return content ? content->MaxLevel : 0;
}

// The level is matched by value, not by list position. The pointer is borrowed from the content's
// entry, so callers use it at once and do not keep it.
const M::VIPRuleData* VipRootPanel::RuleOfLevel(int level) {
    const M::ContentVIP* content = Content();
    if (!content || !content->vipRuleDataList) return nullptr;
    for (const auto& rule : *content->vipRuleDataList)
        if (rule && rule->Level == level) return rule.get();
    return nullptr;
}

std::int64_t VipRootPanel::SegmentPrice() {
    const M::VIPRuleData* rule = RuleOfLevel(VipLevel() + 1);
    // A tenth of the next level's price with the remainder dropped: 500 gives 50, and so does 505.
    // Without a rule or price it is 0.
    return rule && rule->fillCurrency ? rule->fillCurrency->Amount / 10 : 0;
}

// Needs a rule for the next level as well as a level below the top, since that rule carries the
// price.
bool VipRootPanel::CanFill() { return VipLevel() < MaxLevel() && RuleOfLevel(VipLevel() + 1); }

std::string VipRootPanel::ExplanationText(std::int64_t rest, int nextLevel) {
    return "FILL " + Format(kHighlightFormat, std::to_string(rest)) + " diamond, become " +
           Format(kLevelHighlightFormat, std::to_string(nextLevel));
}

void VipRootPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowVipPanel, {this, &VipRootPanel::ShowVipPanel});
    // A VIP change takes the same route as opening, so it also fades the fill screen out and
    // brings the base page back.
    _hooks.Add(Events::PlayFab::OnVIPChanged, {this, &VipRootPanel::ShowVipPanel});
    _controls.Click(leftButton, {this, &VipRootPanel::OnLeft});
    _controls.Click(rightButton, {this, &VipRootPanel::OnRight});
    _controls.Click(fillButton, {this, &VipRootPanel::OnFillButton});
    _controls.Click(infoButton, {this, &VipRootPanel::OnInfoButton});
    _controls.Click(backButton, {this, &VipRootPanel::OnBackButton});
}

void VipRootPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void VipRootPanel::ShowVipPanel() {
    ShowBasePanel();
    SetVipPanel();
}

void VipRootPanel::ShowBasePanel() {
    // Copied for the callback, which then needs neither this object nor its member.
    const engine::Ref<engine::PanelGroup> page = basePanel;
    PanelActivator::DeActivePanelWithFade(vipFillPanel, kFadeSeconds, 0,
                                          [page] { PanelActivator::ActivePanelWithFade(page, kFadeSeconds, 0); });
}

// There is nothing to fill at the top level, so the fill screen stays shut there.
void VipRootPanel::ShowVipFillPanel() {
    if (!CanFill()) return;
    const engine::Ref<engine::PanelGroup> fill = vipFillPanel;
    PanelActivator::DeActivePanelWithFade(basePanel, kFadeSeconds, 0,
                                          [fill] { PanelActivator::ActivePanelWithFade(fill, kFadeSeconds, 0); });
}

void VipRootPanel::OnFillButton() {
    if (!CanFill()) return;
    // The method swaps the panels, and the event of the same name makes VipFillPanel reset its
    // counters; opening takes both.
    ShowVipFillPanel();
    Events::UIMenu::ShowVipFillPanel.Call();
}

void VipRootPanel::OnInfoButton() {
    if (infoPanel) infoPanel->SetInfo("vip_info_header", "vip_info_description");
}

void VipRootPanel::OnBackButton() { Events::UIMenu::ShowMainMenuPanel.Call(); }

VipPrizeItem* VipRootPanel::LineAt(std::size_t index) {
    const engine::Ref<engine::Transform> parent(vipPrizeContentParent ? &vipPrizeContentParent->gameObject().transform()
                                                                      : nullptr);
    return ItemList::At(vipPrizeItemList, index, vipPrizeItem, parent);
}

void VipRootPanel::SetVipPanel() {
    const int level = VipLevel(), top = MaxLevel(), filled = FilledSegments();
    SetText(currentVipLevelText, std::to_string(level));
    SetText(vipLevelBonusText, "VIP " + std::to_string(level) + " BONUS");
    const M::VIPRuleData* next = RuleOfLevel(level + 1);
    if (level < top && next) {
        // With a price of 500 and 3 segments filled, a segment is 50, the text reads "150 /500",
        // the bar stands at 0.3 and the explanation says 350 are left.
        const std::int64_t price = next->fillCurrency ? next->fillCurrency->Amount : 0, segment = price / 10;
        SetText(fillText, std::to_string(segment * filled) + " /" + std::to_string(price));
        // A level priced at nothing has nothing to show on its bar.
        screen_parts::SetFill(fillImage, price > 0 ? static_cast<float>(segment * filled) / static_cast<float>(price) : 0.f);
        SetActive(maxVipText, false);
        SetActive(vipBarField, true);
        SetActive(vipExplanationText, true);
        SetText(vipExplanationText, ExplanationText(price - filled * segment, level + 1));
    } else {
        SetActive(maxVipText, true);
        SetActive(vipBarField, false);
        SetActive(vipExplanationText, false);
    }
    SetActive(fillButton, CanFill());

    // The rules are copied so that paging counts over the same list the lines were built from.
    vipRuleDataList.clear();
    if (const M::ContentVIP* content = Content(); content && content->vipRuleDataList)
        vipRuleDataList.assign(content->vipRuleDataList->begin(), content->vipRuleDataList->end());
    ItemList::HideAll(vipPrizeItemList);
    std::size_t line = 0;
    for (const auto& rule : vipRuleDataList) {
        if (!rule) continue;
        // Serves both prize kinds through the overloads of Set. Each call takes the next line,
        // rule after rule, and ShowVipPage relies on that order to find a level's lines.
        const auto fill = [&](const auto& prize) {
            VipPrizeItem* item = LineAt(line++);
            if (!item) return;
            item->Set(prize);
            // At level 3 the prizes of levels 1 to 3 are ticked and those from 4 on are locked.
            item->SetLockedImage(level >= rule->Level);
            item->gameObject().SetActive(true);
        };
        if (rule->prizeCurrencyList)
            for (const auto& currency : *rule->prizeCurrencyList)
                if (currency) fill(*currency);
        if (rule->prizeList)
            for (const auto& prize : *rule->prizeList)
                if (prize) fill(*prize);
    }
    // Sets currentVipLevelPage, from which PageSelect counts; maxVipLevel must also be set before
    // that call, as the target is checked against it. The step of 0 keeps the page and sets the
    // arrows for it.
    ShowVipPage(level);
    maxVipLevel = top;
    PageSelect(0);
}

void VipRootPanel::ShowVipPage(int page) {
    currentVipLevelPage = page;
    ItemList::HideAll(vipPrizeItemList);
    // Page 0 has to leave here: page - 1 below would wrap round to a huge index.
    if (page == 0) {
        SetActive(vipNoPrize, true);
        SetActive(vipLevelBonusText, false);
        return;
    }
    SetActive(vipNoPrize, false);
    SetActive(vipLevelBonusText, true);
    const std::size_t rule = static_cast<std::size_t>(page - 1);
    std::size_t start = 0, count = 0;
    for (std::size_t k = 0; k < vipRuleDataList.size() && k <= rule; ++k) {
        const std::size_t prizes = vipRuleDataList[k] ? PrizeCount(*vipRuleDataList[k]) : 0;
        if (k < rule) start += prizes;
        else count = prizes;
    }
    engine::Log::Info(std::to_string(start));
    engine::Log::Info(std::to_string(count));
    for (std::size_t j = start; j < start + count && j < vipPrizeItemList.size(); ++j)
        if (vipPrizeItemList[j]) vipPrizeItemList[j]->gameObject().SetActive(true);
    SetText(vipLevelBonusText, "VIP " + std::to_string(page) + " BONUS");
}

void VipRootPanel::PageSelect(int direction) {
    const int target = currentVipLevelPage + direction;
    // A step past either end is ignored and leaves page and arrows as they are.
    if (target > maxVipLevel || target < 0) return;
    // With a top level of 5, page 5 turns the right arrow off and page 0 the left one.
    screen_parts::SetInteractable(rightButton, target < maxVipLevel);
    screen_parts::SetInteractable(leftButton, target != 0);
    ShowVipPage(target);
}

}  // namespace Jov
