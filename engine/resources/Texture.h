#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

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
    // Outside the image nothing changes. A texture without pixels gets clear ones first.
    void SetPixel(int x, int y, Color color);

    // Copies the `source` rectangle (whole pixels) of the active render texture into this texture with its
    // lower-left corner at (destX, destY). A rectangle that does not lie wholly inside the created active render
    // texture, or does not fit here, is refused with an error line and nothing is copied. False when refused.
    bool ReadPixels(Rect source, int destX, int destY);

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace engine
