#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 layers by name and masks of them (bit n for layer n). The engine names the layers it always has;
// content names the rest once per process.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    // A layer outside 0..31 or an empty name is refused with an error line.
    static void SetName(int layer, std::string name);
    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);

    // The layers of these names; names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Every layer except those named.
    static int AllBut(std::initializer_list<std::string_view> names) { return ~GetMask(names); }
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1; }
};

}  // namespace engine
