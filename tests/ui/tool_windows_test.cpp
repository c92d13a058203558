// The list's tool windows (find, check list, chart, orbit): Escape and
// their Close button close them, and they open inside the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

class ToolWindowsTest : public WindowTest {
 protected:
  // The tool window that the command shows, found by its title.
  QWidget* show(const char* command, const QString& title) {
    window->findChild<QAction*>(command)->trigger();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowTitle() == title && w->isVisible())
        return w;
    }
    return nullptr;
  }
};

TEST_F(ToolWindowsTest, EscapeAndCloseCloseEachAndEachOpensInsideTheScreen) {
  openList();
  click(at(0));
  const struct {
    const char* command;
    const char* title;
  } tools[] = {{"actionFind", "Find"},
               {"actionCheckList", "Check List"},
               {"actionShowChart", "Transponder Chart"},
               {"actionShowOrbit", "Orbit"}};
  for (const auto& t : tools) {
    QWidget* tool = show(t.command, t.title);
    ASSERT_NE(tool, nullptr) << t.title;
    const QRect area = tool->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(tool->geometry()))
        << t.title << " at " << tool->x() << "," << tool->y() << " " << tool->width() << "x"
        << tool->height() << " on " << area.width() << "x" << area.height();
    auto* close = tool->findChild<QPushButton*>("close");
    ASSERT_NE(close, nullptr) << t.title;
    EXPECT_EQ(close->text(), "Close");
    QTest::keyClick(close, Qt::Key_Escape);  // comes up from the focused control
    EXPECT_FALSE(tool->isVisible()) << t.title << ": Escape";
    ASSERT_EQ(show(t.command, t.title), tool) << t.title << ": shown again, the same window";
    close->click();
    EXPECT_FALSE(tool->isVisible()) << t.title << ": Close";
  }
  prompts.expectNone();
}

}  // namespace
}  // namespace orbilog
