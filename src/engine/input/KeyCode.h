#pragma once
// The keys the game reads. Letters and digits are contiguous so a source can map a range at once.
// Escape doubles as the Android back key (a device's back button arrives as Escape).

#include <cstdint>

namespace Engine {

enum class KeyCode : uint8_t {
    None,
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

}  // namespace Engine
