#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct JovNews;
}

namespace Jov {

class MailSelectionButton;

// The player's in-game mail: the cached messages, unread first, and the one opened with its subject and text.
// The messages opened during a visit are marked read on the server in one batch when the player leaves.
class MailPanel : public JovPanel {
public:
    // Where a message's text takes the truck its custom data names.
    static constexpr const char* kTruckIdPlaceholder = "{Truck ID}";

    void OnEnabled() override;
    void OnDisabled() override;

    // The list build: every cached message, ordered by state (cache order among equals), one row each.
    void ShowMailPanel();
    // Opens a message: its subject and text, and its id kept for the read batch if it was unread.
    void SelectMail(MAVO3::Server::Domain::Models::JovNews& news);
    // The back key: only while the page is visible; it decides where the player returns, then presses back.
    void BackButtonClick();
    // The back button: the read batch goes out and the player returns where they came from.
    void BackAction();

    // The cached messages in the order the list shows them.
    static std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::JovNews>> OrderedNews();

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> subjectText, messageText;
    engine::Ref<MailSelectionButton> mailSelectionButton;
    engine::Ref<engine::Transform> mailContentParent;
    std::vector<engine::Ref<MailSelectionButton>> mailSelectionButtonList;
    // The ids of the messages opened during this visit that were unread.
    std::vector<std::string> readList;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnMailSelected(MAVO3::Server::Domain::Models::JovNews& news) { SelectMail(news); }
    EventHooks _hooks;
    BackKeyHooks _backKey;
    ControlHooks _controls;
};

}  // namespace Jov
