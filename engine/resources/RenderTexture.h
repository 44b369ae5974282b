#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"

namespace engine {

enum class RenderTextureFormat { Default, ARGB32, RGB565, Depth, ARGBHalf };
// How a texture is sampled between its texels (and, trilinear, between its mip levels).
enum class FilterMode { Point, Bilinear, Trilinear };

// A texture cameras draw into. Nothing is drawn here: it holds its size, whether it has been created, how often
// a camera drew into it, and the pixels a test puts there in place of a picture. One render texture at a time is
// the active one, which texture read-back copies from.
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, int depth = 24, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    bool IsCreated() const { return created_; }

    // Only before creation; a size of 0 or below is refused with an error line. False when refused.
    bool SetSize(int width, int height);
    RenderTextureFormat format = RenderTextureFormat::Default;

    // False (and not created) when the size is not positive. Creation clears the pixels.
    bool Create();
    void Release();

    // The active render texture of the current run (none at first). It stops being active when destroyed.
    static RenderTexture* active();
    static void setActive(RenderTexture* texture);

    // A camera drew into it.
    void MarkRendered() { ++renderCount_; }
    int RenderCount() const { return renderCount_; }

    // What a drawing would have left: every pixel of the created texture set to one colour.
    void Fill(Color color);
    // Clear outside the texture or before creation.
    Color GetPixel(int x, int y) const;

private:
    int width_;
    int height_;
    int depth_;
    bool created_ = false;
    int renderCount_ = 0;
    std::vector<Color> pixels_;  // row by row from the bottom-left corner, while created
};

}  // namespace engine
