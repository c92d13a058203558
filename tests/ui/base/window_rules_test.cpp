/*
 * Checks the plain functions behind the window's texts and paths by feeding them fixed inputs and
 * comparing the exact results, with no window opened.
 */
#include "ui/base/window_rules.h"

#include <gtest/gtest.h>

#include "ui/prompts/prompts.h"

namespace orbilog {
namespace {

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt) {
  // The last character's code decides: '/' is 47, just after the full stop's 46, and gets one; '-'
  // is 45 and does not. Empty text stays empty.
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
  // The end of the whole path counts, so .obw in a folder's name or before .txt does not stop the
  // ending from being added.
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
  // A path without a folder, the empty one included, gives the bare file name with no slash.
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

}  // namespace
}  // namespace orbilog
