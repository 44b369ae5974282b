#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "models/economy/TruckCompanyType.h"

namespace Jov {

// One truck maker's logo in the showroom.
struct TruckLogoPool {
    MAVO3::Server::Domain::Models::TruckCompanyType TruckCompanyType =
        MAVO3::Server::Domain::Models::TruckCompanyType::None;
    engine::Ref<engine::Transform> LogoTransform;

    // The logo's object on or off; nothing once it is gone.
    void SetActive(bool active) const;
};

}  // namespace Jov
