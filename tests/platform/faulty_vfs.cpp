#include "platform/faulty_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

namespace curio::faulty_vfs {
namespace {

struct FaultyFile {
  sqlite3_file base;
  sqlite3_file* real;  // in the same allocation, after this
  File file;
  // The errno of the last fault that answered a call on this file, as the unix file system keeps that of the last
  // system call that failed; -1 while none has.
  int last_errno;
};

constexpr std::size_t REAL_OFFSET = (sizeof(FaultyFile) + 15) / 16 * 16;

struct Armed {
  Fault fault;
  int seen = 0;
};

struct State {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  // One set of methods for each version that the unix files may have.
  std::array<sqlite3_io_methods, 3> methods{};
  std::set<std::string, std::less<>> databases;
  bool counting = false;
  bool armed = false;
  std::vector<Armed> faults;
  long most_calls = 0;
  long calls = 0;
  std::array<std::array<int, 3>, CALLS> counts{};
  std::vector<Made> made;
  std::vector<Fired> fired;
  std::string what;
};

State& The() {
  static State state;
  return state;
}

bool Aims(On on, File file) {
  switch (on) {
    case On::AnyFile: return true;
    case On::Database: return file == File::Database;
    case On::Journal: return file == File::Journal;
    case On::DatabaseAndJournal: return file != File::Other;
  }
  return false;
}

File FileOfPath(const char* name) {
  const std::string_view path = name ? name : "";
  if (path.ends_with("-journal")) return File::Journal;
  return The().databases.contains(path) ? File::Database : File::Other;
}

// Counts the call, and answers the fault that it meets, if any.
const Fault* Meet(Call call, File file) {
  State& state = The();
  if (!state.counting) return nullptr;
  if (++state.calls > state.most_calls) {
    std::fprintf(stderr, "%s: the disk was called %ld times without end, the last a %s\n", state.what.c_str(),
                 state.calls, NameOf(call));
    _exit(CALLED_WITHOUT_END);
  }
  ++state.counts[static_cast<int>(call)][static_cast<int>(file)];
  if (state.armed && state.made.size() < 100'000) state.made.push_back({call, file});
  const Fault* met = nullptr;
  for (Armed& armed : state.faults) {
    const Fault& fault = armed.fault;
    if (fault.call != call || !Aims(fault.on, file)) continue;
    const int index = armed.seen++;
    if (!met && (index == fault.at || (fault.from_then_on && index > fault.at))) met = &fault;
  }
  if (met && met->answer == Answer::Exit) _exit(ENDED_AT_FAULT);
  if (met) state.fired.push_back({call, file, met->error, met->answer});
  return met;
}

// ---- The system calls under the unix file system
//
// A fault is met in the calls of the file system, where the file is known, but made in the system call under the
// unix one wherever that can be replaced, so that the unix file system answers it itself, as on a real disk, and so
// that whatever else was laid over its system calls sees it too. Where the system calls that the unix file system
// makes do not reach these (something laid over them calls the system's own), or where there is none to replace (a
// sync), the fault answers in their place, as the unix file system would.

enum Slot { OPEN, READ, PREAD, PREAD64, WRITE, PWRITE, PWRITE64, FTRUNCATE, FCNTL, FSTAT, UNLINK, STAT, ACCESS, SLOTS };
constexpr const char* SLOT_NAMES[SLOTS] = {"open",      "read",  "pread", "pread64", "write", "pwrite", "pwrite64",
                                           "ftruncate", "fcntl", "fstat", "unlink",  "stat",  "access"};
std::array<sqlite3_syscall_ptr, SLOTS> system_calls{};

struct Pending {
  bool set = false;
  bool probe = false;  // a look whether the calls reach here at all
  bool short_read = false;
  bool every = false;            // every system call of the call fails, as the unix file system tries some again
  std::array<bool, SLOTS> in{};  // the system calls that make the call: no other fails
  int error = 0;
  std::size_t part = 0;  // of a read cut short: what it gives before it ends
  bool taken = false;
};
Pending waiting;

template <typename Function>
Function Former(Slot slot) {
  return reinterpret_cast<Function>(system_calls[slot]);
}

// Takes the failure that waits, setting errno to it.
bool TakeFailure(Slot slot) {
  if (!waiting.set || waiting.short_read || !waiting.in[slot]) return false;
  waiting.taken = true;
  waiting.set = waiting.every;
  errno = waiting.probe ? EBADF : waiting.error;
  return true;
}

int Opening(const char* path, int flags, int mode) {
  return TakeFailure(OPEN) ? -1 : Former<int (*)(const char*, int, int)>(OPEN)(path, flags, mode);
}
ssize_t Reading(int file, void* buffer, size_t size) {
  return TakeFailure(READ) ? -1 : Former<ssize_t (*)(int, void*, size_t)>(READ)(file, buffer, size);
}
template <Slot slot>
ssize_t ReadingAt(int file, void* buffer, size_t size, off_t at) {
  const auto former = Former<ssize_t (*)(int, void*, size_t, off_t)>(slot);
  if (waiting.set && waiting.short_read && waiting.in[slot]) {
    // The part, and then nothing, as at the end of a file.
    waiting.taken = true;
    if (waiting.probe) return -1;
    const std::size_t part = std::exchange(waiting.part, 0);
    return part == 0 ? 0 : former(file, buffer, std::min(size, part), at);
  }
  return TakeFailure(slot) ? -1 : former(file, buffer, size, at);
}
ssize_t Writing(int file, const void* buffer, size_t size) {
  return TakeFailure(WRITE) ? -1 : Former<ssize_t (*)(int, const void*, size_t)>(WRITE)(file, buffer, size);
}
template <Slot slot>
ssize_t WritingAt(int file, const void* buffer, size_t size, off_t at) {
  return TakeFailure(slot) ? -1 : Former<ssize_t (*)(int, const void*, size_t, off_t)>(slot)(file, buffer, size, at);
}
int Truncating(int file, off_t size) {
  return TakeFailure(FTRUNCATE) ? -1 : Former<int (*)(int, off_t)>(FTRUNCATE)(file, size);
}
int Controlling(int file, int operation, ...) {
  va_list arguments;
  va_start(arguments, operation);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  // Only the locks fail: the file's flags are no call of the disk.
  if ((operation == F_SETLK || operation == F_SETLKW) && TakeFailure(FCNTL)) return -1;
  return Former<int (*)(int, int, ...)>(FCNTL)(file, operation, argument);
}
int LookingAtFile(int file, struct stat* status) {
  return TakeFailure(FSTAT) ? -1 : Former<int (*)(int, struct stat*)>(FSTAT)(file, status);
}
int Removing(const char* path) { return TakeFailure(UNLINK) ? -1 : Former<int (*)(const char*)>(UNLINK)(path); }
int LookingUp(const char* path, struct stat* status) {
  return TakeFailure(STAT) ? -1 : Former<int (*)(const char*, struct stat*)>(STAT)(path, status);
}
int Checking(const char* path, int mode) {
  return TakeFailure(ACCESS) ? -1 : Former<int (*)(const char*, int)>(ACCESS)(path, mode);
}

const std::array<sqlite3_syscall_ptr, SLOTS> REPLACEMENTS{reinterpret_cast<sqlite3_syscall_ptr>(Opening),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(Reading),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(ReadingAt<PREAD>),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(ReadingAt<PREAD64>),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(Writing),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(WritingAt<PWRITE>),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(WritingAt<PWRITE64>),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(Truncating),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(Controlling),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(LookingAtFile),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(Removing),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(LookingUp),
                                                          reinterpret_cast<sqlite3_syscall_ptr>(Checking)};

std::vector<Slot> SlotsOf(Call call) {
  switch (call) {
    case Call::Open: return {OPEN};
    case Call::Read: return {READ, PREAD, PREAD64};
    case Call::Write: return {WRITE, PWRITE, PWRITE64};
    case Call::Truncate: return {FTRUNCATE};
    case Call::Lock: return {FCNTL};
    case Call::FileSize: return {FSTAT};
    case Call::Delete: return {UNLINK};
    case Call::Access: return {STAT, ACCESS};
    case Call::Sync: return {};
  }
  return {};
}

// Whether the unix file system's system calls for `call` reach these now: each is called as it is laid now, with
// what fails at once, and a failure waits to be taken.
bool Reaches(Call call) {
  sqlite3_vfs* unix = The().real;
  const std::vector<Slot> slots = SlotsOf(call);
  if (slots.empty()) return false;
  for (const Slot slot : slots) {
    // One that this build of the unix file system does not use.
    if (!system_calls[slot]) continue;
    waiting = {.set = true, .probe = true, .short_read = slot == PREAD || slot == PREAD64};
    waiting.in[slot] = true;
    const sqlite3_syscall_ptr now = unix->xGetSystemCall(unix, SLOT_NAMES[slot]);
    char byte = 0;
    struct stat status {};
    struct flock lock {};
    switch (slot) {
      case OPEN: reinterpret_cast<int (*)(const char*, int, int)>(now)("", O_RDONLY, 0); break;
      case READ: reinterpret_cast<ssize_t (*)(int, void*, size_t)>(now)(-1, &byte, 1); break;
      case PREAD:
      case PREAD64: reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(now)(-1, &byte, 1, 0); break;
      case WRITE: reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(now)(-1, &byte, 1); break;
      case PWRITE:
      case PWRITE64: reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(now)(-1, &byte, 1, 0); break;
      case FTRUNCATE: reinterpret_cast<int (*)(int, off_t)>(now)(-1, 0); break;
      case FCNTL: reinterpret_cast<int (*)(int, int, ...)>(now)(-1, F_SETLK, &lock); break;
      case FSTAT: reinterpret_cast<int (*)(int, struct stat*)>(now)(-1, &status); break;
      case UNLINK: reinterpret_cast<int (*)(const char*)>(now)(""); break;
      case STAT: reinterpret_cast<int (*)(const char*, struct stat*)>(now)("", &status); break;
      case ACCESS: reinterpret_cast<int (*)(const char*, int)>(now)("", F_OK); break;
      case SLOTS: break;
    }
    const bool taken = waiting.taken;
    waiting = {};
    if (!taken) return false;
  }
  return true;
}

// Answers a fault as the unix file system would, keeping its errno for the file, where there is one.
int Fail(FaultyFile* file, Call call, const Fault& fault) {
  const int answer = AnswerTo(call, fault.error);
  // A lock refused as held by another is no failure of the system, nor is a full disk.
  if (file && answer != SQLITE_BUSY) file->last_errno = answer == SQLITE_FULL ? 0 : fault.error;
  errno = fault.error;
  return answer;
}

// Makes the real call with the fault waiting in the system call under it, where the unix file system's calls reach
// there; otherwise answers it in its place, as `otherwise` does.
template <typename RealCall, typename Otherwise>
int Through(Call call, const Fault& fault, RealCall real_call, Otherwise otherwise, std::size_t part = 0) {
  if (!Reaches(call)) return otherwise();
  waiting = {.set = true,
             .short_read = fault.answer == Answer::ShortRead,
             .every = fault.from_then_on,
             .error = fault.error,
             .part = part};
  for (const Slot slot : SlotsOf(call)) waiting.in[slot] = true;
  const int answer = real_call();
  waiting = {};
  return answer;
}

FaultyFile* Faulty(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Faulty(file)->real; }

int Close(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  FaultyFile* faulty = Faulty(file);
  sqlite3_file* real = faulty->real;
  const auto read = [&] { return real->pMethods->xRead(real, buffer, amount, offset); };
  const Fault* fault = Meet(Call::Read, faulty->file);
  if (!fault) return read();
  const int part = amount / 2;
  const auto otherwise = [&] {
    if (fault->answer == Answer::Error) return Fail(faulty, Call::Read, *fault);
    const int answer = part > 0 ? real->pMethods->xRead(real, buffer, part, offset) : SQLITE_OK;
    if (answer != SQLITE_OK && answer != SQLITE_IOERR_SHORT_READ) return answer;
    if (answer == SQLITE_OK) {
      std::memset(static_cast<char*>(buffer) + part, 0, static_cast<std::size_t>(amount - part));
    }
    faulty->last_errno = 0;
    return SQLITE_IOERR_SHORT_READ;
  };
  return Through(Call::Read, *fault, read, otherwise, static_cast<std::size_t>(part));
}

// A fault met in `call` on the file, made under the unix file system or answered as it would.
template <typename RealCall>
int Met(sqlite3_file* file, Call call, RealCall real_call) {
  const Fault* fault = Meet(call, Faulty(file)->file);
  if (!fault) return real_call();
  return Through(call, *fault, real_call, [&] { return Fail(Faulty(file), call, *fault); });
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Real(file);
  return Met(file, Call::Write, [&] { return real->pMethods->xWrite(real, buffer, amount, offset); });
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_file* real = Real(file);
  return Met(file, Call::Truncate, [&] { return real->pMethods->xTruncate(real, size); });
}

int Sync(sqlite3_file* file, int flags) {
  sqlite3_file* real = Real(file);
  return Met(file, Call::Sync, [&] { return real->pMethods->xSync(real, flags); });
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = Real(file);
  return Met(file, Call::FileSize, [&] { return real->pMethods->xFileSize(real, size); });
}

int Lock(sqlite3_file* file, int level) {
  sqlite3_file* real = Real(file);
  return Met(file, Call::Lock, [&] { return real->pMethods->xLock(real, level); });
}

int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* held) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), held);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  FaultyFile* faulty = Faulty(file);
  if (operation == SQLITE_FCNTL_LAST_ERRNO && faulty->last_errno >= 0) {
    *static_cast<int*>(argument) = faulty->last_errno;
    return SQLITE_OK;
  }
  return faulty->real->pMethods->xFileControl(faulty->real, operation, argument);
}

