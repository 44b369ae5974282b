/*
 * Holds layer names and a table of layer pairs that ignore each other, both in one process-wide
 * object built on first use. Masks are made by turning names into numbers through that table and
 * the numbers into bits, so they reflect the names as they stand at the call.
 */
#include "engine/Layers.h"

#include "engine/Log.h"

namespace engine {
namespace {

struct LayerTable {
    // The engine's own layers are always there; content names the rest.
    std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    // Bit b of row a: layers a and b do NOT collide. Zero-initialised, so all pairs collide.
    std::array<std::uint32_t, Layers::kCount> ignored{};
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

LayerMask LayerMask::FromNames(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name comes back as -1, which Of turns into an empty mask, so the OR leaves the
    // result alone.
    for (std::string_view name : names) mask.value |= Of(Layers::NumberOf(name)).value;
    return mask;
}

LayerMask LayerMask::AllBut(std::initializer_list<std::string_view> names) { return {~FromNames(names).value}; }

// An empty name is accepted and leaves the layer unnamed. If two layers share a name, NumberOf
// finds the lower one.
void Layers::SetName(int layer, std::string name) {
    if (!InRange(layer)) {
        Log::Error("Layers: no layer " + std::to_string(layer) + " for the name " + name);
        return;
    }
    Table().names[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& Layers::NameOf(int layer) {
    static const std::string none;
    return InRange(layer) ? Table().names[static_cast<std::size_t>(layer)] : none;
}

int Layers::NumberOf(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void Layers::SetCollision(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) return;
    auto& ignored = Table().ignored;
    // Both halves of the table are written so that Collide can read row a alone. SetCollision(4,
    // 5, false) sets bit 5 in row 4 and bit 4 in row 5.
    const auto set = [&](int row, int column) {
        auto& bits = ignored[static_cast<std::size_t>(row)];
        bits = collide ? bits & ~(1u << column) : bits | (1u << column);
    };
    set(a, b);
    set(b, a);
}

bool Layers::Collide(int a, int b) {
    if (!InRange(a) || !InRange(b)) return false;
    return (Table().ignored[static_cast<std::size_t>(a)] >> b & 1u) == 0;
}

void Layers::Test::ResetCollisions() { Table().ignored = {}; }

}  // namespace engine
