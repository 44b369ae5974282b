#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"

namespace engine {

// An image asset: its size and, when content supplies them, its pixels (row by row from the bottom-left corner).
class Texture : public Object {
public:
    Texture(std::string name, int width, int height);
    // Pixels that do not number width x height are refused with an error; the texture then has none.
    Texture(std::string name, int width, int height, std::vector<Color> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool HasPixels() const { return !pixels_.empty(); }
    const std::vector<Color>& pixels() const { return pixels_; }
    // The pixel at (x, y), coordinates clamped to the image; clear when the texture holds no pixels.
    Color GetPixel(int x, int y) const;

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace engine
