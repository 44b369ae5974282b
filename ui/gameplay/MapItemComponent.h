#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/Texture.h"

namespace Jov {

// An item of the map world with its icon: it registers itself with the shared map-item registry when it is
// created.
class MapItemComponent : public engine::Component {
public:
    void OnCreated() override;

    engine::Ref<engine::Texture> _imgMapTexture;

    ENGINE_COPYABLE(engine::Component, _imgMapTexture);
};

}  // namespace Jov
