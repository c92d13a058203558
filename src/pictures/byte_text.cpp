#include "byte_text.h"

#include <QFile>

#include "data/byte_mapping.h"
#include "platform/host_system.h"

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

// The platform layer says whether it takes and gives UTF-8 (where it
// speaks another encoding to the system itself) or the system's own bytes.
QString SystemText(const std::string& text) {
  if (SystemTextIsUtf8())
    return QString::fromUtf8(text);
  return QFile::decodeName(QByteArray::fromStdString(text));
}

std::string SystemBytes(const QString& text) {
  if (SystemTextIsUtf8())
    return text.toUtf8().toStdString();
  return QFile::encodeName(text).toStdString();
}

}  // namespace orbilog
