// Renders the editor window, with the example list open and a transponder
// selected, to a PNG: the picture in the README.
#include <QApplication>
#include <QFileInfo>
#include <QTreeView>
#include <iostream>

#include "mainStart.h"
#include "ui_mainStart.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orbilog-render LIST OUT.png\n";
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
  window.show();
  QApplication::processEvents();
  if (!window.grab().save(argv[2])) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
