/*
 * Keeps the size and life cycle of a render target, with a plain pixel array in place of a
 * picture. The size may change until Create allocates the pixels; Release frees them and opens the
 * size again. Which texture is active is kept per run, in a system of the Runtime.
 */
#include "engine/resources/RenderTexture.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

class ActiveRenderTexture {
public:
    explicit ActiveRenderTexture(Runtime&) {}
    Ref<RenderTexture> texture;
};

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Object(std::move(name)), width_(width), height_(height), depth_(depth) {}

bool RenderTexture::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("RenderTexture '" + name() + "': a size of " + SizeText(width, height) + " is refused");
        return false;
    }
    if (created_) {
        Log::Error("RenderTexture '" + name() + "': the size cannot change once created; release it first");
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool RenderTexture::Create() {
    // The constructor takes any size unchecked, so the check is made here.
    if (width_ <= 0 || height_ <= 0) {
        Log::Error("RenderTexture '" + name() + "' cannot be created at " + SizeText(width_, height_));
        return false;
    }
    // A second call while created keeps the pixels. The factors are widened before multiplying:
    // 50000 x 50000 is 2,500,000,000, too much for a 32-bit int.
    if (!created_) pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

RenderTexture* RenderTexture::active() {
    if (!Runtime::Exists()) return nullptr;
    return Runtime::Current().System<ActiveRenderTexture>().texture.get();
}

void RenderTexture::setActive(RenderTexture* texture) {
    Runtime::Current().System<ActiveRenderTexture>().texture = texture;
}

// Before creation the array is empty, so nothing is filled.
void RenderTexture::Fill(Color color) { std::fill(pixels_.begin(), pixels_.end(), color); }

Color RenderTexture::GetPixel(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // In a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

}  // namespace engine
