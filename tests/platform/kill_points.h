#pragma once

// A process killed at each point where it would change a file: just before each write, rename, removal or new file.
// Or one in which each operation on the files of a folder fails in turn, as on a disk that gives an I/O error; or one
// in which some files cannot be opened at all.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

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

// Whether the child's descriptor opens the folder or something in it.
inline bool Reaches(pid_t child, int descriptor, const std::string& folder) {
  if (descriptor < 0) return false;
  std::string target(PATH_MAX, '\0');
  const std::string link = "/proc/" + std::to_string(child) + "/fd/" + std::to_string(descriptor);
  const ssize_t size = readlink(link.c_str(), target.data(), target.size());
  if (size < 0) return false;
  target.resize(static_cast<std::size_t>(size));
  return target == folder || target.starts_with(folder + "/");
}

// Whether the call opens, reads, lists, writes, syncs, renames or removes a file in the folder (given as the system
// names it) or the folder itself: its first argument is a descriptor of one of them. A look-up of a file's status is
// left out: it fails only where the folder does.
inline bool WorksIn(pid_t child, const std::string& folder, const __ptrace_syscall_info& call) {
  static const std::set<long> calls{
      SYS_openat,    SYS_read,     SYS_pread64,   SYS_readv,    SYS_getdents64, SYS_write,
      SYS_pwrite64,  SYS_writev,   SYS_pwritev,   SYS_pwritev2, SYS_fsync,      SYS_fdatasync,
      SYS_ftruncate, SYS_renameat, SYS_renameat2, SYS_unlinkat, SYS_linkat,     SYS_mkdirat,
  };
  return calls.contains(static_cast<long>(call.entry.nr)) &&
         Reaches(child, static_cast<int>(call.entry.args[0]), folder);
}

// Lets the child run up to its next call that `is_wanted` picks. False once it has ended, which `status` then tells.
inline bool RunToCall(pid_t child, int& status, const std::function<bool(const __ptrace_syscall_info&)>& is_wanted) {
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, child, nullptr, 0) != 0 || waitpid(child, &status, 0) != child) return false;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    if (!WIFSTOPPED(status) || WSTOPSIG(status) != (SIGTRAP | 0x80)) continue;
    __ptrace_syscall_info call{};
    ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call);
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY && is_wanted(call)) return true;
  }
}

// Lets the child run up to its next change of a file.
inline bool RunToChange(pid_t child, int& status) { return RunToCall(child, status, ChangesFiles); }

// The child stands at the start of a call: the call is not made, and fails with `error`.
inline bool FailCall(pid_t child, int error, int& status) {
#if defined(__x86_64__)
  // The words poked are whole registers.
  const auto poke = [child](std::size_t offset, long word) {
    return ptrace(PTRACE_POKEUSER, child, offset, reinterpret_cast<void*>(word)) == 0;
  };
  if (!poke(offsetof(user, regs.orig_rax), -1)) return false;
  if (ptrace(PTRACE_SYSCALL, child, nullptr, 0) != 0 || waitpid(child, &status, 0) != child) return false;
  return poke(offsetof(user, regs.rax), -static_cast<long>(error));
#else
  (void)child, (void)error, (void)status;
  return false;
#endif
}

// The child stands at the start of a read: it reads at most `bytes` bytes.
inline bool ShortenRead(pid_t child, std::size_t bytes) {
#if defined(__x86_64__)
  user_regs_struct registers{};
  if (ptrace(PTRACE_GETREGS, child, nullptr, &registers) != 0) return false;
  registers.rdx = std::min<unsigned long long>(registers.rdx, bytes);
  return ptrace(PTRACE_SETREGS, child, nullptr, &registers) == 0;
#else
  (void)child, (void)bytes;
  return false;
#endif
}

// Where the child's descriptor stands in the file that it opens; -1 where it cannot be told.
inline long long PositionOf(pid_t child, int descriptor) {
  std::ifstream info("/proc/" + std::to_string(child) + "/fdinfo/" + std::to_string(descriptor));
  std::string key;
  long long position = -1;
  while (info >> key && key != "pos:") continue;
  info >> position;
  return position;
}

