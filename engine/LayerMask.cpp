/*
 * Keeps one process-wide table of layer names and turns names into layer numbers and bit masks.
 * Masks come from name lookups made at the time of the call, so a name must be set before a mask
 * that uses it is built.
 */
#include "engine/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

}  // namespace

void LayerMask::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount || name.empty()) {
        Log::Error("LayerMask: cannot name layer " + std::to_string(layer) + " '" + name + "'");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

// Unnamed layers hold empty strings, so without the first check an empty name would match layer 3.
int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so setting bit 31 is well defined. "Water" and "UI" give 16 | 32 = 48.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

}  // namespace engine
