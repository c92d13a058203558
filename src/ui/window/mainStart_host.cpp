// What the window hands its collaborators, and the way they select a node.
#include "mainStart.h"
#include "ui/host/list_host.h"
#include "ui_mainStart.h"

namespace orbilog {

void TForm1::selectAndOpen(NodeRef node) {
  QModelIndex index = model_.indexOf(node);
  if (index.parent().isValid())
    ui_->TreeView1->expand(index.parent());
  selectNode(node);
}

ListHost TForm1::host() {
  ListHost host;
  host.Window = this;
  host.Ask = prompts_;
  host.Guard = [this](const std::function<void()>& work) { Guard(work); };
  host.Tree = &tree_;
  host.Model = &model_;
  host.View = ui_->TreeView1;
  host.Marks = marks_.get();
  host.Device = [this] { return deviceModel(); };
  host.ListPath = [this] { return SourcePath; };
  host.Selected = [this] { return selected(); };
  host.Select = [this](NodeRef node) { selectAndOpen(node); };
  host.Push = [this](QUndoCommand* step, const StepName& name) { push(step, name); };
  host.Steps = [this] { return stepView(); };
  host.Shipped = [this] { return FindShippedTables(shipped_); };
  host.Downloads = downloads_;
  host.Panels = [this] {
    // The panels' parent, which scrolls where the screen cannot hold the form.
    const QRect panels = ui_->GroupBox1->geometry().united(ui_->GroupBox2->geometry());
    return QRect(ui_->GroupBox1->parentWidget()->mapToGlobal(panels.topLeft()), panels.size());
  };
  return host;
}

}  // namespace orbilog
