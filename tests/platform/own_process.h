#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <functional>

namespace curio {

// Runs `body` in a process of its own, which it may change for good, as by mounting a disk over a folder. What fails
// there fails the test. A `body` that answers false could not make what it needs on this system: the test is skipped.
inline void InAProcessOfItsOwn(const std::function<bool()>& body) {
  constexpr int CANNOT_BE_MADE = 77;
  const pid_t child = fork();
  if (child == 0) {
    bool made = true;
    try {
      made = body();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    _exit(!made ? CANNOT_BE_MADE : testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_BE_MADE) GTEST_SKIP() << "this system cannot make it";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "it failed in its own process, above";
}

}  // namespace curio
