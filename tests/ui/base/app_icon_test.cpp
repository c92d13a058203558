/*
 * Holds the built-in icon to a real drawing at six square sizes, and checks that the application
 * icon has something to show.
 */
#include "ui/base/app_icon.h"

#include <gtest/gtest.h>

#include <QImage>

namespace orbilog {
namespace {

TEST(AppIcon, IsBuiltInAtEverySizeItWasDrawnFor) {
  const QIcon icon = BuiltInIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : {16, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // availableSizes and the pixmap are both checked, as an icon can scale a larger drawing down
    // to a size it lacks.
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size)) << size;
    // Drawn, not blank: its middle is opaque and its corners see through.
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
  }
}

TEST(AppIcon, WithoutAnInstalledThemeIconTheBuiltInOneServes) {
  EXPECT_FALSE(ApplicationIcon().isNull());
  EXPECT_FALSE(ApplicationIcon().availableSizes().isEmpty());
}

}  // namespace
}  // namespace orbilog
