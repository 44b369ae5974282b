#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct JovNews;
}

namespace Jov {

class JovUIButton;

// One message of the mail list: its subject and sender in the unread or the read look. A click announces the
// message and shows it read at once.
class MailSelectionButton : public engine::Component {
public:
    // Fills the row from the cached message it stands for; the click hands that same message on.
    void Set(const std::shared_ptr<MAVO3::Server::Domain::Models::JovNews>& news);
    // The read look (true) or the unread one.
    void ChangeStatus(bool read);

    // The message the row shows; none before its first fill.
    const std::shared_ptr<MAVO3::Server::Domain::Models::JovNews>& News() const { return _news; }
    bool ShowsRead() const;

    engine::Ref<engine::GameObject> mailUnreadObjects, mailReadObjects;
    engine::Ref<engine::Text> mailSubjectUnread, mailSubjectRead, mailSenderUnread, mailSenderRead;
    engine::Ref<JovUIButton> selectButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void Select();

    std::shared_ptr<MAVO3::Server::Domain::Models::JovNews> _news;
};

}  // namespace Jov