// A child that runs `act` under this process's eye, stopped before it starts; -1 where the system allows none.
inline pid_t Follow(const std::function<void()>& act) {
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
  return child;
}

// The whole path that an opening names: its second argument, from the folder that its first one opens, or else from
// the child's working folder. Empty where it cannot be told.
inline std::string OpenedPath(pid_t child, const __ptrace_syscall_info& call) {
  std::string name;
  for (auto address = static_cast<std::uintptr_t>(call.entry.args[1]); name.size() < PATH_MAX;
       address += sizeof(long)) {
    errno = 0;
    const long word = ptrace(PTRACE_PEEKDATA, child, reinterpret_cast<void*>(address), nullptr);
    if (errno != 0) return "";
    const auto* bytes = reinterpret_cast<const char*>(&word);
    const std::size_t size = std::find(bytes, bytes + sizeof word, '\0') - bytes;
    name.append(bytes, size);
    if (size < sizeof word) break;
  }
  if (name.starts_with('/')) return name;
  const int at = static_cast<int>(call.entry.args[0]);
  const std::string link =
      "/proc/" + std::to_string(child) + (at == AT_FDCWD ? std::string("/cwd") : "/fd/" + std::to_string(at));
  std::string from(PATH_MAX, '\0');
  const ssize_t size = readlink(link.c_str(), from.data(), from.size());
  if (size < 0) return "";
  from.resize(static_cast<std::size_t>(size));
  return name == "." ? from : from + "/" + name;
}

}  // namespace kill_points

// Runs `act` in a child process once for each change of a file that it makes, and kills it just before that change;
// then once more, to its end. `after(point)` runs in this process after each run: `point` is the number of changes
// that the run made, counted from 0, or -1 for the run to the end. Answers the number of points, or -1 where this
// system lets no process follow another's calls.
inline int KillAtEveryChange(const std::function<void()>& act, const std::function<void(int point)>& after) {
  for (int point = 0;; ++point) {
    const pid_t child = kill_points::Follow(act);
    if (child < 0) return -1;
    int status = 0;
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

// Runs `act` in a child process once for each call that `is_picked(child, call)` picks, that one failing with EIO,
// and lets it go on to its end; then once more with none failing. `after(point)` runs in this process after each run,
// with `point` counted from 0, or -1 for the run without a failure. Answers the number of points, or -1 where this
// system lets no process follow another's calls and make one fail.
// With `from_then_on`, every picked call from that one on fails, as on a disk that stops. Only every `every`-th call
// is one to fail at.
inline int FailAtEachCall(const std::function<bool(pid_t child, const __ptrace_syscall_info& call)>& is_picked,
                          const std::function<void()>& act, const std::function<void(int point)>& after,
                          bool from_then_on = false, int every = 1) {
  for (int point = 0;; point += every) {
    const pid_t child = kill_points::Follow(act);
    if (child < 0) return -1;
    const auto picked = [&](const __ptrace_syscall_info& call) { return is_picked(child, call); };
    int status = 0;
    bool failed = false;
    for (int made = 0; kill_points::RunToCall(child, status, picked); ++made) {
      if ((made == point || (from_then_on && made > point)) && !(failed = kill_points::FailCall(child, EIO, status))) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
      }
    }
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) {
      ADD_FAILURE() << "the run failing at " << point << " did not end well";
    }
    after(failed ? point : -1);
    if (!failed) return point;
  }
}

// The same for each operation on the files of `folder` that `act` makes (kill_points::WorksIn).
inline int FailAtEveryOperation(const std::string& folder, const std::function<void()>& act,
                                const std::function<void(int point)>& after) {
  const std::string followed = std::filesystem::canonical(folder);
  return FailAtEachCall(
      [&](pid_t child, const __ptrace_syscall_info& call) { return kill_points::WorksIn(child, followed, call); }, act,
      after);
}

// The same for each operation or look-up of a file's status in `folder` that `act` makes, one failing at a time, or
// with `from_then_on` every one from there on.
inline int FailAtEveryOperationOrLookUp(const std::string& folder, const std::function<void()>& act,
                                        const std::function<void(int point)>& after, bool from_then_on, int every) {
  const std::string followed = std::filesystem::canonical(folder);
  return FailAtEachCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        if (kill_points::WorksIn(child, followed, call)) return true;
        return call.entry.nr == SYS_newfstatat &&
               kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), followed) &&
               kill_points::OpenedPath(child, call) != followed;
      },
      act, after, from_then_on, every);
}

