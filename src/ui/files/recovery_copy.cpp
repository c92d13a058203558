#include "recovery_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <filesystem>

#include "pictures/byte_text.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/process_lock.h"
#include "platform/whole_file_writer.h"

namespace orbilog {
namespace {

constexpr int kPauseMs = 2000;
// Names a window tries before it gives up on a copy: random ones clash
// only in a folder crowded beyond belief.
constexpr int kNameTries = 100;
// The longest path any system takes (Windows: 32767 UTF-16 units) in UTF-8;
// an origin longer than that is damaged, and never read.
constexpr std::size_t kLongestOrigin = 3 * 32767;

QString RandomName() {
  return QUuid::createUuid().toString(QUuid::Id128);
}

void RemoveFiles(const QString& base) {
  for (const char* extension : {".obw", ".origin"})
    QFile::remove(base + extension);
}

// Whether a file of the name stands in the folder, a dangling link too:
// the name is then another window's, living or crashed.
bool IsTaken(const QString& base) {
  for (const char* extension : {".obw", ".origin"}) {
    const std::string path = SystemBytes(base + extension);
    if (StampOf(path).Exists || IsLink(path))
      return true;
  }
  return false;
}

// The origin as its window wrote it; nothing where it is not a plain file
// of a path's size.
QString ReadOrigin(const QString& path) {
  const std::string bytes = SystemBytes(path);
  if (IsSpecialFile(bytes))
    return {};
  try {
    return SystemText(ReadWholeFile(bytes, kLongestOrigin));
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

QString DefaultRecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recovery";
}

RecoveryCopy::RecoveryCopy(std::function<List()> list, Unprotected unprotected, QString folder)
    : list_(std::move(list)),
      unprotected_(std::move(unprotected)),
      folder_(std::move(folder)),
      names_(RandomName) {
  timer_.setSingleShot(true);
  timer_.setInterval(kPauseMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { writeNow(); });
}

RecoveryCopy::~RecoveryCopy() {
  remove();
}

void RecoveryCopy::setFolder(const QString& folder) {
  remove();
  folder_ = folder;
}

QString RecoveryCopy::base() const {
  return folder_ + "/" + name_;
}

QString RecoveryCopy::copyPath() const {
  return lock_ ? base() + ".obw" : QString();
}

void RecoveryCopy::changed(bool unsaved) {
  if (unsaved)
    timer_.start();
  else
    remove();
}

// The lock is made where nothing stands, so a name is never shared; a
// folder that cannot hold the copies says why through its first lock.
void RecoveryCopy::takeName() {
  std::error_code ignored;
  std::filesystem::create_directories(NativePath(SystemBytes(folder_)), ignored);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    name_ = names_();
    if (IsTaken(base()))
      continue;
    lock_ = CreateLock(SystemBytes(base() + ".lock"));
    if (lock_)
      return;
  }
  throw Error("every name tried is another window's");
}

void RecoveryCopy::writeNow() {
  timer_.stop();
  const List list = list_();
  try {
    if (!lock_)
      takeName();
    WriteWholeFile(SystemBytes(base() + ".origin"), SystemBytes(list.Origin), RealFileSystem(),
                   AtPath::NewFile);
    WriteWholeFile(SystemBytes(copyPath()), list.Bytes, RealFileSystem(), AtPath::NewFile);
  } catch (const Error& e) {
    if (!told_ && unprotected_) {
      told_ = true;
      unprotected_(QDir::toNativeSeparators(folder_), SystemText(e.what()));
    }
  }
}

void RecoveryCopy::remove() {
  timer_.stop();
  if (!lock_)
    return;
  RemoveFiles(base());
  lock_->removeFile();
  lock_.reset();
}

namespace {

// A window that died after taking its name and before its first copy
// left a lock and perhaps an origin, which nothing would ever offer or
// remove. A name whose lock is held is a living window's.
void SweepNamesWithoutCopy(const QDir& dir) {
  for (const QString& name : dir.entryList({"*.lock"}, QDir::Files, QDir::Name)) {
    const QString base = dir.filePath(name.chopped(5));
    if (QFileInfo::exists(base + ".obw"))
      continue;
    if (std::shared_ptr<ProcessLock> lock = TakeFreeLock(SystemBytes(base + ".lock"))) {
      RemoveFiles(base);
      lock->removeFile();
    }
  }
}

}  // namespace

std::vector<OrphanedCopy> TakeOrphanedCopies(const QString& folder) {
  std::vector<OrphanedCopy> orphans;
  const QDir dir(folder);
  // QDir::Files alone lists no FIFO, socket or device.
  for (const QString& name : dir.entryList({"*.obw"}, QDir::Files, QDir::Name)) {
    const QString base = dir.filePath(name.chopped(4));
    std::shared_ptr<ProcessLock> lock = TakeFreeLock(SystemBytes(base + ".lock"));
    if (!lock)
      continue;  // its window lives
    if (!QFile::exists(base + ".obw")) {
      lock->removeFile();  // the copy went while the lock was had
      continue;
    }
    orphans.push_back({base, base + ".obw", ReadOrigin(base + ".origin"), std::move(lock)});
  }
  SweepNamesWithoutCopy(dir);
  return orphans;
}

void RemoveOrphanedCopy(const OrphanedCopy& copy) {
  RemoveFiles(copy.Base);
  copy.Lock->removeFile();
}

}  // namespace orbilog
