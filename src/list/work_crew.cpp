/*
 * Runs rounds of jobs on threads that live as long as the crew. start() publishes the job and
 * raises round_ under mutex_; each helper runs its own index once and lowers busy_, and the one
 * that brings it to 0 wakes wait().
 */
#include "work_crew.h"

#include <algorithm>

namespace orbilog {

std::size_t WorkCrew::MachineThreads() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

WorkCrew::WorkCrew(std::size_t jobs) : failures_(jobs) {
  for (std::size_t index = 0; index < jobs; ++index)
    helpers_.emplace_back([this, index] { help(index); });
}

WorkCrew::~WorkCrew() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& helper : helpers_)
    helper.join();
}

void WorkCrew::runOne(std::size_t index) {
  try {
    (*job_)(index);
  } catch (...) {
    // Needs no lock: each helper has its own slot, read only after busy_ is 0.
    failures_[index] = std::current_exception();
  }
}

void WorkCrew::help(std::size_t index) {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Comparing round numbers lets a helper that arrives after notify_all() still run the round,
      // and only once.
      start_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_)
        return;
      seen = round_;
    }
    runOne(index);
    bool last;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      last = --busy_ == 0;
    }
    if (last)
      done_.notify_one();
  }
}

void WorkCrew::start(const std::function<void(std::size_t)>& job) {
  std::fill(failures_.begin(), failures_.end(), nullptr);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    busy_ = helpers_.size();
    ++round_;
  }
  started_ = true;
  start_.notify_all();
}

void WorkCrew::wait() {
  if (!started_)
    return;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
  }
  // Cleared before the rethrow, so the crew can start another round after a failure.
  started_ = false;
  for (const std::exception_ptr& failure : failures_) {
    if (failure)
      std::rethrow_exception(failure);
  }
}

}  // namespace orbilog