// The same for each look-up of a file's status in `folder`, by its name, as where the disk cannot read what the folder
// holds of that name, or through a descriptor of the file opened; the folder's look-up of itself is left out.
inline int FailAtEveryLookUp(const std::string& folder, const std::function<void()>& act,
                             const std::function<void(int point)>& after) {
  const std::string followed = std::filesystem::canonical(folder);
  return FailAtEachCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        return call.entry.nr == SYS_newfstatat &&
               kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), followed) &&
               kill_points::OpenedPath(child, call) != followed;
      },
      act, after);
}

// Runs `act` in a child process in which each call that `picks(child, call)` picks is changed, as the child stands at
// its start, by `change(child, call, status)`: false where it could not be. What fails in `act` fails the test.
// Answers how many calls were changed, or -1 where this system lets no process change another's calls.
inline int ChangeEveryCall(
    const std::function<bool(pid_t child, const __ptrace_syscall_info& call)>& picks,
    const std::function<bool(pid_t child, const __ptrace_syscall_info& call, int& status)>& change,
    const std::function<void()>& act) {
  const pid_t child = kill_points::Follow([&] {
    try {
      act();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
  });
  if (child < 0) return -1;
  int status = 0, changed = 0;
  __ptrace_syscall_info picked{};
  const auto is_picked = [&](const __ptrace_syscall_info& call) { return picks(child, picked = call); };
  while (kill_points::RunToCall(child, status, is_picked)) {
    if (!change(child, picked, status)) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return -1;
    }
    ++changed;
  }
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) ADD_FAILURE() << "it failed in the run, above";
  return changed;
}

// The same, where every call that `fails(child, call)` picks fails with `error`.
inline int FailEveryCall(const std::function<bool(pid_t child, const __ptrace_syscall_info& call)>& fails,
                         const std::function<void()>& act, int error = EIO) {
  return ChangeEveryCall(
      fails,
      [error](pid_t child, const __ptrace_syscall_info&, int& status) {
        return kill_points::FailCall(child, error, status);
      },
      act);
}

// Runs `act` in a child process in which the `at`-th call that `is_picked(child, call)` picks, counted from 0, fails
// with `error`, and with `from_then_on` every picked call after it as well. `on_failing` runs in this process just
// before the first of them fails. Answers how many calls failed, or -1 where this system lets no process make
// another's calls fail; a run that does not end well fails the test.
inline int FailCallsFrom(
    const std::function<bool(pid_t child, const __ptrace_syscall_info& call)>& is_picked,
    const std::function<void()>& act, int error, int at, bool from_then_on,
    const std::function<void()>& on_failing = [] {}) {
  const pid_t child = kill_points::Follow(act);
  if (child < 0) return -1;
  const auto picked = [&](const __ptrace_syscall_info& call) { return is_picked(child, call); };
  int status = 0, failed = 0;
  for (int made = 0; kill_points::RunToCall(child, status, picked); ++made) {
    if (made < at || (made > at && !from_then_on)) continue;
    if (failed == 0) on_failing();
    if (!kill_points::FailCall(child, error, status)) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return -1;
    }
    ++failed;
    // Nothing more is to fail: the rest of the run goes on untraced, which saves a stop at each of its calls.
    if (!from_then_on) {
      if (ptrace(PTRACE_DETACH, child, nullptr, 0) != 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
      }
      waitpid(child, &status, 0);
      break;
    }
  }
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) ADD_FAILURE() << "the run did not end well";
  return failed;
}

