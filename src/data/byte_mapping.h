// The one 8-bit mapping between name bytes and characters: Windows-1252,
// its five unassigned bytes mapped to the code points of the same value, so
// that every byte has exactly one character and back.
#pragma once

#include <cstdint>
#include <optional>

namespace orbilog {

char16_t CharacterOfByte(unsigned char byte);

// The byte of a character, or nothing when the mapping has no byte for it.
std::optional<unsigned char> ByteOfCharacter(char32_t character);

}  // namespace orbilog
