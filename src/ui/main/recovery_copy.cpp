/*
 * Keeps one window's copy on disk: changed() restarts a single-shot timer, its timeout runs
 * writeNow(), and remove() clears up. The lock is taken at the first write and held until
 * remove(), so lock_ also tells whether files may exist under this id. TakeOrphanedCopies() lists
 * the copies whose lock can be had.
 */
#include "recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "pictures/byte_text.h"
#include "platform/error.h"
#include "platform/whole_file_writer.h"

namespace orbilog {
namespace {

constexpr int kPauseMs = 2000;

// The count tells apart the windows of one process: the second in process 4120 gets 4120-2.
QString NextId() {
  static int windows = 0;
  return QString("%1-%2").arg(QCoreApplication::applicationPid()).arg(++windows);
}

void RemoveFiles(const QString& base) {
  // The .obw goes first: orphans are searched by it, so an interrupted removal leaves no copy
  // without its origin.
  for (const char* extension : {".obw", ".origin"})
    QFile::remove(base + extension);
}

}  // namespace

QString DefaultRecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recovery";
}

RecoveryCopy::RecoveryCopy(std::function<List()> list, QString folder)
    : list_(std::move(list)), folder_(std::move(folder)), id_(NextId()) {
  timer_.setSingleShot(true);
  timer_.setInterval(kPauseMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { writeNow(); });
}

RecoveryCopy::~RecoveryCopy() {
  remove();
}

void RecoveryCopy::setFolder(const QString& folder) {
  // Must come before folder_ changes, since base() is built from it.
  remove();
  folder_ = folder;
}

QString RecoveryCopy::base() const {
  return folder_ + "/" + id_;
}

QString RecoveryCopy::copyPath() const {
  return base() + ".obw";
}

void RecoveryCopy::changed(bool unsaved) {
  if (unsaved)
    timer_.start();
  else
    remove();
}

void RecoveryCopy::writeNow() {
  timer_.stop();
  const List list = list_();
  try {
    if (!lock_) {
      QDir().mkpath(folder_);
      lock_ = std::make_unique<QLockFile>(base() + ".lock");
      if (!lock_->tryLock(0)) {
        // Without a lock, remove() touches no files and the next write tries again.
        lock_.reset();
        return;
      }
    }
    // Written first, so a new .obw already has its origin beside it.
    WriteWholeFile(SystemBytes(base() + ".origin"), list.Origin.toStdString());
    WriteWholeFile(SystemBytes(copyPath()), list.Bytes);
  } catch (const Error&) {
    // Given up quietly: see the header.
  }
}

void RecoveryCopy::remove() {
  timer_.stop();
  if (!lock_)
    return;
  // Deleted while still locked, so no other process lists a half-removed copy.
  RemoveFiles(base());
  lock_.reset();  // unlocks, and removes the lock file
}

std::vector<OrphanedCopy> TakeOrphanedCopies(const QString& folder) {
  std::vector<OrphanedCopy> orphans;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({"*.obw"}, QDir::Files, QDir::Name)) {
    const QString base = dir.filePath(name.chopped(4));
    // A window still running holds its lock; a lock whose process is gone
    // is stale, and taken over.
    QLockFile lock(base + ".lock");
    if (!lock.tryLock(0))
      continue;
    QFile origin(base + ".origin");
    OrphanedCopy copy{base, base + ".obw", {}};
    if (origin.open(QIODevice::ReadOnly))
      copy.Origin = QString::fromUtf8(origin.readAll());
    orphans.push_back(copy);
    // The result holds paths only; the files stay until RemoveOrphanedCopy().
    lock.unlock();
  }
  return orphans;
}

void RemoveOrphanedCopy(const OrphanedCopy& copy) {
  RemoveFiles(copy.Base);
}

}  // namespace orbilog
