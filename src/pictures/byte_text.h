// Names are bytes; the window shows them through one lossless 8-bit mapping:
// Windows-1252, its five unassigned bytes mapped to the code points of the
// same value. Every byte has one character and back, so a name that is not
// edited is written back byte for byte.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace orbilog {

QString BytesToText(std::string_view bytes);

// The bytes of text, or nothing when a character has no byte in the mapping.
std::optional<std::string> TextToBytes(const QString& text);

bool IsByteCharacter(QChar c);

// Paths and system messages as the platform layer has them: the system's
// own bytes, or UTF-8 on Windows. A path never passes through the 8-bit
// mapping of names.
QString SystemText(const std::string& text);
std::string SystemBytes(const QString& text);

}  // namespace orbilog
