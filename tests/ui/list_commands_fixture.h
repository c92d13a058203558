// A window test that reaches the list's commands as a user does: by their
// actions, with the window shown and active where keys must reach it.
#pragma once

#include <QAction>
#include <QTest>
#include <string>

#include "list/channel_list.h"
#include "ui/window_fixture.h"

namespace orbilog::testing {

class ListCommandsTest : public WindowTest {
 protected:
  std::string list() { return FormatChannelList(window->tree(), window->deviceModel()); }
  QString current() { return ui.TreeView1->currentIndex().data().toString(); }
  void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
  void showActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
};

}  // namespace orbilog::testing
