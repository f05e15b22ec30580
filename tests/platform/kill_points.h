#pragma once

// A process killed at each point where it would change a file: just before each write, rename, removal or new file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <set>

namespace curio {

namespace kill_points {

inline bool ChangesFiles(const __ptrace_syscall_info& call) {
  static const std::set<long> changes{
      SYS_write,    SYS_pwrite64,  SYS_writev,   SYS_pwritev, SYS_pwritev2, SYS_ftruncate,
      SYS_renameat, SYS_renameat2, SYS_unlinkat, SYS_linkat,  SYS_mkdirat,
#ifdef SYS_rename
      SYS_rename,   SYS_unlink,    SYS_link,     SYS_creat,   SYS_mkdir,
#endif
  };
  const long number = static_cast<long>(call.entry.nr);
  if (changes.contains(number)) return true;
  // A file opened to be made.
  return number == SYS_openat && (call.entry.args[2] & O_CREAT) != 0;
}

// Lets the child run up to its next change of a file. False once it has ended, which `status` then tells.
inline bool RunToChange(pid_t child, int& status) {
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, child, nullptr, 0) != 0 || waitpid(child, &status, 0) != child) return false;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    if (!WIFSTOPPED(status) || WSTOPSIG(status) != (SIGTRAP | 0x80)) continue;
    __ptrace_syscall_info call{};
    ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call);
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY && ChangesFiles(call)) return true;
  }
}

}  // namespace kill_points

// Runs `act` in a child process once for each change of a file that it makes, and kills it just before that change;
// then once more, to its end. `after(point)` runs in this process after each run: `point` is the number of changes
// that the run made, counted from 0, or -1 for the run to the end. Answers the number of points, or -1 where this
// system lets no process follow another's calls.
inline int KillAtEveryChange(const std::function<void()>& act, const std::function<void(int point)>& after) {
  for (int point = 0;; ++point) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
      if (ptrace(PTRACE_TRACEME, 0, nullptr, 0) != 0) _exit(EXIT_FAILURE);
      raise(SIGSTOP);
      act();
      _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status) ||
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return -1;
    }
    bool killed = false, ended = false;
    for (int made = 0; !killed && !ended; ++made) {
      if (!kill_points::RunToChange(child, status)) {
        ended = true;
      } else if (made == point) {
        killed = true;
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
      }
    }
    if (ended && !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) {
      ADD_FAILURE() << "the run to its end failed after " << point << " changes";
    }
    after(killed ? point : -1);
    if (!killed) return point;
  }
}

}  // namespace curio
