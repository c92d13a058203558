// The window's commands beyond the buttons, one table: undo and redo,
// the clipboard, moving, sorting, duplicates, the tool windows, the files
// and help, reached through the tree's context menu and shortcuts. A
// command is a row here and, where it is a feature, a file of its own.
#include <QAction>

#include "command_set.h"
#include "mainStart.h"
#include "ui/commands/arrange.h"
#include "ui/commands/list_exchange.h"
#include "ui/commands/list_tools.h"
#include "ui/commands/print_sheet.h"
#include "ui/commands/scan_commands.h"
#include "ui/commands/web_sources_command.h"
#include "ui/editing/undo_actions.h"
#include "ui_mainStart.h"

namespace orbilog {

// Builds the whole command set once. Each table row carries a closure that is run later, so
// nothing here acts on the list yet. TreeView1 must already have its model: Qt gives a view its
// selection model in setModel(), and a later setModel() would bring a new one that the connection
// below does not watch.
void TForm1::setupCommands() {
  // Work goes through Guard because handlers report some failures by throwing, as saveTo does with
  // a PathError when the list cannot be written.
  commands_ = std::make_unique<CommandSet>(
      *this, *ui_->TreeView1, [this](const std::function<void()>& work) { Guard(work); });
  UndoActions undo = AddUndoActions(undo_, this);
  commands_->addMenuActions(undo.Actions, undo.Rename);
  // Made before the table, whose rows keep a plain pointer to it.
  tools_ = std::make_unique<ListTools>(host());
  // The closures made by "of" copy this pointer, so tools_ must not be replaced while the commands
  // can still run.
  ListTools* tools = tools_.get();
  // The inner lambda takes the handler by value: it outlives this function, and a reference to the
  // parameter would dangle.
  const auto my = [this](void (TForm1::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  const auto of = [tools](void (ListTools::*handler)()) {
    return [tools, handler] { (tools->*handler)(); };
  };
  // A feature, on what the window hands it.
  const auto on = [this](auto feature) { return [this, feature] { feature(host()); }; };
  // The step is fixed when the row is built, -1 for up and +1 for down, while host() is called
  // anew on each run.
  const auto move = [this](int delta) { return [this, delta] { MoveSelected(host(), delta); }; };
  // Gives a question, not an answer: selected() is read each time it is asked, so the result fits
  // the selection of that moment and goes stale until it is asked again.
  const auto canMove = [this](int delta) {
    return [this, delta] { return CanMove(selected(), tree_, delta); };
  };
  // A Command with nothing filled in stands for a separator, and the one object serves every gap
  // in the table.
  const Command separator;
  // Designated initializers must follow the order in which Command declares its fields, so a new
  // row keeps the order seen here. QT_TR_NOOP only marks a text for translation and leaves it as
  // it is; the lookup comes later. NeedsList is for rows that need an open list; Copy, New List
  // and Open do without it, and the two moves ask canMove instead.
  const Command commands[] = {
      separator,
      {.Name = "actionCut",
       .Text = QT_TR_NOOP("Cut"),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_X)},
       .Run = my(&TForm1::cutSelected),
       .NeedsList = true},
      {.Name = "actionCopy",
       .Text = QT_TR_NOOP("Copy"),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_C)},
       .Run = my(&TForm1::copySelected)},
      {.Name = "actionPaste",
       .Text = QT_TR_NOOP("Paste"),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_V)},
       .Run = my(&TForm1::pasteClipboard),
       .NeedsList = true},
      {.Name = "actionDelete",
       .Text = QT_TR_NOOP("Delete"),
       .Keys = {QKeySequence(Qt::Key_Delete)},
       .Run = my(&TForm1::deleteSelected),
       .NeedsList = true,
       .TreeOnly = true},
      {.Name = "actionAddSatellite",
       .Text = QT_TR_NOOP("Add Satellite"),
       .Keys = {QKeySequence(Qt::Key_Insert)},
       .Run = my(&TForm1::addSatelliteAndSelect),
       .NeedsList = true},
      {.Name = "actionAddTransponder",
       .Text = QT_TR_NOOP("Add Transponder"),
       .Keys = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
       .Run = my(&TForm1::addTransponderAndSelect),
       .NeedsList = true},
      separator,
      {.Name = "actionMoveUp",
       .Text = QT_TR_NOOP("Move Up"),
       .Keys = {QKeySequence(Qt::ALT | Qt::Key_Up)},
       .Run = move(-1),
       .Possible = canMove(-1)},
      {.Name = "actionMoveDown",
       .Text = QT_TR_NOOP("Move Down"),
       .Keys = {QKeySequence(Qt::ALT | Qt::Key_Down)},
       .Run = move(+1),
       .Possible = canMove(+1)},
      {.Name = "actionSortTransponders",
       .Text = QT_TR_NOOP("Sort Transponders"),
       .Run = on(SortTransponders),
       .NeedsList = true},
      {.Name = "actionSortSatellites",
       .Text = QT_TR_NOOP("Sort Satellites by Position"),
       .Run = on(SortSatellites),
       .NeedsList = true},
      {.Name = "actionRemoveDuplicates",
       .Text = QT_TR_NOOP("Remove Duplicate Transponders"),
       .Run = on(RemoveDuplicatesHere),
       .NeedsList = true},
      {.Name = "actionRemoveAllDuplicates",
       .Text = QT_TR_NOOP("Remove Duplicate Transponders from All Satellites"),
       .Run = on(RemoveDuplicatesEverywhere),
       .NeedsList = true},
      separator,
      {.Name = "actionFind",
       .Text = QT_TR_NOOP("Find..."),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_F)},
       .Run = of(&ListTools::showFind)},
      separator,
      {.Name = "actionCheckList",
       .Text = QT_TR_NOOP("Check List..."),
       .Run = of(&ListTools::showCheckList)},
      {.Name = "actionShowChart",
       .Text = QT_TR_NOOP("Show Chart"),
       .Keys = {QKeySequence(Qt::Key_F6)},
       .Run = of(&ListTools::showChart)},
      {.Name = "actionShowOrbit",
       .Text = QT_TR_NOOP("Show Orbit"),
       .Keys = {QKeySequence(Qt::Key_F7)},
       .Run = of(&ListTools::showOrbit)},
      {.Name = "actionImport",
       .Text = QT_TR_NOOP("Import Satellites..."),
       .Run = on(ImportSatellites),
       .NeedsList = true},
      {.Name = "actionUpdate",
       .Text = QT_TR_NOOP("Update Transponders..."),
       .Run = on(UpdateTransponders),
       .NeedsList = true},
      {.Name = "actionDownloadAddresses",
       .Text = QT_TR_NOOP("Download Addresses..."),
       .Run = on(EditWebSources)},
      {.Name = "actionCompare",
       .Text = QT_TR_NOOP("Compare With..."),
       .Run = on(CompareWith),
       .NeedsList = true},
      {.Name = "actionExport",
       .Text = QT_TR_NOOP("Export..."),
       .Run = on(ExportList),
       .NeedsList = true},
      {.Name = "actionPrint",
       .Text = QT_TR_NOOP("Print..."),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_P)},
       .Run = on(PrintSheet),
       .NeedsList = true},
      {.Name = "actionSaveSheet",
       .Text = QT_TR_NOOP("Save Sheet as PDF..."),
       .Run = on(SaveSheetAsPdf),
       .NeedsList = true},
      separator,
      {.Name = "actionNewList",
       .Text = QT_TR_NOOP("New List..."),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_N)},
       .Run = my(&TForm1::newList)},
      {.Name = "actionOpen",
       .Text = QT_TR_NOOP("Open"),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_O)},
       .Run = my(&TForm1::Button2Click),
       .Extra = MenuExtra::RecentAfter},
      {.Name = "actionSave",
       .Text = QT_TR_NOOP("Save"),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_S)},
       .Run = my(&TForm1::saveByKey),
       .NeedsList = true},
      {.Name = "actionSaveAs",
       .Text = QT_TR_NOOP("Save As..."),
       .Keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
       .Run = my(&TForm1::saveAsByKey),
       .NeedsList = true},
      {.Name = "actionQuit",
       .Text = QT_TR_NOOP("Close"),
       .Keys = {QKeySequence(Qt::CTRL | Qt::Key_Q)},
       .Run = my(&TForm1::closeByKey)},
      separator,
      {.Name = "actionShortcuts",
       .Text = QT_TR_NOOP("Keyboard Shortcuts"),
       .Keys = {QKeySequence(Qt::Key_F1)},
       .Run = my(&TForm1::showShortcuts),
       .Extra = MenuExtra::LanguagesBefore},
      {.Name = "actionAbout", .Text = QT_TR_NOOP("About Orbilog"), .Run = my(&TForm1::showAbout)},
      {.Name = "actionContextMenu",
       .Text = QT_TR_NOOP("Menu"),
       .Keys = {QKeySequence(Qt::SHIFT | Qt::Key_F10)},
       .Run = my(&TForm1::contextMenuAtSelection),
       .KeysOnly = true},
  };
  for (const Command& command : commands)
    commands_->add(command);
  // No list is open yet, so the NeedsList rows start switched off.
  enableListCommands(false);

  // A mouse press makes a row current before it selects it.
  const auto follow = [this] { commands_->followConditions(); };
  // Hence selectionChanged and not currentChanged, at which canMove could still be answered for
  // the old selection.
  connect(ui_->TreeView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
  // A step can change what is possible while the selection stays. With the last transponder
  // selected at row 2, Add TP puts a new one at row 3, and the selected one now has a row below it
  // to move to.
  connect(&undo_, &QUndoStack::indexChanged, this, follow);
  // A selection model drops its selection on a reset without emitting selectionChanged, so the
  // reset is followed itself.
  connect(&model_, &QAbstractItemModel::modelReset, this, follow);
  // The signals tell of later changes only; the first state is set by hand.
  follow();
}

