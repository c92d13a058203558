// Made by posix_lock.cpp or windows_lock.cpp, whichever the system builds.
//
// A lock that the system holds for the process that took it and lets go of
// when that process ends, however it ends: closed, killed, crashed, or the
// machine restarted. Whether a lock's owner still lives is asked of the
// system's lock itself (flock on POSIX, an open handle that shares nothing
// on Windows), never of a process id, which the system gives out again.
//
// Each lock is its own: two locks on one file conflict in one process as in
// two. A lock is never taken through a symbolic link.
#pragma once

#include <memory>
#include <string>

namespace orbilog {

class ProcessLock {
 public:
  virtual ~ProcessLock() = default;  // lets go
  // Removes the lock's file. The lock is held until it is destroyed, so
  // that nobody takes it in between.
  virtual void removeFile() = 0;
};

// Creates the lock file at path, which nothing may stand at yet, and holds
// it. Returns nullptr when something stands there already: the name is
// another's. Throws Error with the system's text for any other failure (a
// folder that cannot be written, one that does not exist).
std::unique_ptr<ProcessLock> CreateLock(const std::string& path);

// Holds the lock file at path, creating it when it is gone, unless a living
// process holds it. Returns nullptr when one does, or when the lock cannot
// be had at all.
std::unique_ptr<ProcessLock> TakeFreeLock(const std::string& path);

}  // namespace orbilog
