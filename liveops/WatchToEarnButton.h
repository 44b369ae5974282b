#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}

namespace Jov {

class JovUIButton;

// One slot of the watch-to-earn ladder: the reward of its placement in the cash or the diamond look, and
// its watch button, which asks for the placement's rewarded ad. A slot is available, watched or locked.
class WatchToEarnButton : public engine::Component {
public:
    // The slot takes the placement's name (its object too), its reward's text and picture and the look its
    // reward name asks for, and its watch button asks for the ad of the placement's index.
    void Set(const MAVO3::Server::Domain::Models::AdPlacementData& apd);
    void SetButtonTypeDiamond();
    void SetButtonTypeCash();

    void SetButtonAvailable();
    void SetButtonWatched();
    void SetButtonLocked();

    std::string placementName;
    engine::Ref<engine::Text> prizeText, watchText, collectedText;
    engine::Ref<engine::Image> prizeImage, backgroundImageCash, backgroundImageDiamond, itemImage,
        watchButtonBackgroundCash, watchButtonBackgroundDiamond, watchButtonBackgroundCollected, watchButtonVideoIcon,
        filterImage, tickImage;
    engine::Ref<JovUIButton> watchButton;

    ENGINE_COPYABLE_DECLARED;

private:
    // The diamond look with its currency's picture and backgrounds, or the cash look.
    void SetLook(bool diamond);
    // The watch button's state and the parts that go with it.
    void SetState(bool interactable, bool watched);
};

}  // namespace Jov
