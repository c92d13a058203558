// What a screen reader finds in the tool windows: the window by its title,
// and no control it can reach without a name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/dialogs/check_list_window.h"
#include "ui/dialogs/compare_window.h"
#include "ui/dialogs/find_box.h"
#include "ui/prompts/satellite_chooser.h"
#include "ui/prompts/sheet_options.h"
#include "ui/prompts/update_chooser.h"
#include "ui/prompts/web_sources_editor.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

class ToolWindowNamesTest : public WindowTest {
 protected:
  // For the windows that belong to the main window: runs the action and looks for a child of the
  // type, null if the action opened none.
  template <typename T>
  T* opened(const char* action) {
    window->findChild<QAction*>(action)->trigger();
    return window->findChild<T*>();
  }
};

// Each control a Tab reaches, by class and name, that a reader would call
// by its kind alone.
std::string Unnamed(QWidget* window) {
  QStringList unnamed;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    // TabFocus is one bit of the policy: StrongFocus contains it and passes, ClickFocus and
    // NoFocus do not and are left out.
    if (!(control->focusPolicy() & Qt::TabFocus))
      continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    // A control with no accessible interface at all counts as unnamed too.
    if (face == nullptr || face->text(QAccessible::Name).isEmpty())
      unnamed << QString(control->metaObject()->className()) + " " + control->objectName();
  }
  return unnamed.join(", ").toStdString();
}

TEST_F(ToolWindowNamesTest, EveryToolWindowIsNamedByItsTitleAndNamesItsControls) {
  openList();
  // The chooser and the other three dialogs are built directly, without a parent and without being
  // run, as an action would wait in them for an answer.
  SatelliteTree found;
  found.appendSatellite(NewSatRecord()).Record.Name = "Astra";
  SatelliteChooser chooser({found, "", found, ""}, nullptr);
  SheetOptions sheet({"47.5", "8.5", "Home", false}, nullptr);
  UpdateChooser update(true, nullptr);
  WebSourcesEditor sources("http://127.0.0.1/a", "", nullptr);
  // Queued before the loop, for Compare With to take when its turn comes; the file's name is also
  // part of the title expected below.
  prompts.files.push_back(QString::fromStdString(put("other.obw", testing::kListA)));
  // Functions, so that a tool window is opened only when the loop reaches it; the dialogs already
  // exist and only their address is returned.
  const std::pair<const char*, std::function<QWidget*()>> kWindows[] = {
      {"Find", [&] { return opened<FindBox>("actionFind"); }},
      {"Check List", [&] { return opened<CheckListWindow>("actionCheckList"); }},
      {"Compare With other.obw", [&] { return opened<CompareWindow>("actionCompare"); }},
      {"Import Satellites", [&] { return &chooser; }},
      {"Dish Sheet", [&] { return &sheet; }},
      {"Update Transponders", [&] { return &update; }},
      {"Download Addresses", [&] { return &sources; }}};
  for (const auto& [title, open] : kWindows) {
    QWidget* shown = open();
    ASSERT_NE(shown, nullptr) << title;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown);
    ASSERT_NE(face, nullptr) << title;
    // The accessible name of the window has to be the title exactly; then an empty result from
    // Unnamed() means that no control was left without a name.
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), title);
    EXPECT_EQ(Unnamed(shown), "") << title;
  }
}

}  // namespace
}  // namespace orbilog