// The commands that change or write the list: off until there is one, as
// the buttons are, so that nothing is made that could never be saved.
void TForm1::enableListCommands(bool enabled) {
  commands_->enableListCommands(enabled);
  // A node copied in by a drop changes the list as a paste does, so it keeps to the same switch.
  model_.setTakesCopies(enabled);
}

// The commands' names in the language of the moment.
void TForm1::retranslateCommands() {
  // The steps first: Undo and Redo are named after them.
  stepNames_.retranslate(undo_);
  commands_->retranslate();
}

// Unlike Button3Click, which goes straight to the dialog, this writes an .obw list back to its own
// path and falls to the dialog only for other lists.
void TForm1::saveByKey() {
  // Button3's state is the one sign of whether saving is allowed, for the keys as for the button.
  if (ui_->Button3->isEnabled())
    saveInPlace();
}

void TForm1::saveAsByKey() {
  if (ui_->Button3->isEnabled())
    saveAs();
}

// close() sends the window a close event, so whatever answers that event decides here too.
void TForm1::closeByKey() {
  close();
}

// Hands over to the Del buttons' handlers, so the key asks the same question and pushes the same
// undo step. cutSelected, by contrast, removes the node without asking.
void TForm1::deleteSelected() {
  NodeRef node = selected();
  if (!node)
    return;
  // The kind must be told apart here: Button9Click on a satellite only warns and deletes nothing.
  if (node.isSatellite())
    Button8Click();
  else
    Button9Click();
}

}  // namespace orbilog
