// The chart and the orbit without sight and without a mouse: a screen
// reader meets their bars and satellites as named children, the keys go
// from one to the next with each move told, and Enter, Space or the
// child's action selects in the tree as a click does.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include "ui/picture_windows/chart_window.h"
#include "ui/picture_windows/orbit_window.h"
#include "ui/window_fixture.h"

namespace orbilog::testing {
namespace {

// Out of list order on purpose: the picture reads low to high, west to
// east. 14500 is beyond what the LNB brings into the tuner, a check finding.
const std::string kSkyList =
    "RX2135S\r\n"
    "Astra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"
    "\t11778\t27500\tV\r\n"
    "\t11362\t22000\tH\r\n"
    "\t14500\t27500\tH\r\n"
    "Thor\t9750\t10600\t0.8W\t0\t0\t1\t0\t0\t0\r\n"
    "\t10872\t25000\tH\r\n"
    "Faraway\t9750\t10600\t160.0W\t0\t0\t1\t0\t0\t0\r\n"
    "\r\n";

class PictureAccessibilityTest : public WindowTest {
 protected:
  void SetUp() override { QSettings().remove("dish"); }
  ChartView* openChart() {
    openList(kSkyList);
    click(at(0));
    window->findChild<QAction*>("actionShowChart")->trigger();
    return window->findChild<ChartWindow*>()->view();
  }
  OrbitView* openOrbit(const QString& latitude, const QString& longitude) {
    openList(kSkyList);
    window->findChild<QAction*>("actionShowOrbit")->trigger();
    auto* orbit = window->findChild<OrbitWindow*>();
    QTest::keyClicks(orbit->latitude(), latitude);
    QTest::keyClicks(orbit->longitude(), longitude);
    QCoreApplication::processEvents();  // the orbit lays out when shown
    return orbit->view();
  }
  // Gives the picture the keyboard as Tab into it does.
  void focus(PictureView* view) {
    view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    view->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view->hasFocus());
  }
  QString shown(const QModelIndex& index) { return index.data(Qt::DisplayRole).toString(); }
  // The child a screen reader finds focused when told of a focus move
  // (the offscreen platform tells none), or -1.
  static int focused(QAccessibleInterface* picture) {
    QAccessibleInterface* child = picture->focusChild();
    if (child == nullptr)
      return -1;
    const int index = picture->indexOfChild(child);
    EXPECT_TRUE(child->state().focused) << index;
    for (int i = 0; i < picture->childCount(); ++i)
      EXPECT_EQ(picture->child(i)->state().focused, i == index) << i;
    return index;
  }
};

TEST_F(PictureAccessibilityTest, TheChartsBarsAreItsChildrenLowToHigh) {
  ChartView* view = openChart();
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::List);
  EXPECT_EQ(chart->text(QAccessible::Name), "Transponder Chart");
  EXPECT_TRUE(chart->text(QAccessible::Description).startsWith("Astra"));
  ASSERT_EQ(chart->childCount(), 3);
  const QString finding = at(0, 2).data(Qt::ToolTipRole).toString();
  ASSERT_FALSE(finding.isEmpty());
  struct Case {
    int Row;  // under Astra
    std::vector<QString> Said;
    std::vector<QString> Unsaid;
  };
  const Case cases[] = {
      {1, {"Ku band, low band", "horizontal", "29.7 MHz wide"}, {"outside", "vertical"}},
      {0, {"Ku band, high band", "vertical", "37.1 MHz wide"}, {"outside", "horizontal"}},
      {2, {"high band", "outside what the LNB brings into the tuner", "horizontal", finding}, {}},
  };
  for (int i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    QAccessibleInterface* bar = chart->child(i);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(chart->indexOfChild(bar), i);
    EXPECT_EQ(bar->parent(), chart);
    EXPECT_EQ(bar->role(), QAccessible::ListItem);
    EXPECT_EQ(bar->text(QAccessible::Name), shown(at(0, c.Row)));
    const QString description = bar->text(QAccessible::Description);
    for (const QString& part : c.Said)
      EXPECT_TRUE(description.contains(part)) << i << ": " << description.toStdString();
    for (const QString& part : c.Unsaid)
      EXPECT_FALSE(description.contains(part)) << i << ": " << description.toStdString();
    EXPECT_TRUE(bar->state().focusable);
    // Where the bar is painted, there a screen reader's pointer finds it.
    EXPECT_EQ(chart->childAt(bar->rect().center().x(), bar->rect().center().y()), bar);
  }
  EXPECT_EQ(chart->child(3), nullptr);

  // Another satellite, other children; the one past them no longer answers.
  QAccessibleInterface* third = chart->child(2);
  click(at(1));
  EXPECT_EQ(chart->childCount(), 1);
  EXPECT_EQ(chart->child(0)->text(QAccessible::Name), shown(at(1, 0)));
  EXPECT_FALSE(third->isValid());
  EXPECT_TRUE(third->text(QAccessible::Name).isEmpty());
}

