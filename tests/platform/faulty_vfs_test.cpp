#include "platform/faulty_vfs.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/temp_folder.h"

namespace curio::faulty_vfs {
namespace {

constexpr int ERRORS[] = {EIO, EACCES, EROFS, ENOSPC, ENFILE, ESTALE, ENOMEM, ELOOP, EPERM};
constexpr int PAGE = 4096;

// The system calls under the unix file system, each of which fails while `failures` is not 0 (counting down; below 0
// for ever).
int failing_error = 0;
int failures = 0;
// A read that gives no more than this, and then nothing, as a file that ended there; below 0 while reads are whole.
long cut_after = -1;

bool FailsNow() {
  if (failures == 0) return false;
  if (failures > 0) --failures;
  errno = failing_error;
  return true;
}

int FailingOpen(const char* path, int flags, int mode) { return FailsNow() ? -1 : open(path, flags, mode); }
ssize_t FailingRead(int file, void* buffer, size_t size) { return FailsNow() ? -1 : read(file, buffer, size); }
ssize_t FailingPread(int file, void* buffer, size_t size, off_t at) {
  if (cut_after < 0) return FailsNow() ? -1 : pread(file, buffer, size, at);
  const ssize_t got = pread(file, buffer, std::min(size, static_cast<size_t>(cut_after)), at);
  cut_after -= got;
  return got;
}
ssize_t FailingWrite(int file, const void* buffer, size_t size) { return FailsNow() ? -1 : write(file, buffer, size); }
ssize_t FailingPwrite(int file, const void* buffer, size_t size, off_t at) {
  return FailsNow() ? -1 : pwrite(file, buffer, size, at);
}
int FailingFtruncate(int file, off_t size) { return FailsNow() ? -1 : ftruncate(file, size); }
int FailingFcntl(int file, int operation, ...) {
  va_list arguments;
  va_start(arguments, operation);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  if ((operation == F_SETLK || operation == F_SETLKW) && FailsNow()) return -1;
  return fcntl(file, operation, argument);
}
int FailingUnlink(const char* path) { return FailsNow() ? -1 : unlink(path); }
int FailingStat(const char* path, struct stat* status) { return FailsNow() ? -1 : stat(path, status); }
int FailingAccess(const char* path, int mode) { return FailsNow() ? -1 : access(path, mode); }
int FailingFstat(int file, struct stat* status) { return FailsNow() ? -1 : fstat(file, status); }

struct SystemCall {
  const char* name;
  sqlite3_syscall_ptr failing;
};

// The system calls that each call of the file system makes, which fail in its place. A sync has none that can be
// replaced.
std::vector<SystemCall> SystemCallsOf(Call call) {
  const auto as = [](auto function) { return reinterpret_cast<sqlite3_syscall_ptr>(function); };
  switch (call) {
    case Call::Open: return {{"open", as(FailingOpen)}};
    case Call::Read: return {{"read", as(FailingRead)}, {"pread", as(FailingPread)}, {"pread64", as(FailingPread)}};
    case Call::Write:
      return {{"write", as(FailingWrite)}, {"pwrite", as(FailingPwrite)}, {"pwrite64", as(FailingPwrite)}};
    case Call::Truncate: return {{"ftruncate", as(FailingFtruncate)}};
    case Call::Lock: return {{"fcntl", as(FailingFcntl)}};
    case Call::Delete: return {{"unlink", as(FailingUnlink)}};
    case Call::Access: return {{"stat", as(FailingStat)}, {"access", as(FailingAccess)}};
    case Call::FileSize: return {{"fstat", as(FailingFstat)}};
    case Call::Sync: return {};
  }
  return {};
}

// What a call answered, and the errno that SQLite would take from it.
struct Outcome {
  int answer = SQLITE_OK;
  bool read_only = false;  // of an open
  int last_errno = 0;      // of the file, where it opened
  int error = 0;           // the thread's, where the call failed
  std::string read;        // of a read: the bytes that it gave

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << "answer " << outcome.answer << (outcome.read_only ? " read only" : "") << ", last errno "
             << outcome.last_errno << ", errno " << outcome.error << ", read " << outcome.read.size() << " bytes";
}

class OneFile {
 public:
  explicit OneFile(std::string path) : path_(std::move(path)) {}

