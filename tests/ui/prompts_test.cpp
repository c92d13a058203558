/*
 * Checks that a message shown with no owner answers Ok without waiting for a click and leaves
 * behind a visible box that blocks no other window. The box has no parent, so it is looked up
 * among the application's top-level widgets.
 */
#include "ui/main/prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace orbilog {
namespace {

QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
      return box;
  }
  return nullptr;
}

TEST(QtPrompts, ABoxWithoutAnOwnerLeavesTheWindowUsable) {
  QWidget window;
  window.show();
  QtPrompts prompts(&window);
  EXPECT_EQ(prompts.message("Conversion Completed!", "PROMPT", Icon::Information, Buttons::Ok,
                            Owner::None),
            Answer::Ok)
      << "returns at once";
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowModality(), Qt::NonModal);
  EXPECT_EQ(box->parentWidget(), nullptr);
  EXPECT_EQ(box->text(), "Conversion Completed!");
  EXPECT_EQ(box->windowTitle(), "PROMPT");
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Closed here because OpenBox returns the first visible box, whichever test opened it.
  box->close();
}

}  // namespace
}  // namespace orbilog
