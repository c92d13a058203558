// The picture windows: the chart of the selected satellite and the orbit
// view of the whole list, each made once and shown again on request.
#include <QItemSelectionModel>

#include "mainStart.h"
#include "ui/picture_windows/chart_window.h"
#include "ui/picture_windows/orbit_window.h"
#include "ui_mainStart.h"

namespace orbilog {

void TForm1::selectAndOpen(NodeRef node) {
  QModelIndex index = model_.indexOf(node);
  if (index.parent().isValid())
    ui_->TreeView1->expand(index.parent());
  selectNode(node);
}

PictureHost TForm1::pictureHost() {
  return PictureHost{prompts_, [this](const std::function<void()>& work) { Guard(work); },
                     [this](NodeRef node) { selectAndOpen(node); }};
}

void TForm1::showChart() {
  if (chart_ == nullptr) {
    chart_ = new ChartWindow(
        this, model_, *marks_, [this] { return selected(); }, pictureHost());
    connect(ui_->TreeView1->selectionModel(), &QItemSelectionModel::selectionChanged, chart_,
            &ChartWindow::refresh);
  }
  chart_->show();
  chart_->raise();
  chart_->activateWindow();
}

void TForm1::showOrbit() {
  if (orbit_ == nullptr)
    orbit_ = new OrbitWindow(this, model_, tree_, pictureHost());
  orbit_->show();
  orbit_->raise();
  orbit_->activateWindow();
}

}  // namespace orbilog