  // Makes the call on a file of two pages through `vfs`, with `failing` put in place just before it and taken away
  // just after.
  Outcome Make(sqlite3_vfs* vfs, Call call, const std::function<void(bool)>& failing) const {
    {
      const std::string pages(2 * PAGE, 'p');
      const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      EXPECT_EQ(write(file, pages.data(), pages.size()), static_cast<ssize_t>(pages.size()));
      close(file);
    }
    Outcome outcome;
    auto memory = std::make_unique<std::max_align_t[]>(vfs->szOsFile / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(memory.get());
    const int flags = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int out_flags = 0;
    if (call != Call::Open) {
      EXPECT_EQ(vfs->xOpen(vfs, path_.c_str(), file, flags, &out_flags), SQLITE_OK);
    }
    std::vector<char> buffer(PAGE, 'b');
    sqlite3_int64 size = 0;
    int exists = -1;
    failing(true);
    switch (call) {
      case Call::Open: outcome.answer = vfs->xOpen(vfs, path_.c_str(), file, flags, &out_flags); break;
      case Call::Read:
        outcome.answer = file->pMethods->xRead(file, buffer.data(), PAGE, PAGE);
        outcome.read.assign(buffer.begin(), buffer.end());
        break;
      case Call::Write: outcome.answer = file->pMethods->xWrite(file, buffer.data(), PAGE, 0); break;
      case Call::Sync: outcome.answer = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL); break;
      case Call::Truncate: outcome.answer = file->pMethods->xTruncate(file, PAGE); break;
      case Call::Lock: outcome.answer = file->pMethods->xLock(file, SQLITE_LOCK_SHARED); break;
      case Call::Delete: outcome.answer = vfs->xDelete(vfs, path_.c_str(), 0); break;
      case Call::Access: outcome.answer = vfs->xAccess(vfs, path_.c_str(), SQLITE_ACCESS_EXISTS, &exists); break;
      case Call::FileSize: outcome.answer = file->pMethods->xFileSize(file, &size); break;
    }
    const int error = errno;
    failing(false);
    if (outcome.answer != SQLITE_OK) outcome.error = error;
    if (call == Call::Access) outcome.answer = exists;
    if (call == Call::Open) outcome.read_only = (out_flags & SQLITE_OPEN_READONLY) != 0;
    if (file->pMethods) {
      if (call != Call::Open && call != Call::Delete && call != Call::Access) {
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &outcome.last_errno);
      }
      file->pMethods->xClose(file);
    }
    return outcome;
  }

