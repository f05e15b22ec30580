#include "platform/faulty_vfs.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <set>
#include <string_view>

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
  bool armed = false;
  std::vector<Armed> faults;
  long most_calls = 0;
  long calls = 0;
  std::array<std::array<int, 3>, CALLS> counts{};
  std::vector<Made> made;
  std::vector<Fired> fired;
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
  if (!state.armed) return nullptr;
  if (++state.calls > state.most_calls) {
    std::fprintf(stderr, "the disk was called %ld times without end, the last a %s\n", state.calls, NameOf(call));
    _exit(CALLED_WITHOUT_END);
  }
  ++state.counts[static_cast<int>(call)][static_cast<int>(file)];
  if (state.made.size() < 100'000) state.made.push_back({call, file});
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

// Answers a fault on an open file as the unix file system would.
int Fail(FaultyFile* file, Call call, const Fault& fault) {
  const int answer = AnswerTo(call, fault.error);
  // A lock refused as held by another is no failure of the system, nor is a full disk.
  if (answer != SQLITE_BUSY && answer != SQLITE_FULL) file->last_errno = fault.error;
  if (answer == SQLITE_FULL) file->last_errno = 0;
  errno = fault.error;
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
  const Fault* fault = Meet(Call::Read, faulty->file);
  if (!fault) return real->pMethods->xRead(real, buffer, amount, offset);
  if (fault->answer == Answer::Error) return Fail(faulty, Call::Read, *fault);
  const int part = amount / 2;
  const int answer = part > 0 ? real->pMethods->xRead(real, buffer, part, offset) : SQLITE_OK;
  if (answer != SQLITE_OK && answer != SQLITE_IOERR_SHORT_READ) return answer;
  if (answer == SQLITE_OK) std::memset(static_cast<char*>(buffer) + part, 0, static_cast<std::size_t>(amount - part));
  faulty->last_errno = 0;
  return SQLITE_IOERR_SHORT_READ;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Real(file);
  if (const Fault* fault = Meet(Call::Write, Faulty(file)->file)) return Fail(Faulty(file), Call::Write, *fault);
  return real->pMethods->xWrite(real, buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_file* real = Real(file);
  if (const Fault* fault = Meet(Call::Truncate, Faulty(file)->file)) return Fail(Faulty(file), Call::Truncate, *fault);
  return real->pMethods->xTruncate(real, size);
}

int Sync(sqlite3_file* file, int flags) {
  sqlite3_file* real = Real(file);
  if (const Fault* fault = Meet(Call::Sync, Faulty(file)->file)) return Fail(Faulty(file), Call::Sync, *fault);
  return real->pMethods->xSync(real, flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = Real(file);
  if (const Fault* fault = Meet(Call::FileSize, Faulty(file)->file)) return Fail(Faulty(file), Call::FileSize, *fault);
  return real->pMethods->xFileSize(real, size);
}

int Lock(sqlite3_file* file, int level) {
  sqlite3_file* real = Real(file);
  if (const Fault* fault = Meet(Call::Lock, Faulty(file)->file)) return Fail(Faulty(file), Call::Lock, *fault);
  return real->pMethods->xLock(real, level);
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
  int answer = SQLITE_OK;
  if (const Fault* fault = Meet(Call::Open, faulty->file)) {
    // The unix file system tries a file that it may not open to write again to read only, but not a journal that it
    // is to make in a folder that it may not write.
    const bool new_journal = faulty->file == File::Journal && (flags & SQLITE_OPEN_CREATE);
    struct stat status {};
    if (new_journal && fault->error == EACCES && name && stat(name, &status) != 0) {
      answer = SQLITE_READONLY_DIRECTORY;
    } else if (fault->from_then_on || !(flags & SQLITE_OPEN_READWRITE)) {
      answer = AnswerTo(Call::Open, fault->error);
    } else {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
      answer = SQLITE_OK;
    }
    if (answer != SQLITE_OK) {
      errno = fault->error;
      return answer;
    }
  }
  answer = state.real->xOpen(state.real, name, faulty->real, flags, out_flags);
  if (const sqlite3_io_methods* real = faulty->real->pMethods) {
    faulty->base.pMethods = &state.methods[std::clamp(real->iVersion, 1, 3) - 1];
  }
  return answer;
}

int Delete(sqlite3_vfs*, const char* name, int sync_folder) {
  State& state = The();
  if (const Fault* fault = Meet(Call::Delete, FileOfPath(name))) {
    errno = fault->error;
    return AnswerTo(Call::Delete, fault->error);
  }
  return state.real->xDelete(state.real, name, sync_folder);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  State& state = The();
  if (const Fault* fault = Meet(Call::Access, FileOfPath(name))) {
    // The unix file system takes a look that fails for a file that is not there.
    errno = fault->error;
    *result = 0;
    return SQLITE_OK;
  }
  return state.real->xAccess(state.real, name, flags, result);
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
  if (!The().armed) return The().real->xSleep(The().real, microseconds);
  if (++The().calls > The().most_calls) {
    std::fprintf(stderr, "the disk was waited on %ld times without end\n", The().calls);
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
  state.armed = true;
}

void Disarm() {
  The().armed = false;
  The().faults.clear();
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
