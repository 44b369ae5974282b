#include "ui/framework/SpriteFromAtlas.h"

#include "engine/resources/UnusedAssets.h"

namespace Jov {

void SpriteFromAtlas::OnCreated() {
    if (atlas) {
        for (const engine::Ref<engine::Image>& image : imagesList) {
            if (!image || !image->sprite()) continue;
            // An image whose sprite the atlas lacks keeps the one it shows rather than going blank.
            if (engine::Sprite* packed = atlas->SpriteNamed(image->sprite()->name())) image->setSprite(packed);
        }
    }
    engine::UnusedAssets::CollectGarbage();
    engine::UnusedAssets::Free();
}

}  // namespace Jov
