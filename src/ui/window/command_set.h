// The window's commands beyond its buttons, made from one table: each row
// names a command, its text, its keys, what it does and where it belongs.
// The tree's context menu shows them in the table's order, the shortcuts
// work in the whole window, and their texts follow the language.
#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace orbilog {

// What the context menu puts beside a command.
enum class MenuExtra {
  None,
  LanguagesBefore,  // the Language menu, just above the command
  RecentAfter,      // the Open Recent menu, just below it
};

struct Command {
  const char* Name = nullptr;  // the action's object name; null: a separator
  const char* Text = nullptr;  // marked with QT_TR_NOOP in TForm1's context
  QList<QKeySequence> Keys = {};
  std::function<void()> Run = {};
  bool NeedsList = false;               // off until a list is open
  bool TreeOnly = false;                // its keys work in the tree alone, not in a box
  bool KeysOnly = false;                // not in the menu
  std::function<bool()> Possible = {};  // where set, on only while it holds
  MenuExtra Extra = MenuExtra::None;
};

struct MenuEntry {
  QAction* Action = nullptr;  // null: a separator
  MenuExtra Extra = MenuExtra::None;
};

class CommandSet {
 public:
  // Actions belong to window; each runs through guard, and a TreeOnly one
  // is the tree's.
  CommandSet(QWidget& window, QWidget& tree,
             std::function<void(const std::function<void()>&)> guard);

  // Puts actions made elsewhere (undo, redo) into the menu as they are;
  // rename names them again in the language of the moment.
  void addMenuActions(const std::vector<QAction*>& actions, std::function<void()> rename);
  void add(const Command& command);

  const std::vector<MenuEntry>& menu() const { return menu_; }
  // Turns the commands that need a list on or off.
  void enableListCommands(bool enabled);
  // Turns each command with a condition on where it holds.
  void followConditions();
  // Names every command again in the language of the moment.
  void retranslate();

 private:
  QWidget& window_;
  QWidget& tree_;
  std::function<void(const std::function<void()>&)> guard_;
  std::vector<MenuEntry> menu_;
  std::vector<QAction*> listCommands_;
  std::vector<std::pair<QAction*, std::function<bool()>>> conditional_;
  std::vector<std::function<void()>> renames_;
};

}  // namespace orbilog
