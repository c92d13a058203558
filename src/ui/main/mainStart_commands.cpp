// The list commands beyond the buttons: undo and redo, moving, sorting,
// duplicates and the Delete key, reached through the tree's context menu,
// shortcuts and dragging. Each change is one step on the undo stack.
#include <QAction>
#include <algorithm>

#include "list_exchange.h"
#include "list_tools.h"
#include "mainStart.h"
#include "pictures/byte_text.h"
#include "rules/position.h"
#include "rules/transponder_identity.h"
#include "scan_commands.h"
#include "ui_mainStart.h"
#include "undo_actions.h"

namespace orbilog {
namespace {

// Gives the untranslated text and the node's own name apart, so that the step can be named again
// when the language changes.
StepName MoveName(NodeRef node) {
  return {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Move %1"), BytesToText(node.text())};
}

// Whether the node can move by delta among its siblings: the first cannot
// move up, nor the last down.
bool CanMove(NodeRef node, const SatelliteTree& tree, int delta) {
  // Also guards the lines below, which go through node.Sat.
  if (!node)
    return false;
  const int row = node.isSatellite() ? static_cast<int>(node.Sat->row()) : node.Tp;
  const int count =
      static_cast<int>(node.isSatellite() ? tree.satelliteCount() : node.Sat->Children.size());
  // With 3 siblings, row 2 and delta +1 give 3, which is not below 3, and row 0 with -1 gives -1:
  // both are refused.
  return row + delta >= 0 && row + delta < count;
}

// The order in which nothing moves: size 3 gives 0, 1, 2. The sorts start from it, and can tell by
// it whether they changed anything.
std::vector<std::size_t> Identity(std::size_t size) {
  std::vector<std::size_t> order(size);
  for (std::size_t i = 0; i < size; ++i)
    order[i] = i;
  return order;
}

}  // namespace

// Makes an action that is the window's child and runs its handler inside Guard, so that what the
// handler throws is dealt with there and does not pass into Qt's event loop. The name becomes the
// object name by which the other methods find the action.
QAction* TForm1::addCommand(const char* name, const char* text, const QList<QKeySequence>& keys,
                            std::function<void()> handler) {
  auto* action = new QAction(tr(text), this);
  // Named again in the language the user chooses.
  action->setProperty("sourceText", text);
  action->setObjectName(name);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  connect(action, &QAction::triggered, this, [this, handler] { Guard(handler); });
  // A shortcut works only while its action belongs to a widget; this gives it to the window,
  // whether or not a menu shows it.
  addAction(action);
  return action;
}

// Builds the commands in the order of menuActions_, where a null entry parts two groups, then sets
// which are enabled. The tree view must have its model by now, since its selection model is
// connected below.
void TForm1::setupCommands() {
  menuActions_ = AddUndoActions(undo_, this);
  menuActions_.push_back(nullptr);
  // Made before the table, whose handlers hold the raw pointer: tools_ must stay the same object
  // for as long as the actions can be triggered.
  tools_ = std::make_unique<ListTools>(host());
  ListTools* tools = tools_.get();
  // my binds a method of the window and of one of the tools, so that both fit the handler column.
  const auto my = [this](void (TForm1::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  const auto of = [tools](void (ListTools::*handler)()) {
    return [tools, handler] { (tools->*handler)(); };
  };
  const struct {
    const char* name;
    const char* text;
    QList<QKeySequence> keys;
    std::function<void()> handler;
  } commands[] = {
      {"actionCut",
       QT_TR_NOOP("Cut"),
       {QKeySequence(Qt::CTRL | Qt::Key_X)},
       my(&TForm1::cutSelected)},
      {"actionCopy",
       QT_TR_NOOP("Copy"),
       {QKeySequence(Qt::CTRL | Qt::Key_C)},
       my(&TForm1::copySelected)},
      {"actionPaste",
       QT_TR_NOOP("Paste"),
       {QKeySequence(Qt::CTRL | Qt::Key_V)},
       my(&TForm1::pasteClipboard)},
      {"actionDelete",
       QT_TR_NOOP("Delete"),
       {QKeySequence(Qt::Key_Delete)},
       my(&TForm1::deleteSelected)},
      {"actionAddSatellite",
       QT_TR_NOOP("Add Satellite"),
       {QKeySequence(Qt::Key_Insert)},
       my(&TForm1::addSatelliteAndSelect)},
      {"actionAddTransponder",
       QT_TR_NOOP("Add Transponder"),
       {QKeySequence(Qt::ALT | Qt::Key_Insert)},
       my(&TForm1::addTransponderAndSelect)},
      {nullptr, nullptr, {}, nullptr},
      {"actionMoveUp",
       QT_TR_NOOP("Move Up"),
       {QKeySequence(Qt::ALT | Qt::Key_Up)},
       my(&TForm1::moveUp)},
      {"actionMoveDown",
       QT_TR_NOOP("Move Down"),
       {QKeySequence(Qt::ALT | Qt::Key_Down)},
       my(&TForm1::moveDown)},
      {"actionSortTransponders",
       QT_TR_NOOP("Sort Transponders"),
       {},
       my(&TForm1::sortTransponders)},
      {"actionSortSatellites",
       QT_TR_NOOP("Sort Satellites by Position"),
       {},
       my(&TForm1::sortSatellites)},
      {"actionRemoveDuplicates",
       QT_TR_NOOP("Remove Duplicate Transponders"),
       {},
       my(&TForm1::removeDuplicatesHere)},
      {"actionRemoveAllDuplicates",
       QT_TR_NOOP("Remove Duplicate Transponders from All Satellites"),
       {},
       my(&TForm1::removeDuplicatesEverywhere)},
      {nullptr, nullptr, {}, nullptr},
      {"actionFind",
       QT_TR_NOOP("Find..."),
       {QKeySequence(Qt::CTRL | Qt::Key_F)},
       of(&ListTools::showFind)},
      {nullptr, nullptr, {}, nullptr},
      {"actionCheckList", QT_TR_NOOP("Check List..."), {}, of(&ListTools::showCheckList)},
      {"actionShowChart",
       QT_TR_NOOP("Show Chart"),
       {QKeySequence(Qt::Key_F6)},
       of(&ListTools::showChart)},
      {"actionShowOrbit",
       QT_TR_NOOP("Show Orbit"),
       {QKeySequence(Qt::Key_F7)},
       of(&ListTools::showOrbit)},
      {"actionImport",
       QT_TR_NOOP("Import Satellites..."),
       {},
       [this] { ImportSatellites(host()); }},
      {"actionUpdate",
       QT_TR_NOOP("Update Transponders..."),
       {},
       [this] { UpdateTransponders(host()); }},
      {"actionCompare",
       QT_TR_NOOP("Compare With..."),
       {},
       [this] { CompareWith(host(), SourcePath); }},
      {"actionExport", QT_TR_NOOP("Export..."), {}, [this] { ExportList(host(), SourcePath); }},
      {nullptr, nullptr, {}, nullptr},
      {"actionNewList",
       QT_TR_NOOP("New List..."),
       {QKeySequence(Qt::CTRL | Qt::Key_N)},
       my(&TForm1::newList)},
      {"actionOpen",
       QT_TR_NOOP("Open"),
       {QKeySequence(Qt::CTRL | Qt::Key_O)},
       my(&TForm1::Button2Click)},
      {"actionSave",
       QT_TR_NOOP("Save"),
       {QKeySequence(Qt::CTRL | Qt::Key_S)},
       my(&TForm1::saveByKey)},
      {"actionSaveAs",
       QT_TR_NOOP("Save As..."),
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
       my(&TForm1::saveAsByKey)},
      {"actionQuit",
       QT_TR_NOOP("Close"),
       {QKeySequence(Qt::CTRL | Qt::Key_Q)},
       my(&TForm1::closeByKey)},
      {nullptr, nullptr, {}, nullptr},
      {"actionShortcuts",
       QT_TR_NOOP("Keyboard Shortcuts"),
       {QKeySequence(Qt::Key_F1)},
       my(&TForm1::showShortcuts)},
      {"actionAbout", QT_TR_NOOP("About Orbilog"), {}, my(&TForm1::showAbout)},
  };
  // A row with a null name makes no action, just the null entry between groups.
  for (const auto& c : commands) {
    menuActions_.push_back(c.name ? addCommand(c.name, c.text, c.keys, c.handler) : nullptr);
  }
  // Has to follow the loop: it finds the actions by name and uses them unchecked.
  enableListCommands(false);
  // The Delete key belongs to the tree alone: in a box it deletes text.
  findChild<QAction*>("actionDelete")->setShortcutContext(Qt::WidgetShortcut);
  ui_->TreeView1->addAction(findChild<QAction*>("actionDelete"));
  // Taken off the window's list of actions but still its child, so findChild goes on finding it.
  removeAction(findChild<QAction*>("actionDelete"));

  // Move Up and Move Down are on only where the node can go.
  QAction* up = findChild<QAction*>("actionMoveUp");
  QAction* down = findChild<QAction*>("actionMoveDown");
  // Asks CanMove anew each time; with nothing selected both commands go off.
  const auto follow = [this, up, down] {
    up->setEnabled(CanMove(selected(), tree_, -1));
    down->setEnabled(CanMove(selected(), tree_, +1));
  };
  // A mouse press makes a row current before it selects it.
  connect(ui_->TreeView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
  // A step can take the selected node to the first or last row while the selection itself stays
  // the same.
  connect(&undo_, &QUndoStack::indexChanged, this, follow);
  // A reset clears the selection without the selectionChanged signal, so it needs a connection of
  // its own.
  connect(&model_, &QAbstractItemModel::modelReset, this, follow);
  // Sets the state at the start, before any signal has come.
  follow();

  // Not put into menuActions_, as it is the command that opens the menu.
  addCommand("actionContextMenu", QT_TR_NOOP("Menu"), {QKeySequence(Qt::SHIFT | Qt::Key_F10)},
             my(&TForm1::contextMenuAtSelection));
}

// The commands that change or write the list: off until there is one, as
// the buttons are, so that nothing is made that could never be saved.
void TForm1::enableListCommands(bool enabled) {
  // Each name must be that of an action made in setupCommands, since the result of findChild is
  // not checked. Move Up and Move Down are absent because they follow the selection instead.
  static constexpr const char* kListCommands[] = {"actionSave",
                                                  "actionSaveAs",
                                                  "actionCut",
                                                  "actionPaste",
                                                  "actionDelete",
                                                  "actionAddSatellite",
                                                  "actionAddTransponder",
                                                  "actionSortTransponders",
                                                  "actionSortSatellites",
                                                  "actionRemoveDuplicates",
                                                  "actionRemoveAllDuplicates",
                                                  "actionImport",
                                                  "actionUpdate",
                                                  "actionCompare",
                                                  "actionExport"};
  for (const char* name : kListCommands)
    findChild<QAction*>(name)->setEnabled(enabled);
  model_.setTakesCopies(enabled);
}

// The commands' names in the language of the moment.
void TForm1::retranslateCommands() {
  // This finds every action below the window; those not made by addCommand may have no sourceText,
  // and then keep their text.
  for (QAction* action : findChildren<QAction*>()) {
    const QByteArray source = action->property("sourceText").toByteArray();
    if (!source.isEmpty())
      action->setText(tr(source.constData()));
  }
  stepNames_.retranslate(undo_);
  NameUndoActions(undo_, findChild<QAction*>("actionUndo"), findChild<QAction*>("actionRedo"));
}

// The key goes by the state of Button3, so it does nothing while that button is off.
void TForm1::saveByKey() {
  if (ui_->Button3->isEnabled())
    saveInPlace();
}

void TForm1::saveAsByKey() {
  if (ui_->Button3->isEnabled())
    saveAs();
}

void TForm1::closeByKey() {
  close();
}

// Runs the same handlers as the buttons, one for a satellite and one for a transponder, so that
// key and button act alike.
void TForm1::deleteSelected() {
  NodeRef node = selected();
  if (!node)
    return;
  if (node.isSatellite())
    Button8Click();
  else
    Button9Click();
}

void TForm1::moveUp() {
  moveSelected(-1);
}

void TForm1::moveDown() {
  moveSelected(+1);
}

void TForm1::moveSelected(int delta) {
  NodeRef node = selected();
  // Refuses a missing selection as well as a move past either end, so the rows below are in range.
  if (!CanMove(node, tree_, delta))
    return;
  if (node.isSatellite()) {
    const int row = static_cast<int>(node.Sat->row());
    push(new MoveStep(stepView(), row, row + delta), MoveName(node));
  } else {
    // The satellite is given twice, as source and as target, because the node stays under it.
    push(new MoveStep(stepView(), *node.Sat, node.Tp, *node.Sat, node.Tp + delta), MoveName(node));
  }
}

// A drop names the row its node goes before, counted before the move.
void TForm1::moveDropped(NodeRef node, SatNode* to, int row) {
  if (node.isSatellite()) {
    const int from = static_cast<int>(node.Sat->row());
    const int count = static_cast<int>(tree_.satelliteCount());
    // Taking the node out shifts the rows after it up by one. From row 1, a drop before row 3 ends
    // at 2; from row 3, a drop before row 1 ends at 1. A negative row means the end.
    int final = row < 0 ? count - 1 : (row > from ? row - 1 : row);
    // From row 1, a drop before row 1 or row 2 gives 1 again, and no step is made.
    if (final != from) {
      push(new MoveStep(stepView(), from, final), MoveName(node));
      // Looked up after the push, when the moved satellite stands at its final row.
      selectNode(NodeRef{&tree_.satellite(static_cast<std::size_t>(final)), -1});
    }
    return;
  }
  // Under another satellite the node is not yet counted, so the row needs no shift and count
  // itself means after the last. A transponder needs a target satellite: to must not be null here.
  const int count = static_cast<int>(to->Children.size());
  int final = row < 0 ? count : row;
  if (to == node.Sat) {
    // Within its own satellite the shift applies as above: transponder 2 dropped before row 5 ends
    // at 4.
    final = row < 0 ? count - 1 : (row > node.Tp ? row - 1 : row);
    if (final == node.Tp)
      return;
  }
  push(new MoveStep(stepView(), *node.Sat, node.Tp, *to, final), MoveName(node));
  // The view clears its selection after a drag; the moved node is the one
  // the user is looking at.
  ui_->TreeView1->expand(model_.indexOf(NodeRef{to, -1}));
  selectNode(NodeRef{to, final});
}

void TForm1::sortTransponders() {
  SatNode* sat = SatelliteByPosition(selected());
  if (sat == nullptr)
    return;
  // Sorts row numbers and leaves the nodes to the step. Frequencies 12000, 11000, 11500 give 1, 2,
  // 0: each entry is the old row of what comes to stand there.
  std::vector<std::size_t> order = Identity(sat->Children.size());
  const auto& tps = sat->Children;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const TTpRecord& x = tps[a].Record;
    const TTpRecord& y = tps[b].Record;
    // Polarity counts where frequencies are equal, and symbol rate where both are; records equal
    // in all three keep their order, as the sort is stable.
    return std::tie(x.Freq, x.Polarity, x.SymbolRate) < std::tie(y.Freq, y.Polarity, y.SymbolRate);
  });
  // Row numbers still ascending mean that nothing moved, so no empty step lands on the undo stack.
  if (std::is_sorted(order.begin(), order.end()))
    return;
  push(new ReorderStep(stepView(), sat, std::move(order)),
       {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Sort Transponders of %1"),
        BytesToText(sat->text())});
}

void TForm1::sortSatellites() {
  std::vector<std::size_t> order = Identity(tree_.satelliteCount());
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Ascending by signed position; satellites at the same position keep their order.
    return SignedPosition(tree_.satellite(a).Record) < SignedPosition(tree_.satellite(b).Record);
  });
  if (std::is_sorted(order.begin(), order.end()))
    return;
  // Null stands where sortTransponders gives its satellite: here the rows are those of the
  // satellites themselves.
  push(new ReorderStep(stepView(), nullptr, std::move(order)),
       {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Sort Satellites by Position")});
}

// Without a satellite to work on it ends silently, with no message of a count.
void TForm1::removeDuplicatesHere() {
  SatNode* sat = SatelliteByPosition(selected());
  if (sat != nullptr)
    removeDuplicates({sat});
}

void TForm1::removeDuplicatesEverywhere() {
  std::vector<SatNode*> sats;
  for (std::size_t i = 0; i < tree_.satelliteCount(); ++i)
    sats.push_back(&tree_.satellite(i));
  // An empty list goes through too, and is told as 0 removed.
  removeDuplicates(sats);
}

// The first of each transponder stays; the later ones go, all
// in one step that changes the model once, however many satellites.
void TForm1::removeDuplicates(const std::vector<SatNode*>& sats) {
  std::vector<SatelliteModel::TransponderRows> batch;
  std::size_t removed = 0;
  SeenIdentities seen;
  for (SatNode* sat : sats) {
    // Emptied for each satellite, so the same transponder under two satellites is no duplicate.
    seen.clear();
    SatelliteModel::TransponderRows rows{sat, {}, {}};
    for (std::size_t i = 0; i < sat->Children.size(); ++i) {
      const TTpRecord& tp = sat->Children[i].Record;
      // insert reports false for an identity already seen: A, B, A, A gives rows 2 and 3. The rows
      // ascend and are counted as they stand before any removal.
      if (!seen.insert(IdentityOf(tp)).second)
        rows.Rows.push_back(static_cast<int>(i));
    }
    // Added up before rows is moved into the batch, after which its contents cannot be relied on.
    removed += rows.Rows.size();
    if (!rows.Rows.empty())
      batch.push_back(std::move(rows));
  }
  // With nothing to remove there is no step, but the message still comes.
  if (removed > 0)
    push(new RemoveTranspondersStep(stepView(), std::move(batch)),
         {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Remove Duplicate Transponders")});
  ask(removed == 1 ? tr("1 duplicate transponder was removed.")
                   //: %1 is a count other than 1, 0 included
                   : tr("%1 duplicate transponders were removed.").arg(removed),
      "INFO", Icon::Information);
}

}  // namespace orbilog
