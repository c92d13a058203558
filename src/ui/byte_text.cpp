/*
 * Turns byte strings into text and back, one character for each byte, so that a string shown and
 * written again keeps its bytes. Bytes and characters pair off one to one, through a table for
 * 0x80 to 0x9F and by equal value elsewhere. System text and file names go through Qt's local
 * encodings instead.
 */
#include "byte_text.h"

#include <QFile>
#include <array>

namespace orbilog {
namespace {

// The characters of the bytes 0x80 to 0x9F; every other byte is the code
// point of its own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar ByteToChar(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0)
    return QChar(kHighControls[byte - 0x80]);
  return QChar(static_cast<char16_t>(byte));
}

// Undoes ByteToChar: U+20AC is entry 0 of the table and gives 0x80, while U+0080 is neither in the
// table nor in the equal ranges and gives nothing.
std::optional<unsigned char> CharToByte(QChar c) {
  const char16_t code = c.unicode();
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
    return static_cast<unsigned char>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code)
      return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

QString BytesToText(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char b : bytes)
    *out++ = ByteToChar(static_cast<unsigned char>(b));
  return text;
}

// One character without a byte fails the whole text, so nothing is dropped silently; empty text
// gives an empty string.
std::optional<std::string> TextToBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    auto byte = CharToByte(c);
    if (!byte)
      return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

bool IsByteCharacter(QChar c) {
  return CharToByte(c).has_value();
}

QString SystemText(const std::string& text) {
  return QString::fromLocal8Bit(text);
}

std::string SystemBytes(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

}  // namespace orbilog
