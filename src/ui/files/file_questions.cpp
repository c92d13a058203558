/*
 * Asks before a list file is overwritten or converted when it no longer matches the stamp
 * remembered for it. remember has to be called again after the file is read or written, or the
 * program's own change would look like another's.
 */
#include "file_questions.h"

#include <QCoreApplication>
#include <QDir>

#include "pictures/byte_text.h"

namespace orbilog {

std::string FileQuestions::Key(const QString& path) {
  return SystemBytes(path);
}

// A file that does not exist is forgotten, so one that appears there later does not count as
// changed.
void FileQuestions::remember(const QString& path, const FileStamp& stamp) {
  if (stamp.Exists)
    known_[Key(path)] = stamp;
  else
    known_.erase(Key(path));
}

// False for a path never remembered and for a file that has since vanished: there is nothing of
// another program's to lose.
bool FileQuestions::changedBehindUs(const QString& path) const {
  auto known = known_.find(Key(path));
  if (known == known_.end())
    return false;
  const FileStamp now = StampOf(known->first);
  return now.Exists && now != known->second;
}

// No is the default button, and any answer but Yes refuses.
bool FileQuestions::confirm(const QString& text) {
  return prompts_.message(text, "WARNING", Icon::Warning, Buttons::YesNoDefaultNo,
                          Owner::MainWindow) == Answer::Yes;
}

bool FileQuestions::mayWrite(const QString& chosen, const QString& target) {
  const QString shown = QDir::toNativeSeparators(target);
  if (changedBehindUs(target)) {
    //: %1 is the list file's path
    return confirm(
        QCoreApplication::translate("FileQuestions",
                                    "%1 was changed by another program since it was opened. "
                                    "Replace it with this list?")
            .arg(shown));
  }
  // Reached only when the target is not known to have changed, so at most one question is asked. A
  // target equal to the chosen path raises none here, even if the file exists.
  if (target != chosen && StampOf(Key(target)).Exists)
    //: %1 is the file's path
    return confirm(QCoreApplication::translate("FileQuestions",
                                               "%1 already exists.\nDo you want to replace it?")
                       .arg(shown));
  return true;
}

bool FileQuestions::mayConvert(const QString& listPath) {
  if (!changedBehindUs(listPath))
    return true;
  //: %1 is the list file's path
  return confirm(
      QCoreApplication::translate("FileQuestions",
                                  "%1 was changed by another program since it was opened. "
                                  "Convert the list as this window shows it?")
          .arg(QDir::toNativeSeparators(listPath)));
}

}  // namespace orbilog
