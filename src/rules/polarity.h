// A transponder's polarity: 0 is V and any other value H, as the list
// writes it. Every letter shown, written or exported, and every reading of
// the receiver image's polarity byte, asks here, so that a transponder
// whose polarity is 2 is H in the window, the pictures, the exports and
// the comparison alike. Inline alone, with no source file.
#pragma once

#include <cstdint>

namespace orbilog {

inline bool IsHorizontal(std::int32_t polarity) {
  return polarity != 0;
}

// "H" or "V".
inline const char* PolarityLetter(std::int32_t polarity) {
  return IsHorizontal(polarity) ? "H" : "V";
}

// The image's polarity byte as the record's Polarity: 1 for H, 0 for V, so
// that a tree read from an image is the tree of the list saved from it.
inline std::int32_t PolarityOfImageByte(std::int32_t byte) {
  return IsHorizontal(byte) ? 1 : 0;
}

}  // namespace orbilog
