/*
 * Makes the tool windows on first request, keeps them in member pointers and brings the same ones
 * back later. A null pointer means not made yet, which renew relies on: it deletes the windows,
 * clears the pointers and lets the show methods build those that were open again. The find box
 * calls back into find, which moves the main view's selection; the chart follows that selection.
 */
#include "list_tools.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

#include "pictures/byte_text.h"
#include "ui/base/tool_window.h"
#include "ui/dialogs/check_list_window.h"
#include "ui/dialogs/find_box.h"
#include "ui/model/node_search.h"
#include "ui/picture_windows/chart_window.h"
#include "ui/picture_windows/orbit_window.h"

namespace orbilog {
namespace {

void Bring(QWidget* window, const QRect& keepClear = {}) {
  // Only a hidden window is placed, so one already open stays where the user put it.
  if (!window->isVisible())
    OpenBeside(window, window->parentWidget(), keepClear);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

ListTools::~ListTools() {
  delete findBox_;
  delete checkList_;
  delete chart_;
  delete orbit_;
}

QString ListTools::find(const QString& text, bool forward) {
  NodeRef node = host_.Selected();
  TreePlace from;
  // For a satellite Tp is -1; with nothing selected the search gets a default place.
  if (node)
    from = {static_cast<std::ptrdiff_t>(node.Sat->row()), node.Tp};
  SearchResult result = FindNode(*host_.Tree, from, SystemBytes(text), forward);
  if (!result.Found)
    return QCoreApplication::translate("ListTools", "Not found");
  SatNode& sat = host_.Tree->satellite(static_cast<std::size_t>(result.Place.Sat));
  QModelIndex index = host_.Model->indexOf(NodeRef{&sat, static_cast<int>(result.Place.Tp)});
  QTreeView* view = host_.View;
  // A transponder's index has its satellite as parent, which must be open for the row to show; a
  // satellite's index has none.
  if (index.parent().isValid())
    view->expand(index.parent());
  view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  view->scrollTo(index);
  if (!result.Wrapped)
    return "";
  return forward ? QCoreApplication::translate("ListTools", "Passed the end; went on from the top")
                 : QCoreApplication::translate("ListTools", "Passed the top; went on from the end");
}

void ListTools::renew() {
  // Takes the pointer by reference so that the member itself becomes null. Visibility is read
  // before the delete, and a hidden window goes too, to be made anew when next asked for.
  const auto take = [](auto*& window) {
    const bool open = window != nullptr && window->isVisible();
    delete window;
    window = nullptr;
    return open;
  };
  if (take(findBox_))
    showFind();
  if (take(checkList_))
    showCheckList();
  if (take(chart_))
    showChart();
  if (take(orbit_))
    showOrbit();
}

void ListTools::showFind() {
  if (findBox_ == nullptr) {
    findBox_ = new FindBox(host_.Window, [this](const QString& text, bool forward) {
      QString said;
      host_.Guard([&] { said = find(text, forward); });
      return said;
    });
  }
  // What it finds shows in the panels: it stays off them.
  Bring(findBox_, host_.Panels());
  findBox_->field()->setFocus();
  findBox_->field()->selectAll();
}

void ListTools::showCheckList() {
  if (checkList_ == nullptr)
    checkList_ = new CheckListWindow(host_.Window, *host_.Marks, host_.Select);
  // Refreshed at each request, since the list may have changed while the window was hidden.
  checkList_->refresh();
  Bring(checkList_);
}

void ListTools::showChart() {
  if (chart_ == nullptr) {
    chart_ =
        new ChartWindow(host_.Window, *host_.Model, *host_.Marks, host_.Selected, host_.pictures());
    // With the chart as receiver, Qt drops the connection when the chart is deleted, so renew
    // leaves no stale one.
    QObject::connect(host_.View->selectionModel(), &QItemSelectionModel::selectionChanged, chart_,
                     &ChartWindow::refresh);
  }
  Bring(chart_);
}

void ListTools::showOrbit() {
  if (orbit_ == nullptr)
    orbit_ = new OrbitWindow(host_.Window, *host_.Model, *host_.Tree, host_.pictures());
  Bring(orbit_);
}

}  // namespace orbilog