 private:
  std::string path_;
};

struct Case {
  Call call;
  int error;
  bool from_then_on;
};

std::string Describe(const Case& one) {
  return std::string(NameOf(one.call)) + " failing with " + strerrordesc_np(one.error) +
         (one.from_then_on ? ", from then on" : ", once");
}

// Each fault answers as the unix file system does when the system call under it fails so: the result, the errno
// kept for the file and the thread's, and an open that it tries again to read only; also where the fault cannot be
// made in the system call, and is answered in its place.
TEST(FaultyVfs, AnswersAsTheSystemCallFailingWould) {
  Install();
  sqlite3_vfs* faulty = sqlite3_vfs_find(nullptr);
  sqlite3_vfs* unix = sqlite3_vfs_find("unix");
  ASSERT_NE(faulty, unix);
  TempFolder folder;
  const OneFile file(folder.Path("one.db"));
  for (int index = 0; index < CALLS; ++index) {
    const auto call = static_cast<Call>(index);
    for (const int error : ERRORS) {
      for (const bool from_then_on : {false, true}) {
        const Case one{call, error, from_then_on};
        const Outcome given = file.Make(faulty, call, [&](bool now) {
          if (now) {
            Arm({{.call = call, .error = error, .from_then_on = from_then_on}});
          } else {
            EXPECT_EQ(FaultsFired().size(), 1u) << Describe(one);
            Disarm();
          }
        });
        const std::vector<SystemCall> system_calls = SystemCallsOf(call);
        if (system_calls.empty()) {
          EXPECT_EQ(given, (Outcome{.answer = AnswerTo(call, error), .last_errno = error, .error = error}))
              << Describe(one);
          continue;
        }
        std::vector<sqlite3_syscall_ptr> former;
        const Outcome real = file.Make(unix, call, [&](bool now) {
          for (std::size_t at = 0; at < system_calls.size(); ++at) {
            if (now) former.push_back(unix->xGetSystemCall(unix, system_calls[at].name));
            unix->xSetSystemCall(unix, system_calls[at].name, now ? system_calls[at].failing : former[at]);
          }
          failing_error = error;
          failures = now ? (from_then_on ? -1 : 1) : 0;
        });
        EXPECT_EQ(given, real) << Describe(one);
        // Under something laid over the system calls that calls the system's own, it answers in their place.
        std::vector<sqlite3_syscall_ptr> own;
        const Outcome in_place = file.Make(faulty, call, [&](bool now) {
          for (std::size_t at = 0; at < system_calls.size(); ++at) {
            if (now) own.push_back(unix->xGetSystemCall(unix, system_calls[at].name));
            unix->xSetSystemCall(unix, system_calls[at].name, now ? nullptr : own[at]);
          }
          if (now) Arm({{.call = call, .error = error, .from_then_on = from_then_on}});
          if (!now) Disarm();
        });
        EXPECT_EQ(in_place, real) << Describe(one) << ", answered in place";
      }
    }
  }
}

// A read cut short answers as one from a file that ends halfway: the first half read, the rest zeroed.
TEST(FaultyVfs, CutsAReadShortAsAFileThatEndsThere) {
  Install();
  sqlite3_vfs* unix = sqlite3_vfs_find("unix");
  TempFolder folder;
  const OneFile file(folder.Path("one.db"));
  const Outcome cut = file.Make(sqlite3_vfs_find(nullptr), Call::Read, [](bool now) {
    if (now) Arm({{.call = Call::Read, .answer = Answer::ShortRead}});
    if (!now) Disarm();
  });
  std::vector<sqlite3_syscall_ptr> former;
  const Outcome real = file.Make(unix, Call::Read, [&](bool now) {
    const char* const names[] = {"pread", "pread64"};
    for (int at = 0; at < 2; ++at) {
      if (now) former.push_back(unix->xGetSystemCall(unix, names[at]));
      unix->xSetSystemCall(unix, names[at], now ? reinterpret_cast<sqlite3_syscall_ptr>(FailingPread) : former[at]);
    }
    cut_after = now ? PAGE / 2 : -1;
  });
  EXPECT_EQ(cut, real);
  EXPECT_EQ(cut.answer, SQLITE_IOERR_SHORT_READ);
  std::vector<sqlite3_syscall_ptr> own;
  const Outcome in_place = file.Make(sqlite3_vfs_find(nullptr), Call::Read, [&](bool now) {
    const char* const names[] = {"pread", "pread64"};
    for (int at = 0; at < 2; ++at) {
      if (now) own.push_back(unix->xGetSystemCall(unix, names[at]));
      unix->xSetSystemCall(unix, names[at], now ? nullptr : own[at]);
    }
    if (now) Arm({{.call = Call::Read, .answer = Answer::ShortRead}});
    if (!now) Disarm();
  });
  EXPECT_EQ(in_place, real) << "answered in place";
  EXPECT_EQ(cut.read, std::string(PAGE / 2, 'p') + std::string(PAGE / 2, '\0'));
}

// A database of one table, through the faulty file system, kept as SQLite keeps what a commit returned for.
class Database {
 public:
  explicit Database(std::string path) : path_(std::move(path)) {
    Install();
    sqlite3_open(path_.c_str(), &connection_);
    Run("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA cache_size=0");
  }
  Database(const Database&) = delete;
  ~Database() { sqlite3_close(connection_); }

