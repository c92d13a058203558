// Runs the window's tests headless, inside one QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings the windows remember, and their recovery copies, go to
  // folders of the run's own.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  // Windows keeps settings in the registry, which every run would share.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orbilog");
  QApplication::setOrganizationName("Orbilog");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
