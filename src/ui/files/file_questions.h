// What Save and Convert ask before they write, so that no file is replaced
// that the user was not asked about: a name the Save dialog did not see
// (its ".obw" added after the dialog), and a list that another program (or
// a second window) changed since this window read or wrote it.
#pragma once

#include <QString>
#include <map>
#include <string>

#include "platform/file_system.h"
#include "ui/prompts/prompts.h"

namespace orbilog {

class FileQuestions {
 public:
  explicit FileQuestions(Prompts& prompts) : prompts_(prompts) {}

  // The file at path as it was when this window read or wrote it; a stamp
  // taken before a read, so that a change during the read counts too.
  void remember(const QString& path, const FileStamp& stamp);
  void rememberNow(const QString& path) { remember(path, StampOf(Key(path))); }

  // Whether Save may write target, which the user chose as chosen.
  bool mayWrite(const QString& chosen, const QString& target);
  // Whether Convert may go on from the list at listPath.
  bool mayConvert(const QString& listPath);

 private:
  static std::string Key(const QString& path);
  // Whether path is a file this window knows and it is no longer as it
  // was. One that is gone is not: it is written as a new file.
  bool changedBehindUs(const QString& path) const;
  bool confirm(const QString& text);

  Prompts& prompts_;
  std::map<std::string, FileStamp> known_;
};

}  // namespace orbilog
