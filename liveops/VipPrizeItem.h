#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct JovCurrency;
struct VIPPrize;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// One prize line of the VIP page: what a level grants, and whether the player has reached that level (a tick
// with a shine) or not yet (a lock).
class VipPrizeItem : public engine::Component {
public:
    void Set(const MAVO3::Server::Domain::Models::VIPPrize& prize);
    // The amount, a blank, and the currency's name.
    void Set(const MAVO3::Server::Domain::Models::JovCurrency& currency);
    void SetLockedImage(bool reached);

    engine::Ref<engine::Text> explanationText;
    engine::Ref<engine::Image> lockedImage, tickImage;

    ENGINE_COPYABLE(engine::Component, explanationText, lockedImage, tickImage);
};

}  // namespace Jov
