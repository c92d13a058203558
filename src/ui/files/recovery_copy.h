// The copy of a window's unsaved list that survives a crash.
//
// While the list has changes not saved, the window keeps the list as Save
// would write it, with the path it came from, in the user's state folder,
// written whole a couple of seconds after the last change. Saving,
// discarding and closing normally remove it; a window killed or a machine
// losing power leaves it, and the next start offers it.
//
// A copy's name is its window's own: a window takes a name that no file of
// the folder has, and holds a lock on it for as long as it lives (see
// platform/process_lock.h), so that no window writes another's copy and
// the copy of a window still open (in this process or another) is never
// offered. A window's lock goes with its process, however that ends.
#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orbilog {

class ProcessLock;

// The folder of the copies: "recovery" in the program's data folder.
QString DefaultRecoveryFolder();

class RecoveryCopy {
 public:
  struct List {
    std::string Bytes;  // the list as Save would write it
    QString Origin;     // where it came from; empty for a list never saved
  };
  // Proposes a name for a window's copy, a new one each call.
  using Names = std::function<QString()>;
  // Told, once in the window's life, that a copy cannot be written: the
  // folder, and the system's reason.
  using Unprotected = std::function<void(const QString& folder, const QString& reason)>;

  explicit RecoveryCopy(std::function<List()> list, Unprotected unprotected = {},
                        QString folder = DefaultRecoveryFolder());
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  const QString& folder() const { return folder_; }
  void setFolder(const QString& folder);
  // Where the names of copies come from: random ones, unless a test gives
  // a window the name of another.
  void setNames(Names names) { names_ = std::move(names); }
  // After every change of the list: an unsaved list is copied once the
  // changes pause; a saved one (or none) needs no copy.
  void changed(bool unsaved);
  // Writes the copy at once. A copy that cannot be written is told once
  // (see Unprotected) and then given up: the list is still in the window.
  void writeNow();
  void remove();
  // Empty until the window has taken its name, with its first copy.
  QString copyPath() const;

 private:
  QString base() const;
  void takeName();

  std::function<List()> list_;
  Unprotected unprotected_;
  QString folder_;
  Names names_;
  QString name_;
  std::unique_ptr<ProcessLock> lock_;
  bool told_ = false;
  QTimer timer_;
};

// A copy whose window did not end normally. Its lock is held for as long
// as the copy lives, so that no other window offers it meanwhile.
struct OrphanedCopy {
  QString Base;  // the copy's files without their extensions
  QString CopyPath;
  QString Origin;  // empty for a new list, and where the origin is damaged
  std::shared_ptr<ProcessLock> Lock;
};

// The orphaned copies in folder: those whose lock no living process holds.
// Whatever else the folder holds (a file too large to be a path, a FIFO)
// is passed over, never waited for.
std::vector<OrphanedCopy> TakeOrphanedCopies(const QString& folder);
// Removes an orphaned copy's files.
void RemoveOrphanedCopy(const OrphanedCopy& copy);

}  // namespace orbilog
