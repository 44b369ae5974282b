#include "engine/ui/RawImage.h"

#include "engine/resources/Texture.h"

namespace engine {

ENGINE_COPYABLE_DEFINE(RawImage, InputTarget, texture_, color_);

void RawImage::setTexture(Texture* texture) { texture_ = Ref<Texture>(texture); }

}  // namespace engine