int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** pages) {
  return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, pages);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); }
// Pages are never handed out of a mapping of the file, so that every read passes through Read, where it can fail.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** pages) {
  *pages = nullptr;
  return SQLITE_OK;
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, pages);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  State& state = The();
  auto* faulty = Faulty(file);
  faulty->base.pMethods = nullptr;
  faulty->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + REAL_OFFSET);
  faulty->real->pMethods = nullptr;
  faulty->last_errno = -1;
  faulty->file = (flags & SQLITE_OPEN_MAIN_DB)        ? File::Database
                 : (flags & SQLITE_OPEN_MAIN_JOURNAL) ? File::Journal
                                                      : File::Other;
  if (faulty->file == File::Database && name) state.databases.emplace(name);
  const auto open = [&] {
    const int answer = state.real->xOpen(state.real, name, faulty->real, flags, out_flags);
    if (const sqlite3_io_methods* real = faulty->real->pMethods) {
      faulty->base.pMethods = &state.methods[std::clamp(real->iVersion, 1, 3) - 1];
    }
    return answer;
  };
  const Fault* fault = Meet(Call::Open, faulty->file);
  if (!fault) return open();
  return Through(Call::Open, *fault, open, [&] {
    // The unix file system tries a file that it may not open to write again to read only, but not a journal that it
    // is to make in a folder that it may not write.
    const bool new_journal = faulty->file == File::Journal && (flags & SQLITE_OPEN_CREATE);
    struct stat status {};
    int answer = SQLITE_OK;
    if (new_journal && fault->error == EACCES && name && stat(name, &status) != 0) {
      answer = SQLITE_READONLY_DIRECTORY;
    } else if (fault->from_then_on || !(flags & SQLITE_OPEN_READWRITE)) {
      answer = AnswerTo(Call::Open, fault->error);
    } else {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    if (answer != SQLITE_OK) {
      errno = fault->error;
      return answer;
    }
    return open();
  });
}

