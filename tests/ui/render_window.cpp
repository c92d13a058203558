// Renders the editor window, with the example list open and a transponder
// selected, to a PNG: the picture in the README. SHOWN-PATH, when given, is
// the path the picture shows for the list, so that no folder of the machine
// it was made on ends up in the README.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTreeView>
#include <iostream>

#include "mainStart.h"
#include "ui_mainStart.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: orbilog-render LIST OUT.png [SHOWN-PATH]\n";
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orbilog");
  orbilog::TForm1 window;
  window.openFromCommandLine(QFileInfo(argv[1]).absoluteFilePath());
  QTreeView* tree = window.ui().TreeView1;
  QModelIndex first = window.model().index(0, 0);
  tree->expand(first);
  tree->setCurrentIndex(window.model().index(2, 0, first));
  emit tree->clicked(tree->currentIndex());
  if (argc == 4)
    window.ui().Label1->setText(QString::fromLocal8Bit(argv[3]));
  window.show();
  QApplication::processEvents();
  if (!window.grab().save(argv[2])) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
