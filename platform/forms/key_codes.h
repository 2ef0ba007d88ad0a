#pragma once
// The key codes that KeyDown and KeyPress handlers are given (keyCodeOf,
// keyAsciiOf), for the keys the forms test for by name. For Enter, Escape,
// Backspace and Space the key code and the character code are the same.

namespace forms::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;

} // namespace forms::keys
