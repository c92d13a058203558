/*
 * Drives small crews through start and wait: each job index runs once a round, a job's exception
 * surfaces in wait, and destroying a crew in mid-round blocks until its jobs end.
 */
#include "list/work_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orbilog {
namespace {

TEST(WorkCrew, EveryJobOfEveryRoundRunsOnceAndItsWorkIsSeenAfterTheWait) {
  WorkCrew crew(4);
  ASSERT_EQ(crew.jobs(), 4u);
  std::vector<int> done(4, 0);
  // The elements are plain ints: each job writes its own, and the test reads them only after wait.
  // After round 50 job 3 must hold 200.
  const std::function<void(std::size_t)> job = [&](std::size_t i) {
    done[i] += static_cast<int>(i) + 1;
  };
  for (int round = 1; round <= 50; ++round) {
    crew.start(job);
    crew.wait();
    for (std::size_t i = 0; i < done.size(); ++i)
      ASSERT_EQ(done[i], round * static_cast<int>(i + 1)) << "round " << round << ", job " << i;
  }
}

TEST(WorkCrew, TheFirstFailingJobsExceptionComesOutOfTheWait) {
  WorkCrew crew(3);
  std::atomic<int> ran{0};
  const std::function<void(std::size_t)> job = [&](std::size_t i) {
    ++ran;
    // Jobs 1 and 2 both throw; job 1's exception must win whichever finishes first.
    if (i > 0)
      throw std::runtime_error("job " + std::to_string(i));
  };
  crew.start(job);
  try {
    crew.wait();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "job 1");
  }
  EXPECT_EQ(ran, 3) << "the others ran all the same";
  crew.wait();  // nothing started: nothing to wait for, nothing thrown again
}

TEST(WorkCrew, ACrewLeftWithARoundRunningWaitsForIt) {
  std::atomic<int> finished{0};
  const std::function<void(std::size_t)> job = [&](std::size_t) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++finished;
  };
  {
    // The job and its counter are declared outside this block, so they outlive the crew.
    WorkCrew crew(2);
    crew.start(job);
  }
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace orbilog
