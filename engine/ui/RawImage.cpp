/*
 * Stores the image's two picture sources in separate Ref members, so setting one leaves the other
 * in place.
 */
#include "engine/ui/RawImage.h"

#include "engine/resources/RenderTexture.h"
#include "engine/resources/Texture.h"

namespace engine {

ENGINE_COPYABLE_DEFINE(RawImage, InputTarget, texture_, renderTexture_, color_);

void RawImage::setTexture(Texture* texture) { texture_ = Ref<Texture>(texture); }

void RawImage::setRenderTexture(RenderTexture* texture) { renderTexture_ = Ref<RenderTexture>(texture); }

}  // namespace engine
