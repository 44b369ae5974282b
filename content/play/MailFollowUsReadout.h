#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Component.h"

namespace content::play {

// The mail page and the follow-us page as the script runner shows them. Lives across scene loads with the
// runner.
class MailFollowUsReadout : public engine::Component, public Readout {
public:
    // Once the mail page has come in, and at each change while it is up:
    //   "Mail list: empty" or one "Mail: <subject> from <sender>, unread|read" per row, in list order;
    //   "Mail opened: <subject>: <text>" for the message opened.
    // Once the follow-us page has come in, and at each change while it is up, one row per account:
    //   "Follow us: <account> +<prize> <currency code>[, ticked]".
    std::vector<std::string> TakeLines() override;

private:
    std::vector<std::string> _mailList;
    std::string _openedMail;
    std::vector<std::string> _followRows;
};

}  // namespace content::play
