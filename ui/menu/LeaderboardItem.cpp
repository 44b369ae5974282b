/*
 * Fills one leaderboard row from a member record and the name of its board. Set writes the texts,
 * takes the value with its unit from ValueText, and lights the row when the member's id is that of
 * the signed-in player.
 */
#include "ui/menu/LeaderboardItem.h"

#include "backend/PF_Leaderboard.h"
#include "backend/PlayFabManager.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/menu/HighlightLook.h"

namespace Jov {

std::string LeaderboardItem::ValueText(int statValue, const std::string& leaderboardName) {
    const std::string number = std::to_string(statValue);
    // Only this board groups its digits; 1200 on "drift" gives "1200 Drift Point". The names are
    // compared exactly, so "Drift" would fall through to the plain number.
    if (leaderboardName == "selfworth") return "$" + NumberFloatManager::NumberWithComma(statValue);
    if (leaderboardName == "experience") return number + " Exp";
    if (leaderboardName == "drift") return number + " Drift Point";
    if (leaderboardName == "jump") return number + " m";
    if (leaderboardName == "speed") return number + " Kmh";
    return number;
}

void LeaderboardItem::Set(const LeaderBoardMember& member, const std::string& leaderboardName) {
    ItemId = member.PlayfabId;
    gameObject().setName(ItemId);
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The check for an empty id keeps a member without one from matching a player whose own id is
    // still empty.
    const bool own = backend && !member.PlayfabId.empty() && member.PlayfabId == backend->pfAuthentication.PlayFabId;
    // Another player's name is theirs to choose: it shows as written and cannot dress the row in markup.
    if (NameText) NameText->setText(engine::RichText::EscapeMarkup(member.DisplayName));
    // Positions count from zero, so position 0 shows as rank 1.
    if (rankNumber) rankNumber->setText(std::to_string(member.Position + 1));
    if (ExplanationText) ExplanationText->setText(ValueText(member.StatValue, leaderboardName));
    HighlightLook::Show({PassiveBackground.get(), ActiveBackground.get(), filter.get(), NameBackground.get(),
                         ExplanationBackground.get()},
                        own);
}

ENGINE_COPYABLE_DEFINE(LeaderboardItem, engine::Component, ItemId, PassiveBackground, ActiveBackground, ImageActive,
                       NameBackground, NameText, ExplanationBackground, ExplanationText, filter, rankNumber,
                       playerAvatar);

}  // namespace Jov
