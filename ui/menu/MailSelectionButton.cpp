/*
 * Fills one row of the mail list from a cached message and turns a click on it into the
 * MailSelected event. The unread and the read look get the same subject and sender, so changing
 * between them later only toggles two objects. Set must come before a click can do anything,
 * because Select works on the message Set stored.
 */
#include "ui/menu/MailSelectionButton.h"

#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "models/profile/JovNews.h"
#include "ui/framework/JovUIButton.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(MailSelectionButton, engine::Component, mailUnreadObjects, mailReadObjects, mailSubjectUnread,
                       mailSubjectRead, mailSenderUnread, mailSenderRead, selectButton);

namespace {

void Localise(const M::Text& key, const engine::Ref<engine::Text>& text) {
    if (text && LocalizationManager::Instance) LocalizationManager::Instance->SetTextAsync(key.value_or(""), text.get(), "");
}

}  // namespace

void MailSelectionButton::Set(const std::shared_ptr<M::JovNews>& news) {
    _news = news;
    if (!news) return;
    gameObject().setName(news->NewsId.value_or(""));
    ChangeStatus(news->NewsState == M::NewsState::Read);
    Localise(news->TitleId, mailSubjectUnread);
    Localise(news->TitleId, mailSubjectRead);
    Localise(news->SenderId, mailSenderUnread);
    Localise(news->SenderId, mailSenderRead);
    if (selectButton) {
        // A row filled a second time would otherwise keep its earlier listener and announce the
        // message twice per click.
        selectButton->onClick.RemoveAllListeners();
        selectButton->onClick.AddListener({this, &MailSelectionButton::Select});
    }
}

void MailSelectionButton::ChangeStatus(bool read) {
    if (mailReadObjects) mailReadObjects->SetActive(read);
    if (mailUnreadObjects) mailUnreadObjects->SetActive(!read);
}

// Without a read object the answer is false, even after ChangeStatus(true).
bool MailSelectionButton::ShowsRead() const { return mailReadObjects && mailReadObjects->activeSelf(); }

void MailSelectionButton::Select() {
    // Held for the call: the list may be rebuilt, and the cache replaced, while the event runs.
    const std::shared_ptr<M::JovNews> news = _news;
    if (!news) return;
    Events::UIMenu::MailSelected.Call(*news);
    ChangeStatus(true);
}

}  // namespace Jov