int Delete(sqlite3_vfs*, const char* name, int sync_folder) {
  State& state = The();
  const auto remove = [&] { return state.real->xDelete(state.real, name, sync_folder); };
  const Fault* fault = Meet(Call::Delete, FileOfPath(name));
  if (!fault) return remove();
  return Through(Call::Delete, *fault, remove, [&] { return Fail(nullptr, Call::Delete, *fault); });
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  State& state = The();
  const auto look = [&] { return state.real->xAccess(state.real, name, flags, result); };
  const Fault* fault = Meet(Call::Access, FileOfPath(name));
  if (!fault) return look();
  return Through(Call::Access, *fault, look, [&] {
    // The unix file system takes a look that fails for a file that is not there.
    errno = fault->error;
    *result = 0;
    return SQLITE_OK;
  });
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return The().real->xFullPathname(The().real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return The().real->xDlOpen(The().real, name); }
void DlError(sqlite3_vfs*, int size, char* message) { The().real->xDlError(The().real, size, message); }
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
  return The().real->xDlSym(The().real, library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) { The().real->xDlClose(The().real, library); }
int Randomness(sqlite3_vfs*, int size, char* out) { return The().real->xRandomness(The().real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) {
  if (The().faults.empty()) return The().real->xSleep(The().real, microseconds);
  if (++The().calls > The().most_calls) {
    std::fprintf(stderr, "%s: the disk was waited on %ld times without end\n", The().what.c_str(), The().calls);
    _exit(CALLED_WITHOUT_END);
  }
  return microseconds;
}
int CurrentTime(sqlite3_vfs*, double* now) { return The().real->xCurrentTime(The().real, now); }
int GetLastError(sqlite3_vfs*, int size, char* message) { return The().real->xGetLastError(The().real, size, message); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return The().real->xCurrentTimeInt64(The().real, now); }
int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
  return The().real->xSetSystemCall(The().real, name, call);
}
sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name) {
  return The().real->xGetSystemCall(The().real, name);
}
const char* NextSystemCall(sqlite3_vfs*, const char* name) { return The().real->xNextSystemCall(The().real, name); }

}  // namespace

