/*
 * Lists the player's mail, shows the selected message and reports what was read. ShowMailPanel
 * draws the rows from OrderedNews, and SelectMail notes an unread mail in readList, requests its
 * texts and draws the rows again. BackAction sends the collected ids in one MailRead event and
 * then clears the list, so until the panel is left the reading is known only here and in the news
 * objects.
 */
#include "ui/menu/MailPanel.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/profile/JovNews.h"
#include "models/profile/ProfileNews.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/MailSelectionButton.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(MailPanel, JovPanel, backButton, subjectText, messageText, mailSelectionButton,
                       mailContentParent, mailSelectionButtonList, readList);

namespace {

// Mail is the player's own correspondence: it goes to the log only in developer builds.
void LogMail(const std::string& line) {
    if (engine::App::IsDeveloperBuild()) engine::Log::Info(line);
}

}  // namespace

void MailPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowMailPanel, {this, &MailPanel::ShowMailPanel});
    _hooks.Add(Events::UIMenu::MailSelected, {this, &MailPanel::OnMailSelected});
    _controls.Click(backButton, {this, &MailPanel::BackAction});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &MailPanel::BackButtonClick});
}

void MailPanel::OnDisabled() {
    _hooks.RemoveAll();
    _backKey.RemoveAll();
    _controls.RemoveAll();
}

// Gives the mail sorted by the numeric value of its state; the sort is stable, so mails of equal
// state keep the backend's order. The pointers are shared with the backend client, so a state
// changed through them changes its record too. The result is empty without a backend client or
// news, and null entries are left out.
std::vector<std::shared_ptr<M::JovNews>> MailPanel::OrderedNews() {
    std::vector<std::shared_ptr<M::JovNews>> ordered;
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& mail = backend ? backend->pfProfile.profileNews : nullptr;
    if (!mail || !mail->newsList) return ordered;
    for (const auto& news : *mail->newsList)
        if (news) ordered.push_back(news);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->NewsState) < static_cast<int>(b->NewsState);
    });
    return ordered;
}

void MailPanel::ShowMailPanel() {
    const auto ordered = OrderedNews();
    // Rows are reused from one drawing to the next. Hiding them all first keeps leftovers out of
    // sight: after five mails, a list of three shows only the first three rows.
    ItemList::HideAll(mailSelectionButtonList);
    for (std::size_t j = 0; j < ordered.size(); ++j) {
        MailSelectionButton* row = ItemList::At(mailSelectionButtonList, j, mailSelectionButton, mailContentParent);
        if (!row) return;
        const auto& news = ordered[j];
        // This runs after the sort, so a mail just opened keeps its place in this drawing and is
        // sorted as read only from the next one.
        if (std::find(readList.begin(), readList.end(), news->NewsId.value_or("")) != readList.end())
            news->NewsState = M::NewsState::Read;
        row->Set(news);
        row->gameObject().SetActive(true);
    }
}

// Leaves the mail's state alone and only records its id, once; the ShowMailPanel call at the end
// turns the state to read and redraws the row.
void MailPanel::SelectMail(M::JovNews& news) {
    const std::string id = news.NewsId.value_or("");
    if (news.NewsState == M::NewsState::Unread && std::find(readList.begin(), readList.end(), id) == readList.end())
        readList.push_back(id);
    LocalizationManager* texts = LocalizationManager::Instance.get();
    if (texts && subjectText) texts->SetTextAsync(news.TitleId.value_or(""), subjectText.get(), "");
    // The truck a message is about (the first value of its custom data) takes the placeholder's place in the
    // text as it arrives; without custom data the text stays as the table has it.
    const bool edited = news.CustomData && !news.CustomData->empty();
    // The two lists pair up by index, a placeholder with its value. Both stay empty without custom
    // data, so nothing is replaced.
    std::vector<std::string> names, values;
    if (edited) {
        names.push_back(kTruckIdPlaceholder);
        values.push_back(news.CustomData->begin()->second.value_or(""));
    }
    if (texts && messageText) {
        // The text arrives later, so the callback holds its own Ref and checks that the text
        // object still exists.
        const engine::Ref<engine::Text> message = messageText;
        texts->SetTextAsyncWithVariable(news.MessageId.value_or(""), messageText.get(), names, values, [message, edited] {
            if (message) LogMail((edited ? "Mail Edited:" : "Mail:") + message->text());
        });
    }
    ShowMailPanel();
}

void MailPanel::BackButtonClick() {
    // The back key can be pressed while this panel is invisible; an opacity of exactly 0 means the
    // press is not for it. A panel partly faded still answers.
    if (!canvasGroup || canvasGroup->opacity() == 0.f) return;
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->RestoreBackKeyState();
    // Fires the button instead of calling BackAction, so the key and a click take the same path.
    if (backButton) backButton->Fire();
}

void MailPanel::BackAction() {
    // The event gets a copy, so a handler that changes the list does not touch readList. It has to
    // be sent before readList is cleared below, or the ids would be lost.
    std::vector<std::string> sent = readList;
    Events::UIMenu::MailRead.Call(sent);
    UIManagerMenu::BackToMainMenu(canvasGroup, engine::Ease::OutQuad);
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    readList.clear();
    // Emptied so that the next opening does not show the last mail's text before one is selected.
    if (subjectText) subjectText->setText("");
    if (messageText) messageText->setText("");
    if (menu) {
        if (menu->topBarWithProfile) menu->topBarWithProfile->ShowTopBar();
        menu->BloomEffect();
        if (menu->mailPanel) menu->mailPanel->SetActive(false);
    }
}

}  // namespace Jov
