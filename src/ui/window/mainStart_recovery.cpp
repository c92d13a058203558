// The unsaved lists of windows that did not end normally, offered at start.
#include <QDir>

#include "mainStart.h"
#include "ui/files/file_questions.h"
#include "ui/files/recovery_copy.h"
#include "ui_mainStart.h"

namespace orbilog {

bool TForm1::offerRecovery() {
  for (const OrphanedCopy& copy : TakeOrphanedCopies(recovery_->folder())) {
    const QString list =
        copy.Origin.isEmpty() ? tr("a new list") : QDir::toNativeSeparators(copy.Origin);
    //: %1 is the list's path, or "a new list"
    const Answer answer =
        ask(tr("Orbilog was closed with unsaved changes to %1. Open them?").arg(list), "Orbilog",
            Icon::Warning, Buttons::YesNo);
    if (answer == Answer::Yes) {
      openRecovered(copy);
      RemoveOrphanedCopy(copy);
      return true;
    }
    RemoveOrphanedCopy(copy);
  }
  return false;
}

// The copy opens as the list it was, with its changes still unsaved: Save
// writes it where it came from.
void TForm1::openRecovered(const OrphanedCopy& copy) {
  openFile(copy.CopyPath);
  if (SourcePath != copy.CopyPath)
    return;  // the copy itself could not be read; openFile has said why
  SourcePath = copy.Origin;
  ui_->Label1->setText(SourcePath);
  if (!SourcePath.isEmpty())
    files_->rememberNow(SourcePath);
  undo_.resetClean();
}

}  // namespace orbilog
