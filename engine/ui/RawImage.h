#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/InputTarget.h"

namespace engine {

class RenderTexture;
class Texture;

// A picture that shows a whole texture (a map render, a photo) rather than a sprite, tinted by a colour.
class RawImage : public InputTarget {
public:
    RawImage() = default;

    // None when none was set or the texture is gone.
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture);
    // A texture a camera draws into (a live 3D preview); none when none was set or it is gone.
    RenderTexture* renderTexture() const { return renderTexture_.get(); }
    void setRenderTexture(RenderTexture* texture);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    ENGINE_COPYABLE_DECLARED;

private:
    Ref<Texture> texture_;
    Ref<RenderTexture> renderTexture_;
    Color color_ = Color::white();
};

}  // namespace engine
