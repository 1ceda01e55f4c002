// Keyboard keys, named by the character they type where they type one.
//
// Printable keys use their lower-case ASCII code ('a', '7', ' '), so a host maps most keys with a cast;
// the others have named values above the character range. This is not text input: typed text, with
// shift and the keyboard layout applied, arrives separately (see input_event.h).
#pragma once

#include <cstdint>

namespace kelvaro {

enum class Key : std::uint32_t {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 0x10000,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
};

// The key that types this character: letters of either case give the same key.
constexpr Key KeyForCharacter(char character) {
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
    return static_cast<Key>(static_cast<unsigned char>(character));
}

}  // namespace kelvaro
