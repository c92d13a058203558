// Runs a piece of a test as an ordinary user, so that file permissions bind
// it even when the tests themselves run as root. POSIX only.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace orbilog::testing {

// The user and group "nobody".
constexpr uid_t kNobody = 65534;

// The exit code AsOrdinaryUser returns when the child could not give up
// root; a test should ASSERT_NE its result against it.
constexpr int kNotOrdinary = 99;

// Runs work in a forked child, as nobody when the process is root and as
// the process's own user otherwise, and returns work's result (0 to 97).
// The child ends with _exit, so it runs no more tests and no exit handlers.
inline int AsOrdinaryUser(const std::function<int()>& work) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kNotOrdinary);
    ::_exit(work());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

}  // namespace orbilog::testing
