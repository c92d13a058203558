#include "byte_text.h"

#include <QFile>

#include "data/byte_mapping.h"

namespace orbilog {
namespace {

QChar ByteToChar(unsigned char byte) {
  return QChar(CharacterOfByte(byte));
}

std::optional<unsigned char> CharToByte(QChar c) {
  return ByteOfCharacter(c.unicode());
}

}  // namespace

QString BytesToText(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char b : bytes)
    *out++ = ByteToChar(static_cast<unsigned char>(b));
  return text;
}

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
