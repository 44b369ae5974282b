/*
 * Tells the script runner what the mail page and the follow-us page show, each as a list of rows
 * compared with the list told last. A page is read only while it is fully on show; otherwise its
 * memory is cleared, so opening it again tells its rows even if nothing changed. The mail page
 * also tells the opened message, which is compared on its own.
 */
#include "content/play/MailFollowUsReadout.h"

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"
#include "ui/menu/FollowUsPanel.h"
#include "ui/menu/MailPanel.h"
#include "ui/menu/MailSelectionButton.h"
#include "ui/menu/SocialMediaFollowSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace M = MAVO3::Server::Domain::Models;

namespace {

bool FullyShown(const engine::Ref<engine::PanelGroup>& group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() >= 1;
}

std::vector<std::string> MailRows(const Jov::MailPanel& page) {
    std::vector<std::string> rows;
    for (const auto& row : page.mailSelectionButtonList) {
        if (!row || !row->gameObject().activeSelf()) continue;
        // A row has separate texts for its read and unread looks, so the flag must pick subject
        // and sender from the same pair.
        const bool read = row->ShowsRead();
        rows.push_back("Mail: " + TextOf(read ? row->mailSubjectRead : row->mailSubjectUnread) + " from " +
                       TextOf(read ? row->mailSenderRead : row->mailSenderUnread) + (read ? ", read" : ", unread"));
    }
    // The stand-alone line makes an empty list differ from the cleared memory, so it is told once
    // when the page opens rather than passed over in silence.
    if (rows.empty()) rows.push_back("Mail list: empty");
    return rows;
}

void FollowRow(const engine::Ref<Jov::SocialMediaFollowSelectionButton>& row, std::vector<std::string>& rows) {
    // A row without a rule or with no prize is left out, which also makes the front() below valid.
    if (!row || !row->Rule() || !row->Rule()->prizeList || row->Rule()->prizeList->empty()) return;
    // Only the first prize gives the currency, and a null entry there is told as None; the amount
    // comes from the row's own text.
    const auto& prize = row->Rule()->prizeList->front();
    rows.push_back("Follow us: " + std::string(M::ModelEnum::Name(row->Rule()->SocialMediaType)) + " " +
                   TextOf(row->socialMediaPrizeValueText) + " " +
                   std::string(M::ModelEnum::Name(prize ? prize->CurrencyCode : M::CurrencyCode::None)) +
                   (row->Followed() ? ", ticked" : ""));
}

// Lines of `now` when it differs from what was told last; `last` keeps what was told.
void TellChanges(std::vector<std::string> now, std::vector<std::string>& last, std::vector<std::string>& lines) {
    if (now == last) return;
    // One changed row brings the whole list again. The rows are copied into `lines` first, because
    // the move below empties `now`. An empty `now` adds no line but still replaces what was kept.
    lines.insert(lines.end(), now.begin(), now.end());
    last = std::move(now);
}

}  // namespace

std::vector<std::string> MailFollowUsReadout::TakeLines() {
    std::vector<std::string> lines;
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const Jov::MailPanel* mail = menu && menu->mailPanel ? menu->mailPanel->Get<Jov::MailPanel>() : nullptr;
    if (mail && FullyShown(mail->canvasGroup)) {
        TellChanges(MailRows(*mail), _mailList, lines);
        const std::string subject = TextOf(mail->subjectText);
        // An empty subject counts as no mail opened. Subject and message are compared together, so
        // a new message under the same subject is told too.
        const std::string opened = subject.empty() ? std::string{} : subject + ": " + TextOf(mail->messageText);
        if (!opened.empty() && opened != _openedMail) lines.push_back("Mail opened: " + opened);
        _openedMail = opened;
    } else {
        _mailList.clear();
        _openedMail.clear();
    }

    const Jov::FollowUsPanel* follow = menu && menu->followPanel ? menu->followPanel->Get<Jov::FollowUsPanel>() : nullptr;
    // Both the page's outer group and its base panel must be at full opacity; when either fades,
    // the rows are forgotten and told again afterwards.
    if (follow && FullyShown(follow->canvasGroup) && FullyShown(follow->basePanel)) {
        std::vector<std::string> rows;
        FollowRow(follow->instagramFollowSelectionButton, rows);
        FollowRow(follow->twitterFollowSelectionButton, rows);
        TellChanges(std::move(rows), _followRows, lines);
    } else {
        _followRows.clear();
    }
    return lines;
}

}  // namespace content::play
