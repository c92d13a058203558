#include "ui/base/window_rules.h"

#include <gtest/gtest.h>

#include <QSet>

#include "pictures/byte_text.h"
#include "ui/prompts/prompts.h"

namespace orbilog {
namespace {

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "abc."},
      {"x)", "x)"},
      {"x.", "x."},
      {"", ""},
      {"Error 5", "Error 5."},
      {"x/", "x/."},
      {"'a'", "'a'"},
      {"x-", "x-"},
      {"x!", "x!"},
      {"File access denied", "File access denied."}};
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(ErrorBoxText(message).toStdString(), shown) << message;
  }
}

TEST(SaveTarget, KeepsObwInAnyCaseAndAppendsItOtherwise) {
  const std::pair<const char*, const char*> cases[] = {
      {"/d/x.obw", "/d/x.obw"},     {"/d/x", "/d/x.obw"},     {"/d/x.obd", "/d/x.obd.obw"},
      {"/d/x.OBW", "/d/x.OBW"},     {"/d/x.Obw", "/d/x.Obw"}, {"/d/x.obw.txt", "/d/x.obw.txt.obw"},
      {"/d.obw/x", "/d.obw/x.obw"}, {"/d/.obw", "/d/.obw"},   {"x.obwx", "x.obwx.obw"}};
  for (const auto& [chosen, target] : cases) {
    EXPECT_EQ(SaveTarget(chosen).toStdString(), target) << chosen;
  }
}

TEST(ImagePath, IsTheListsFolderAndTheModel) {
  EXPECT_EQ(ImagePath("/home/u/lists/a.obw", DeviceModel::RX5173K), "/home/u/lists/RX5173K.BIN");
  EXPECT_EQ(ImagePath("a.obw", DeviceModel::RX2135S), "RX2135S.BIN");
  EXPECT_EQ(ImagePath("", DeviceModel::RX4357S), "RX4357S.BIN");
}

TEST(WindowCaption, NamesTheModelOnceAListIsOpen) {
  EXPECT_EQ(WindowCaption(nullptr), "Orbilog");
  DeviceModel m = DeviceModel::RX4357S;
  EXPECT_EQ(WindowCaption(&m), "Orbilog  [ RX4357S ]");
}

TEST(QtFileFilter, TurnsPairsIntoQtsForm) {
  EXPECT_EQ(QtFileFilter("Support File(*.obd;*.obw)|*.obd;*.obw"),
            "Support File(*.obd;*.obw) (*.obd *.obw)");
  EXPECT_EQ(QtFileFilter("Save File(*.obw)|*.obw"), "Save File(*.obw) (*.obw)");
}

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

}  // namespace
}  // namespace orbilog
