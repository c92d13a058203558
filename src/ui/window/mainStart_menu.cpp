// The tree's context menu, and the two boxes it alone opens: About and the
// keyboard shortcuts.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <optional>

#include "command_set.h"
#include "mainStart.h"
#include "ui/files/recent_lists.h"
#include "ui/prompts/help_boxes.h"
#include "ui_mainStart.h"

namespace orbilog {
namespace {

// The recent lists, each under its full path; a path is the entry's data.
void AddRecentLists(QMenu& menu) {
  QMenu* recents = menu.addMenu(QCoreApplication::translate("orbilog::TForm1", "Open Recent"));
  for (const QString& path : RecentLists().paths())
    recents->addAction(QDir::toNativeSeparators(path))->setData(path);
  recents->setEnabled(!recents->isEmpty());
}

}  // namespace

// The menu shows stand-ins of the commands, and the chosen command runs
// once the menu is gone: a command over the whole list then never runs
// inside the menu's own event loop, with its grab of mouse and keyboard.
void TForm1::showContextMenu(const QPoint& at) {
  QAction* chosen = nullptr;
  QString recent;
  std::optional<QString> language;
  {
    QMenu menu(this);
    const std::vector<MenuEntry>& entries = commands_->menu();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      QAction* action = entries[i].Action;
      if (action == nullptr) {
        menu.addSeparator();
        continue;
      }
      if (entries[i].Extra == MenuExtra::LanguagesBefore)
        addLanguageMenu(menu);
      QAction* shown = menu.addAction(action->text());
      shown->setShortcuts(action->shortcuts());
      shown->setShortcutVisibleInContextMenu(true);
      shown->setEnabled(action->isEnabled());
      shown->setData(static_cast<qulonglong>(i));
      if (entries[i].Extra == MenuExtra::RecentAfter)
        AddRecentLists(menu);
    }
    if (QAction* picked = menu.exec(ui_->TreeView1->viewport()->mapToGlobal(at))) {
      if (picked->data().typeId() == QMetaType::QString)
        recent = picked->data().toString();
      else if (picked->data().typeId() == QMetaType::QByteArray)
        language = QString::fromLatin1(picked->data().toByteArray());
      else
        chosen = entries[static_cast<std::size_t>(picked->data().toULongLong())].Action;
    }
  }
  if (chosen != nullptr)
    chosen->trigger();
  if (!recent.isEmpty())
    Guard([&] { openRecent(recent); });
  if (language)
    chooseLanguage(*language);
}

void TForm1::showAbout() {
  ask(AboutText(QCoreApplication::applicationVersion()), tr("About Orbilog"), Icon::Information);
}

// Every command that has keys, the tree's Delete among them.
void TForm1::showShortcuts() {
  QList<QAction*> actions;
  for (QAction* action : findChildren<QAction*>()) {
    if (action->objectName().startsWith("action"))
      actions << action;
  }
  ask(ShortcutsText(actions), tr("Keyboard Shortcuts"), Icon::Information);
}

void TForm1::contextMenuAtSelection() {
  QTreeView* view = ui_->TreeView1;
  QRect rect = view->visualRect(view->currentIndex());
  showContextMenu(rect.isValid() ? rect.center() : QPoint(0, 0));
}

}  // namespace orbilog
