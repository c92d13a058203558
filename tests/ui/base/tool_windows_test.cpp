// The list's tool windows (find, check list, chart, orbit): Escape and
// their Close button close them, and they open inside the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ui/base/tool_window.h"
#include "ui/window_fixture.h"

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

// Beside the main window where the screen has room: right, left, below;
// over it only where none has, and then off the panels where asked.
TEST(PlaceToolWindow, BesideTheMainWindowWhereTheScreenHasRoom) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize tool(500, 400);
  const struct {
    const char* name;
    QRect main;
    QRect area;
    QRect keepClear;
    QPoint at;
  } cases[] = {
      {"right", {100, 100, 624, 580}, screen, {}, {724, 100}},
      {"right, level with the screen's bottom", {100, 800, 624, 200}, screen, {}, {724, 624}},
      {"left", {700, 100, 560, 580}, screen, {}, {200, 100}},
      {"below", {200, 0, 900, 580}, screen, {}, {200, 580}},
      {"no room: at the screen's right edge", {140, 60, 1000, 900}, screen, {}, {780, 60}},
      {"no room: left of the panels",
       {140, 60, 1000, 900},
       screen,
       {700, 100, 220, 460},
       {200, 160}},
      {"no room: right of panels near the left",
       {0, 0, 1280, 1024},
       screen,
       {300, 100, 220, 460},
       {520, 160}},
      {"no room: where it covers the least", {337, 255, 624, 560}, screen, {}, {0, 255}},
      {"a taskbar above", {100, 0, 624, 580}, {0, 40, 1280, 984}, {}, {724, 40}},
      {"a second screen", {1380, 100, 624, 580}, {1280, 0, 1920, 1080}, {}, {2004, 100}},
  };
  for (const auto& c : cases) {
    const QPoint at = PlaceToolWindow(c.main, tool, c.area, c.keepClear);
    EXPECT_EQ(at, c.at) << c.name << ": " << at.x() << "," << at.y();
    EXPECT_TRUE(c.area.contains(QRect(at, tool))) << c.name;
    if (c.keepClear.isValid()) {
      EXPECT_FALSE(c.keepClear.intersects(QRect(at, tool))) << c.name;
    }
  }
}

}  // namespace
}  // namespace orbilog
