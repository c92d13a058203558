// A window that makes an edit it never saves, for the recovery test to kill:
// it opens LIST, adds a satellite, and once its recovery copy is in FOLDER
// says "ready" and waits to be killed. With NAME, its copy is named so,
// as another window's may have been.
//
//   orbilog_recovery_child LIST FOLDER [NAME]
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "ui/files/recovery_copy.h"
#include "ui/window/mainStart.h"
#include "ui_mainStart.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4)
    return 2;
  const QStringList args = QApplication::arguments();
  orbilog::TForm1 window;
  window.recovery().setFolder(args[2]);
  if (argc == 4)
    window.recovery().setNames([name = args[3]] { return name; });
  window.openFromCommandLine(args[1]);
  window.ui().Button6->click();
  // The copy comes from the window's own pause after the change.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QFile::exists(window.recovery().copyPath())) {
      poll.stop();
      std::puts("ready");
      std::fflush(stdout);
    }
  });
  poll.start(100);
  return QApplication::exec();
}
