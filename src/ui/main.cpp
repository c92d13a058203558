// Start-up: the application, its title, the window, the event loop.
#include <QApplication>
#include <QFileInfo>

#include "mainStart.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orbilog");
  orbilog::TForm1 window;
  orbilog::Form1 = &window;
  window.show();
  const QStringList args = QApplication::arguments();
  // A list handed over by a file manager ("Open with", a double-click).
  if (args.size() == 2)
    window.openFromCommandLine(QFileInfo(args[1]).absoluteFilePath());
  int result = QApplication::exec();
  orbilog::Form1 = nullptr;
  return result;
}
