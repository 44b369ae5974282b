#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct SocialMediaFollowRule;
}

namespace Jov {

// One social-media account of the follow-us page: its prize, and the follow button that opens the account's
// page and reports the follow, or the tick once the account is followed.
class SocialMediaFollowSelectionButton : public engine::Component {
public:
    // Shows the rule's first prize and binds the follow button to the rule; a rule without a prize leaves the
    // row as it is.
    void Set(const std::shared_ptr<MAVO3::Server::Domain::Models::SocialMediaFollowRule>& rule);
    // Once followed, the row shows its tick in place of the follow button; it never turns back.
    void SetFollowState(bool followed);
    // The follow button: the follow is reported (the backend grants the prize and answers with the balances),
    // the account's page opens and the tick shows.
    void Follow();

    // Whether a link from title content may be opened: web addresses only.
    static bool IsWebAddress(std::string_view link);

    bool Followed() const { return _followed; }
    const std::shared_ptr<MAVO3::Server::Domain::Models::SocialMediaFollowRule>& Rule() const { return _rule; }

    engine::Ref<engine::Image> socialMediaPrizeImage;
    engine::Ref<engine::Text> socialMediaPrizeValueText;
    engine::Ref<engine::Image> tickImage;
    engine::Ref<engine::Button> followButton;

    ENGINE_COPYABLE_DECLARED;

private:
    std::shared_ptr<MAVO3::Server::Domain::Models::SocialMediaFollowRule> _rule;
    bool _followed = false;
};

}  // namespace Jov
