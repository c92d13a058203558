/*
 * Turns Command entries into actions of the window and sorts them into lists: those for the menu,
 * those that need a list and those with a condition of their own. Triggering an action made here
 * passes its Run to guard_, which decides how it is called. The later methods walk these lists to
 * enable actions or rename them.
 */
#include "command_set.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace orbilog {
namespace {

constexpr const char kContext[] = "orbilog::TForm1";

}  // namespace

CommandSet::CommandSet(QWidget& window, QWidget& tree,
                       std::function<void(const std::function<void()>&)> guard)
    : window_(window), tree_(tree), guard_(std::move(guard)) {}

// These actions were made elsewhere, so retranslate() renames them by calling rename, which must
// therefore not be empty.
void CommandSet::addMenuActions(const std::vector<QAction*>& actions,
                                std::function<void()> rename) {
  for (QAction* action : actions)
    menu_.push_back({action, MenuExtra::None});
  renames_.push_back(std::move(rename));
}

void CommandSet::add(const Command& command) {
  // An entry without a name makes no action but still takes a place in menu_, so its readers must
  // expect a null action.
  if (command.Name == nullptr) {
    menu_.push_back({nullptr, MenuExtra::None});
    return;
  }
  auto* action = new QAction(QCoreApplication::translate(kContext, command.Text), &window_);
  // Named again in the language the user chooses.
  action->setProperty("sourceText", command.Text);
  action->setObjectName(command.Name);
  action->setShortcuts(command.Keys);
  action->setShortcutVisibleInContextMenu(true);
  // guard and Run are copied into the connection, so command need not outlive this call.
  QObject::connect(action, &QAction::triggered, &window_,
                   [guard = guard_, run = command.Run] { guard(run); });
  if (command.TreeOnly) {
    // In a box, such a key edits text (Delete deletes a character).
    action->setShortcutContext(Qt::WidgetShortcut);
    tree_.addAction(action);
  } else {
    action->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(action);
  }
  // A KeysOnly command still answers its keys, having been added to a widget above.
  if (!command.KeysOnly)
    menu_.push_back({action, command.Extra});
  if (command.NeedsList)
    listCommands_.push_back(action);
  if (command.Possible)
    conditional_.emplace_back(action, command.Possible);
}

void CommandSet::enableListCommands(bool enabled) {
  for (QAction* action : listCommands_)
    action->setEnabled(enabled);
}

// This sets the state outright, as enableListCommands() does, so for an action in both lists the
// later call decides.
void CommandSet::followConditions() {
  for (const auto& [action, possible] : conditional_)
    action->setEnabled(possible());
}

void CommandSet::retranslate() {
  // The search also finds actions not made by add(); without the property their source is empty
  // and they are passed over.
  for (QAction* action : window_.findChildren<QAction*>()) {
    const QByteArray source = action->property("sourceText").toByteArray();
    if (!source.isEmpty())
      action->setText(QCoreApplication::translate(kContext, source.constData()));
  }
  for (const auto& rename : renames_)
    rename();
}

}  // namespace orbilog
