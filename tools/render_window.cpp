// Renders the editor window, with the example list open and a transponder
// selected, to a PNG: the picture in the README. SHOWN-PATH, when given, is
// the path the picture shows for the list, so that no folder of the machine
// it was made on ends up in the README.
//
// With --pictures, the chart and orbit windows are opened as well (the dish
// in Berlin) and rendered beside OUT.png as OUT-chart.png and
// OUT-orbit.png; with --dark, everything is in a dark palette, to check
// that the pictures read in one.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTreeView>
#include <iostream>

#include "ui/picture_windows/chart_window.h"
#include "ui/picture_windows/orbit_window.h"
#include "ui/window/languages.h"
#include "ui/window/mainStart.h"
#include "ui_mainStart.h"

namespace {

QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(45, 45, 48));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(30, 30, 32));
  p.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::Button, QColor(55, 55, 58));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::white);
  return p;
}

bool Save(QWidget& widget, const QString& path) {
  if (widget.grab().save(path))
    return true;
  std::cerr << "cannot write " << path.toStdString() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  bool dark = false;
  bool pictures = false;
  QString language = "en";
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == "--language" && i + 1 < argc)
      language = QString::fromLocal8Bit(argv[++i]);
    else if (arg == "--dark")
      dark = true;
    else if (arg == "--pictures")
      pictures = true;
    else
      args << arg;
  }
  if (args.size() != 2 && args.size() != 3) {
    std::cerr << "usage: orbilog-render [--dark] [--pictures] [--language CODE] LIST OUT.png "
                 "[SHOWN-PATH]\n";
    return 2;
  }
  // The dish typed below must not become the user's own.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orbilog");
  QApplication::setOrganizationName("Orbilog");
  if (dark) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(DarkPalette());
  }
  orbilog::UseLanguage(language);
  orbilog::TForm1 window;
  window.openFromCommandLine(QFileInfo(args[0]).absoluteFilePath());
  QTreeView* tree = window.ui().TreeView1;
  QModelIndex first = window.model().index(0, 0);
  tree->expand(first);
  tree->setCurrentIndex(window.model().index(2, 0, first));
  emit tree->clicked(tree->currentIndex());
  if (args.size() == 3)
    window.ui().Label1->setText(args[2]);
  window.show();
  QApplication::processEvents();
  if (!Save(window, args[1]))
    return 1;
  if (!pictures)
    return 0;
  window.findChild<QAction*>("actionShowChart")->trigger();
  window.findChild<QAction*>("actionShowOrbit")->trigger();
  auto* orbit = window.findChild<orbilog::OrbitWindow*>();
  orbit->latitude()->setText("52.52N");
  orbit->longitude()->setText("13.40E");
  emit orbit->longitude()->textEdited(orbit->longitude()->text());
  QApplication::processEvents();
  QString stem = args[1];
  stem.chop(4);
  return Save(*window.findChild<orbilog::ChartWindow*>(), stem + "-chart.png") &&
                 Save(*orbit, stem + "-orbit.png")
             ? 0
             : 1;
}