const char* NameOf(Call call) {
  static constexpr std::array<const char*, CALLS> NAMES{"open", "read",   "write",  "sync",     "truncate",
                                                        "lock", "delete", "access", "file size"};
  return NAMES[static_cast<int>(call)];
}

void Install() {
  State& state = The();
  if (state.real) return;
  sqlite3_initialize();
  state.real = sqlite3_vfs_find("unix");
  for (int slot = 0; slot < SLOTS; ++slot) {
    system_calls[slot] = state.real->xGetSystemCall(state.real, SLOT_NAMES[slot]);
    if (system_calls[slot]) state.real->xSetSystemCall(state.real, SLOT_NAMES[slot], REPLACEMENTS[slot]);
  }
  for (int version = 1; version <= 3; ++version) {
    sqlite3_io_methods& methods = state.methods[version - 1];
    methods = {version,
               Close,
               Read,
               Write,
               Truncate,
               Sync,
               FileSize,
               Lock,
               Unlock,
               CheckReservedLock,
               FileControl,
               SectorSize,
               DeviceCharacteristics,
               nullptr,
               nullptr,
               nullptr,
               nullptr,
               nullptr,
               nullptr};
    if (version >= 2) {
      methods.xShmMap = ShmMap, methods.xShmLock = ShmLock, methods.xShmBarrier = ShmBarrier;
      methods.xShmUnmap = ShmUnmap;
    }
    if (version >= 3) methods.xFetch = Fetch, methods.xUnfetch = Unfetch;
  }
  state.vfs = {3,
               static_cast<int>(REAL_OFFSET) + state.real->szOsFile,
               state.real->mxPathname,
               nullptr,
               "faulty",
               nullptr,
               Open,
               Delete,
               Access,
               FullPathname,
               DlOpen,
               DlError,
               DlSym,
               DlClose,
               Randomness,
               Sleep,
               CurrentTime,
               GetLastError,
               CurrentTimeInt64,
               SetSystemCall,
               GetSystemCall,
               NextSystemCall};
  sqlite3_vfs_register(&state.vfs, 1);
}

