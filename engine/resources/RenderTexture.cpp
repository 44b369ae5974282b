#include "engine/resources/RenderTexture.h"

#include <utility>

#include "engine/Log.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Object(std::move(name)), width_(width), height_(height), depth_(depth) {}

bool RenderTexture::Create() {
    if (width_ <= 0 || height_ <= 0) {
        Log::Error("RenderTexture '" + name() + "' cannot be created at " + std::to_string(width_) + "x" +
                   std::to_string(height_));
        return false;
    }
    created_ = true;
    return true;
}

}  // namespace engine
