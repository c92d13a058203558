// The one 8-bit mapping of names, and the system's text of paths.
#include "pictures/byte_text.h"

#include <gtest/gtest.h>

#include <QSet>

namespace orbilog {
namespace {

TEST(ByteText, EveryByteMapsToOneCharacterAndBack) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  QString text = BytesToText(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0x81], QChar(0x81)) << "unassigned bytes keep their value";
  EXPECT_EQ(text[0xE9], QChar(0xE9));
  EXPECT_EQ(TextToBytes(text), all);
  EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256) << "no two bytes share a character";
}

TEST(ByteText, CharactersOutsideTheMappingHaveNoBytes) {
  for (char16_t c : {u'\u0100', u'\u4E2D', u'\u2603', u'\u00AD' /* in range */}) {
    QString s(QChar{c});
    EXPECT_EQ(TextToBytes(s).has_value(), c == u'\u00AD') << int(c);
    EXPECT_EQ(IsByteCharacter(QChar{c}), c == u'\u00AD');
  }
}

// A path goes to the platform layer and back as it was, through the
// encoding that layer says it speaks.
TEST(SystemText, APathComesBackAsItWas) {
  const QString path = QString::fromUtf8("/media/stick/Schl\xC3\xBCssel/\xE2\x82\xAC list.obw");
  EXPECT_EQ(SystemText(SystemBytes(path)), path);
  EXPECT_EQ(SystemBytes(QString("plain/RX2135S.BIN")), "plain/RX2135S.BIN");
}

}  // namespace
}  // namespace orbilog