// Laid before the tests start, so that it lies under whatever a store lays over SQLite's system calls, in a test of
// this program that comes first: those then see each fault as they would a real disk's.
const bool INSTALLED_FIRST = (Install(), true);

void Arm(std::vector<Fault> faults, long most_calls) {
  Install();
  State& state = The();
  state.faults.clear();
  for (const Fault& fault : faults) state.faults.push_back({fault});
  state.most_calls = most_calls;
  state.calls = 0;
  state.counts = {};
  state.made.clear();
  state.fired.clear();
  state.counting = state.armed = true;
}

void Name(std::string what) { The().what = std::move(what); }

void Disarm() {
  The().armed = false;
  The().faults.clear();
  The().most_calls = std::numeric_limits<long>::max();
}

int Count(Call call, On on) {
  int count = 0;
  for (const File file : {File::Database, File::Journal, File::Other}) {
    if (Aims(on, file)) count += The().counts[static_cast<int>(call)][static_cast<int>(file)];
  }
  return count;
}

const std::vector<Made>& CallsMade() { return The().made; }
const std::vector<Fired>& FaultsFired() { return The().fired; }

int AnswerTo(Call call, int error) {
  switch (call) {
    case Call::Open: return SQLITE_CANTOPEN;
    case Call::Read:
      // A read that the device could not make is taken for a damaged file system.
      return error == EIO || error == ERANGE || error == ENXIO ? SQLITE_IOERR_CORRUPTFS : SQLITE_IOERR_READ;
    case Call::Write: return error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    case Call::Sync: return SQLITE_IOERR_FSYNC;
    case Call::Truncate: return SQLITE_IOERR_TRUNCATE;
    case Call::Lock:
      switch (error) {
        case EACCES:
        case EAGAIN:
        case ETIMEDOUT:
        case EBUSY:
        case EINTR:
        case ENOLCK: return SQLITE_BUSY;
        case EPERM: return SQLITE_PERM;
        default: return SQLITE_IOERR_LOCK;
      }
    case Call::Delete: return error == ENOENT ? SQLITE_IOERR_DELETE_NOENT : SQLITE_IOERR_DELETE;
    case Call::Access: return SQLITE_OK;
    case Call::FileSize: return SQLITE_IOERR_FSTAT;
  }
  return SQLITE_IOERR;
}

}  // namespace curio::faulty_vfs
