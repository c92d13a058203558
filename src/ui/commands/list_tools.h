// The main window's tool windows: the find box, the check list, the chart
// and the orbit view. Each is made the first time it is asked for, stays
// beside the main window without blocking it, and is shown again on
// request.
#pragma once

#include <QString>

#include "ui/host/list_host.h"

namespace orbilog {

class ChartWindow;
class CheckListWindow;
class FindBox;
class OrbitWindow;

class ListTools {
 public:
  explicit ListTools(ListHost host) : host_(std::move(host)) {}
  // The windows go first: the find box's search and its keys on the main
  // window call back into this.
  ~ListTools();
  ListTools(const ListTools&) = delete;
  ListTools& operator=(const ListTools&) = delete;

  void showFind();
  void showCheckList();
  void showChart();
  void showOrbit();
  // Makes the windows anew, in the language of the moment; those open
  // open again.
  void renew();

 private:
  // Finds from the selection on, selects what it found, and says what to
  // tell the user: "" when it simply found the next node.
  QString find(const QString& text, bool forward);

  ListHost host_;
  FindBox* findBox_ = nullptr;  // children of the main window, deleted with this
  CheckListWindow* checkList_ = nullptr;
  ChartWindow* chart_ = nullptr;
  OrbitWindow* orbit_ = nullptr;
};

}  // namespace orbilog
