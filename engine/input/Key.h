#pragma once

namespace engine {

// Keyboard keys the game reads. Escape is also the phone's back key.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space,
    Escape,
    Shift,
    Control,
    End,
    Count  // not a key
};

}  // namespace engine
