// The copy of a window's unsaved list that survives a crash.
//
// While the list has changes not saved, the window keeps the list as Save
// would write it, with the path it came from, in the user's state folder,
// written whole a couple of seconds after the last change. Saving,
// discarding and closing normally remove it; a window killed or a machine
// losing power leaves it, and the next start offers it. Each window holds
// a lock beside its copy for as long as it lives, so the copy of a window
// still open (in this process or another) is never offered.
#pragma once

#include <QLockFile>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orbilog {

// The folder of the copies: "recovery" in the program's data folder.
QString DefaultRecoveryFolder();

class RecoveryCopy {
 public:
  struct List {
    std::string Bytes;  // the list as Save would write it
    QString Origin;     // where it came from; empty for a list never saved
  };
  explicit RecoveryCopy(std::function<List()> list, QString folder = DefaultRecoveryFolder());
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  const QString& folder() const { return folder_; }
  void setFolder(const QString& folder);
  // After every change of the list: an unsaved list is copied once the
  // changes pause; a saved one (or none) needs no copy.
  void changed(bool unsaved);
  // Writes the copy at once. A copy that cannot be written is given up
  // quietly: it is a safety net, and the list itself is still in the window.
  void writeNow();
  void remove();
  QString copyPath() const;

 private:
  QString base() const;

  std::function<List()> list_;
  QString folder_;
  QString id_;
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
};

// A copy whose window did not end normally.
struct OrphanedCopy {
  QString Base;  // the copy's files without their extensions
  QString CopyPath;
  QString Origin;
};

// The orphaned copies in folder: those whose window's lock is gone, or
// stale because its process is.
std::vector<OrphanedCopy> TakeOrphanedCopies(const QString& folder);
// Removes an orphaned copy's files.
void RemoveOrphanedCopy(const OrphanedCopy& copy);

}  // namespace orbilog
