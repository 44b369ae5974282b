/*
 * Stores an image as a flat row-by-row array and copies rectangles into it from the active render
 * texture. The array is either empty or exactly width times height long, and every index
 * calculation relies on that. ReadPixels checks both rectangles before writing through SetPixel,
 * so a refused read leaves the image as it was.
 */
#include "engine/resources/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Log.h"
#include "engine/resources/RenderTexture.h"

namespace engine {

Texture::Texture(std::string name, int width, int height)
    : Object(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)) {}

Texture::Texture(std::string name, int width, int height, std::vector<Color> pixels)
    : Texture(std::move(name), width, height) {
    // Each side is widened before multiplying, so large dimensions do not overflow int.
    const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (pixels.size() != expected) {
        // The parameter `name` has already been moved from, so the text has to come from the
        // stored name.
        Log::Error("Texture '" + this->name() + "': " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " image; the pixels are dropped");
        return;
    }
    pixels_ = std::move(pixels);
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear();
    // Pixels exist only when both sides are at least 1, so the early return above also keeps the
    // clamp bounds in order.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In an image 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (pixels_.empty())
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

bool Texture::ReadPixels(Rect source, int destX, int destY) {
    const RenderTexture* from = RenderTexture::active();
    if (!from || !from->IsCreated()) {
        Log::Error("Texture '" + name() + "': no created active render texture to read pixels from");
        return false;
    }
    // Each value is rounded separately, halves away from zero: x 0.5 with width 10 becomes 1 and
    // 10, which needs a source at least 11 wide.
    const long x = std::lround(source.x);
    const long y = std::lround(source.y);
    const long w = std::lround(source.width);
    const long h = std::lround(source.height);
    // A rectangle of zero width or height passes both checks; the loops then copy nothing and the
    // result is true.
    const bool insideSource = x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= from->width() && y + h <= from->height();
    const bool fitsHere = destX >= 0 && destY >= 0 && destX + w <= width_ && destY + h <= height_;
    if (!insideSource || !fitsHere) {
        Log::Error("Texture '" + name() + "': reading " + std::to_string(w) + "x" + std::to_string(h) + " pixels at (" +
                   std::to_string(x) + ", " + std::to_string(y) + ") of a " + std::to_string(from->width()) + "x" +
                   std::to_string(from->height()) + " render texture into a " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " texture at (" + std::to_string(destX) + ", " + std::to_string(destY) +
                   ") is out of bounds; nothing is read");
        return false;
    }
    for (long row = 0; row < h; ++row)
        for (long column = 0; column < w; ++column)
            SetPixel(destX + static_cast<int>(column), destY + static_cast<int>(row),
                     from->GetPixel(static_cast<int>(x + column), static_cast<int>(y + row)));
    return true;
}

}  // namespace engine