  int Run(const std::string& statements) {
    return sqlite3_exec(connection_, statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
               ? SQLITE_OK
               : sqlite3_extended_errcode(connection_);
  }
  int Error() const { return sqlite3_system_errno(connection_); }
  std::string Rows() {
    std::string rows;
    sqlite3_exec(
        connection_, "SELECT x FROM t ORDER BY x",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) += std::string(values[0]) + ";";
          return 0;
        },
        &rows, nullptr);
    return rows;
  }

 private:
  std::string path_;
  sqlite3* connection_ = nullptr;
};

struct Reached {
  const char* what;
  Fault fault;
  const char* statement;
  int answer;
  int error;  // as sqlite3_system_errno tells it
};

// Each fault reaches SQLite's caller as a disk's would: SQLite takes a read that the device failed for damage, a write
// to a full disk for a full database, a lock refused for one held elsewhere, and a journal that it may not make for a
// folder that it may not write.
TEST(FaultyVfs, ReachesSQLitesCaller) {
  const char* const insert = "INSERT INTO t VALUES (2)";
  const char* const select = "SELECT * FROM t";
  const Reached cases[] = {
      {"a page that the device cannot read", {.call = Call::Read, .on = On::Database}, select, SQLITE_CORRUPT, 0},
      {"a page without memory to read it",
       {Call::Read, ENOMEM, 0, false, On::Database},
       select,
       SQLITE_IOERR_READ,
       ENOMEM},
      {"a journal that cannot be written", {.call = Call::Write, .on = On::Journal}, insert, SQLITE_IOERR_WRITE, EIO},
      {"a full disk", {Call::Write, ENOSPC, 0, false, On::Database}, insert, SQLITE_FULL, 0},
      // What fails in a commit keeps no errno for the caller.
      {"a sync", {Call::Sync, ESTALE, 0, false, On::Journal}, insert, SQLITE_IOERR_FSYNC, 0},
      {"a lock held elsewhere", {Call::Lock, EAGAIN}, select, SQLITE_BUSY, 0},
      {"a lock not allowed", {Call::Lock, EPERM}, select, SQLITE_PERM, 0},
      {"a lock that fails", {Call::Lock, EIO}, insert, SQLITE_IOERR_LOCK, EIO},
      {"a journal in a folder that may not be written",
       {Call::Open, EACCES, 0, false, On::Journal},
       insert,
       SQLITE_READONLY_DIRECTORY,
       0},
      {"a journal that cannot be opened", {Call::Open, ENFILE, 0, true, On::Journal}, insert, SQLITE_CANTOPEN, ENFILE},
      {"the size of the database", {.call = Call::FileSize, .on = On::Database}, select, SQLITE_IOERR_FSTAT, EIO},
      {"a journal that cannot be removed", {.call = Call::Delete, .on = On::Journal}, insert, SQLITE_IOERR_DELETE, 0},
      {"a journal that cannot be looked up", {.call = Call::Access, .on = On::Journal}, insert, SQLITE_OK, 0},
  };
  for (const Reached& one : cases) {
    TempFolder folder;
    {
      Database database(folder.Path("t.db"));
      ASSERT_EQ(database.Run("CREATE TABLE t(x); INSERT INTO t VALUES (1)"), SQLITE_OK);
    }
    Database database(folder.Path("t.db"));
    Arm({one.fault});
    EXPECT_EQ(database.Run(one.statement), one.answer) << one.what;
    EXPECT_EQ(database.Error(), one.error) << one.what;
    EXPECT_EQ(FaultsFired().size(), 1u) << one.what;
    Disarm();
    EXPECT_EQ(database.Rows(), one.answer == SQLITE_OK && one.statement == insert ? "1;2;" : "1;") << one.what;
  }
}

