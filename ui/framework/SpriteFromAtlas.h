#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "ui/framework/Atlas_Ingore_Image.h"

namespace Jov {

// Re-points the images of a screen to the atlas's sprites of the same names when it is created, so the
// loose copies the scene stored can be dropped.
class SpriteFromAtlas : public engine::Component {
public:
    void OnCreated() override;

    engine::Ref<engine::SpriteAtlas> atlas;
    std::vector<engine::Ref<engine::Image>> imagesList;
    std::vector<engine::Ref<engine::Image>> _images;
    engine::Ref<Atlas_Ingore_Image> _atlasIngoreImages;
    std::vector<engine::Ref<engine::Sprite>> _objects;

    ENGINE_COPYABLE(engine::Component, atlas, imagesList, _images, _atlasIngoreImages, _objects);
};

}  // namespace Jov
