// The one 8-bit mapping between name bytes and characters: Windows-1252,
// its five unassigned bytes mapped to the code points of the same value, so
// that every byte has exactly one character and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbilog {

char16_t CharacterOfByte(unsigned char byte);

// The byte of a character, or nothing when the mapping has no byte for it.
std::optional<unsigned char> ByteOfCharacter(char32_t character);

// Name bytes as UTF-8, for a terminal or a file that is text.
std::string BytesAsUtf8(std::string_view bytes);

// UTF-8 as name bytes: a character the mapping has no byte for, and each
// byte that is no part of a well-formed character, is "?"; lost is set
// when that happened.
std::string Utf8AsBytes(std::string_view utf8, bool* lost = nullptr);

// The warning of a name whose UTF-8 lost characters on the way in:
// 'name "UTF8" has characters the editor cannot hold; they became "?"'.
std::string LostCharactersWarning(std::string_view utf8);

}  // namespace orbilog
