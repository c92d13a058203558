// Made by work_crew.cpp.
//
// A few threads that each run one job of a round at once, for work cut in
// as many independent parts, while the caller's thread goes on with its
// own. A round's jobs see all the caller did before start(), and the
// caller sees all they did once wait() returns.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orbilog {

class WorkCrew {
 public:
  // How many jobs a round may have here: the threads the machine runs at
  // once, at most 8; 1 where it runs one or does not say.
  static std::size_t MachineThreads();

  explicit WorkCrew(std::size_t jobs);
  // Waits for a round still running.
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  std::size_t jobs() const { return helpers_.size(); }
  // Starts job(0) to job(jobs() - 1) at once; job must live until wait().
  void start(const std::function<void(std::size_t)>& job);
  // Waits until every job of the round is done; rethrows the exception of
  // the first that threw, by job number. Nothing where none was started.
  void wait();

 private:
  void help(std::size_t index);
  void runOne(std::size_t index);

  std::vector<std::thread> helpers_;
  std::vector<std::exception_ptr> failures_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  std::uint64_t round_ = 0;
  std::size_t busy_ = 0;
  bool started_ = false;
  bool stopping_ = false;
};

}  // namespace orbilog
