#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

// A texture cameras draw into. Nothing is drawn here; it holds the size and whether it has been created.
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, int depth = 24, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    bool IsCreated() const { return created_; }

    // False (and not created) when the size is not positive.
    bool Create();
    void Release() { created_ = false; }

private:
    int width_;
    int height_;
    int depth_;
    bool created_ = false;
};

}  // namespace engine
