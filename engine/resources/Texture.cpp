#include "engine/resources/Texture.h"

#include <algorithm>
#include <cstddef>

#include "engine/Log.h"

namespace engine {

Texture::Texture(std::string name, int width, int height)
    : Object(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)) {}

Texture::Texture(std::string name, int width, int height, std::vector<Color> pixels)
    : Texture(std::move(name), width, height) {
    const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (pixels.size() != expected) {
        Log::Error("Texture '" + this->name() + "': " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " image; the pixels are dropped");
        return;
    }
    pixels_ = std::move(pixels);
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

}  // namespace engine
