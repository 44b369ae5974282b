#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers, one bit per layer number.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    // The layers named (names no layer carries add nothing), and every layer but those.
    static LayerMask FromNames(std::initializer_list<std::string_view> names);
    static LayerMask AllBut(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

// The 32 layers of objects: their names, which content fills at start, and which pairs of layers meet in the
// physics step (all of them unless content says otherwise). Shared by every run of the process, as project
// settings are.
class Layers {
public:
    static constexpr int kCount = 32;
    // Built-in numbers the engine itself relies on.
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;

    static void SetName(int layer, std::string name);
    // The name of a layer; empty when it has none or the number is out of range.
    static const std::string& NameOf(int layer);
    // The number of the layer with that name, or -1.
    static int NumberOf(std::string_view name);

    static void SetCollision(int a, int b, bool collide);
    static bool Collide(int a, int b);

    // What ray queries hit unless told otherwise: every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastMask() { return {~(1u << kIgnoreRaycast)}; }

    struct Test {
        // Every pair collides again (names stay).
        static void ResetCollisions();
    };
};

}  // namespace engine