// A database opened while it could only be read gives every write the answer of a read-only file.
TEST(FaultyVfs, OpensReadOnlyWhereTheFirstOpenFails) {
  TempFolder folder;
  Database(folder.Path("t.db")).Run("CREATE TABLE t(x); INSERT INTO t VALUES (1)");
  Arm({{Call::Open, EROFS, 0, false, On::Database}});
  Database database(folder.Path("t.db"));
  Disarm();
  EXPECT_EQ(database.Run("INSERT INTO t VALUES (2)"), SQLITE_READONLY);
  EXPECT_EQ(database.Rows(), "1;");
}

// The calls are counted by kind and file, so that a fault can be aimed at the last write of a commit, which then rolls
// back, and one aimed past it changes nothing.
TEST(FaultyVfs, AimsAtTheNthCall) {
  TempFolder folder;
  Database database(folder.Path("t.db"));
  database.Run("CREATE TABLE t(x); INSERT INTO t VALUES (1)");
  Arm({});
  database.Run("INSERT INTO t VALUES (2)");
  const int writes = Count(Call::Write, On::Database);
  EXPECT_GT(Count(Call::Write, On::Journal), 0);
  EXPECT_GE(Count(Call::Sync, On::DatabaseAndJournal), 2);
  EXPECT_EQ(Count(Call::Write), writes + Count(Call::Write, On::Journal));
  ASSERT_EQ(CallsMade().size(),
            static_cast<std::size_t>(Count(Call::Open) + Count(Call::Read) + Count(Call::Write) + Count(Call::Sync) +
                                     Count(Call::Truncate) + Count(Call::Lock) + Count(Call::Delete) +
                                     Count(Call::Access) + Count(Call::FileSize)));
  Arm({{Call::Write, EIO, writes - 1, false, On::Database}});
  EXPECT_EQ(database.Run("INSERT INTO t VALUES (3)"), SQLITE_IOERR_WRITE);
  Arm({{Call::Write, EIO, writes, false, On::Database}});
  EXPECT_EQ(database.Run("INSERT INTO t VALUES (4)"), SQLITE_OK);
  EXPECT_THAT(FaultsFired(), testing::IsEmpty());
  Disarm();
  EXPECT_EQ(database.Rows(), "1;2;4;");
}

// A process ended at any write or sync of a commit leaves the database as it was, or with the change whole where the
// journal was already gone.
TEST(FaultyVfs, EndsTheProcessAtAWriteOrASync) {
  TempFolder folder;
  const std::string path = folder.Path("t.db");
  Database(path).Run("CREATE TABLE t(x); INSERT INTO t VALUES (1)");
  Arm({});
  Database(path).Run("INSERT INTO t VALUES (2)");
  std::vector<Made> made;
  for (const Made& call : CallsMade()) {
    if (call.call == Call::Write || call.call == Call::Sync) made.push_back(call);
  }
  Disarm();
  ASSERT_GE(made.size(), 4u);
  for (const Made& call : made) {
    const On on = call.file == File::Database ? On::Database : call.file == File::Journal ? On::Journal : On::AnyFile;
    int at = 0;
    for (const Made* before = made.data(); before != &call; ++before)
      at += before->call == call.call && before->file == call.file;
    const pid_t child = fork();
    if (child == 0) {
      Arm({{.call = call.call, .at = at, .on = on, .answer = Answer::Exit}});
      Database(path).Run("INSERT INTO t VALUES (3)");
      _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == ENDED_AT_FAULT) << NameOf(call.call) << " " << at;
    EXPECT_EQ(Database(path).Rows(), "1;2;") << NameOf(call.call) << " " << at;
  }
}

// A loop that takes an answer of the disk again and again ends the process rather than the test's time.
TEST(FaultyVfs, EndsACallerThatNeverStops) {
  TempFolder folder;
  Database(folder.Path("t.db")).Run("CREATE TABLE t(x)");
  const pid_t child = fork();
  if (child == 0) {
    Database database(folder.Path("t.db"));
    Arm({{.call = Call::Lock, .error = EAGAIN, .from_then_on = true}}, 1000);
    for (;;) database.Run("SELECT * FROM t");
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == CALLED_WITHOUT_END);
}

}  // namespace
}  // namespace curio::faulty_vfs