TEST_F(PictureAccessibilityTest, TheKeysGoFromBarToBarAndTellEachMove) {
  ChartView* view = openChart();
  click(at(0, 0));  // 11778 V, the second from the low end
  focus(view);
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view);
  // Coming in, the keyboard starts on the bar the tree selects.
  EXPECT_EQ(view->currentItem(), 0u);
  EXPECT_EQ(focused(chart), 1);
  struct Step {
    Qt::Key Key;
    std::size_t Row;
    int Child;
  };
  const Step steps[] = {
      {Qt::Key_Right, 2, 2}, {Qt::Key_Right, 2, 2}, {Qt::Key_Left, 0, 1}, {Qt::Key_Up, 1, 0},
      {Qt::Key_Left, 1, 0},  {Qt::Key_End, 2, 2},   {Qt::Key_Home, 1, 0}, {Qt::Key_Down, 0, 1},
  };
  for (const Step& s : steps) {
    QTest::keyClick(view, s.Key);
    EXPECT_EQ(view->currentItem(), s.Row) << s.Key;
    EXPECT_EQ(focused(chart), s.Child) << s.Key;
  }
  // Moving is not choosing: the tree stays where it was until Enter.
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 0));
  EXPECT_TRUE(chart->child(1)->state().selected);
  EXPECT_FALSE(chart->child(0)->state().selected);
  // A click chooses, and the keys go on from there.
  QTest::mouseClick(view, Qt::LeftButton, {}, view->boxOf(2).center().toPoint());
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 2));
  EXPECT_EQ(view->currentItem(), 2u);
  QTest::keyClick(view, Qt::Key_Left);
  EXPECT_EQ(view->currentItem(), 0u);
}

TEST_F(PictureAccessibilityTest, EnterSpaceAndTheActionSelectInTheTree) {
  ChartView* view = openChart();
  focus(view);
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view);
  const struct {
    int Child;
    int Row;
    Qt::Key Key;  // none: the screen reader's press action
  } cases[] = {{2, 2, Qt::Key_Return},
               {0, 1, Qt::Key_Space},
               {1, 0, Qt::Key_unknown},
               {2, 2, Qt::Key_Enter}};
  for (const auto& c : cases) {
    if (c.Key == Qt::Key_unknown) {
      QAccessibleActionInterface* action = chart->child(c.Child)->actionInterface();
      ASSERT_NE(action, nullptr);
      EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
      action->doAction(QAccessibleActionInterface::pressAction());
    } else {
      QTest::keyClick(view, Qt::Key_Home);
      for (int i = 0; i < c.Child; ++i)
        QTest::keyClick(view, Qt::Key_Right);
      QTest::keyClick(view, c.Key);
    }
    EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, c.Row)) << c.Child;
    EXPECT_EQ(view->scene().Selected, static_cast<std::size_t>(c.Row));
    EXPECT_TRUE(chart->child(c.Child)->state().selected);
  }
  // The focus action puts the keyboard on a bar without choosing it.
  chart->child(0)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(view->currentItem(), 1u);
  EXPECT_EQ(focused(chart), 0);
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 2));
}

TEST_F(PictureAccessibilityTest, TheOrbitsSatellitesWestToEastWithTheirSky) {
  OrbitView* view = openOrbit("52.52N", "13.40E");
  QAccessibleInterface* orbit = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(orbit, nullptr);
  EXPECT_EQ(orbit->text(QAccessible::Name), "Orbit");
  ASSERT_EQ(orbit->childCount(), 3);
  const struct {
    const char* Name;
    const char* Position;
    const char* Sky;
    int Row;
  } cases[] = {{"Faraway", "160.0W", "below the horizon", 2},
               {"Thor", "0.8W", "above the horizon", 1},
               {"Astra", "19.2E", "above the horizon", 0}};
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* sat = orbit->child(i);
    EXPECT_EQ(sat->text(QAccessible::Name), cases[i].Name);
    const QString description = sat->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(cases[i].Position)) << description.toStdString();
    EXPECT_TRUE(description.contains("azimuth")) << description.toStdString();
    EXPECT_TRUE(description.contains("elevation")) << description.toStdString();
    EXPECT_TRUE(description.endsWith(cases[i].Sky)) << description.toStdString();
  }
  EXPECT_EQ(focused(orbit), -1);
  focus(view);
  EXPECT_EQ(focused(orbit), 0);
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(focused(orbit), 1);
  QTest::keyClick(view, Qt::Key_Space);
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(1));
  orbit->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0));
}

TEST_F(PictureAccessibilityTest, WithoutADishTheOrbitTellsThePositionAlone) {
  OrbitView* view = openOrbit("", "");
  QAccessibleInterface* orbit = QAccessible::queryAccessibleInterface(view);
  ASSERT_EQ(orbit->childCount(), 3);
  EXPECT_EQ(orbit->child(1)->text(QAccessible::Description), "0.8W");
}

TEST_F(PictureAccessibilityTest, TabReachesTheSatellitesPastTheFields) {
  OrbitView* view = openOrbit("", "");
  auto* orbit = window->findChild<OrbitWindow*>();
  orbit->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(orbit));
  orbit->longitude()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3 && !view->hasFocus(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(view->hasFocus()) << QApplication::focusWidget()->metaObject()->className();
  EXPECT_EQ(view->currentItem(), 2u);  // Faraway, the westernmost
}

}  // namespace
}  // namespace orbilog::testing