// Runs `act` in a child process in which every opening of a file or folder at one of `paths` (as the system names
// them) fails with EIO, as on a disk that cannot read them for now; with `look_ups_too`, so does every look-up of their
// status by name, as where the disk cannot read what the folder holds of them. Only the first `at_most` such calls
// fail, for a disk that reads them again after that. What fails in `act` fails the test. Answers how many calls
// failed, or -1 where this system lets no process make another's calls fail.
inline int FailEveryOpeningOf(const std::set<std::string>& given, const std::function<void()>& act,
                              bool look_ups_too = false, int at_most = INT_MAX) {
  std::set<std::string> paths;
  for (const std::string& path : given) paths.insert(std::filesystem::weakly_canonical(path));
  int picked = 0;
  return FailEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        const bool reaches = call.entry.nr == SYS_openat || (look_ups_too && call.entry.nr == SYS_newfstatat);
        return picked < at_most && reaches && paths.contains(kill_points::OpenedPath(child, call)) && ++picked > 0;
      },
      act);
}

// The same, but only the look-ups of their status by name fail: each file can be opened, read and renamed.
inline int FailEveryLookUpOf(const std::set<std::string>& given, const std::function<void()>& act) {
  std::set<std::string> paths;
  for (const std::string& path : given) paths.insert(std::filesystem::weakly_canonical(path));
  return FailEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        return call.entry.nr == SYS_newfstatat && paths.contains(kill_points::OpenedPath(child, call));
      },
      act);
}

// A call on a file: its opening, the look at what it is through the file opened, or a read of it.
enum class FileCall { Open, Status, Read };

// Runs `act` in a child process in which each such call on the file at `path` fails with `error`, but only the first
// `at_most`, for a call that would otherwise be made again for ever. This C library looks at an open file (fstat)
// through newfstatat with an empty name. What fails in `act` fails the test. Answers how many calls failed, or -1 where
// this system lets no process make another's calls fail.
inline int FailEveryCallOn(FileCall picked, const std::string& path, int error, const std::function<void()>& act,
                           int at_most = INT_MAX) {
  const std::string file = std::filesystem::weakly_canonical(path);
  int failed = 0;
  return FailEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        const long number = static_cast<long>(call.entry.nr);
        const auto on_file = [&] { return kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), file); };
        bool is_picked = false;
        switch (picked) {
          case FileCall::Open: is_picked = number == SYS_openat && kill_points::OpenedPath(child, call) == file; break;
          case FileCall::Status:
            is_picked =
                (number == SYS_fstat || (number == SYS_newfstatat && (call.entry.args[3] & AT_EMPTY_PATH) != 0)) &&
                on_file();
            break;
          case FileCall::Read:
            is_picked = (number == SYS_read || number == SYS_pread64 || number == SYS_readv) && on_file();
            break;
        }
        return is_picked && failed < at_most && ++failed > 0;
      },
      act, error);
}

// Runs `act` in a child process in which every read of the file at `path` comes back cut short, as a network file
// system may answer: one from its start reads at most `bytes` bytes, and one from anywhere else none, as at its end.
// What fails in `act` fails the test. Answers how many reads were cut, or -1 where this system lets no process change
// another's calls.
inline int CutEveryReadOf(const std::string& path, std::size_t bytes, const std::function<void()>& act) {
  const std::string file = std::filesystem::weakly_canonical(path);
  return ChangeEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        return call.entry.nr == SYS_read && kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), file);
      },
      [bytes](pid_t child, const __ptrace_syscall_info& call, int& status) {
        const bool from_start = kill_points::PositionOf(child, static_cast<int>(call.entry.args[0])) == 0;
        return from_start && bytes > 0 ? kill_points::ShortenRead(child, bytes)
                                       : kill_points::FailCall(child, 0, status);
      },
      act);
}

// The same for a disk that stops reading: the folder opens, and looks itself up, but each opening, listing and look-up
// of what is in it fails, as does the opening of the folder itself to list it.
inline int FailEveryReadIn(const std::string& folder, const std::function<void()>& act) {
  const std::string followed = std::filesystem::canonical(folder);
  return FailEveryCall(
      [&](pid_t child, const __ptrace_syscall_info& call) {
        const long number = static_cast<long>(call.entry.nr);
        if (!kill_points::Reaches(child, static_cast<int>(call.entry.args[0]), followed)) return false;
        if (number == SYS_openat || number == SYS_getdents64) return true;
        return number == SYS_newfstatat && kill_points::OpenedPath(child, call) != followed;
      },
      act);
}

}  // namespace curio
