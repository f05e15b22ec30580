#include "platform/database.h"

#include <sqlite3.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/format.h"

namespace curio {
namespace {

// A path through a folder's descriptor, which the kernel follows to the folder wherever it is now.
constexpr std::string_view THROUGH_DESCRIPTOR = "/proc/self/fd/";

// How long a write waits for a game that is reading the database at that moment: reads are short.
constexpr int BUSY_WAIT_MS = 2000;

// A file system laid over another that takes a name through a folder's descriptor as it is: the one below would
// resolve the link to the folder's present name, and the journal would follow that name, not the folder. It reads the
// database and its journal whole or not at all (WholeReads). Every other call goes to the one below.
struct KeepingNames {
  sqlite3_vfs vfs{};
  std::string name;
};

sqlite3_vfs* Below(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// The methods of a file opened below, but for its reads: the database takes a read that comes back short for one past
// the end of the file, and reads the rest as zeros. Within the file it is a read cut short, as a network or FUSE file
// system may answer, and fails as any read that the disk failed: what the file holds is not known now.
struct WholeReads {
  sqlite3_io_methods methods;  // first, so that a file's methods lead back here
  const sqlite3_io_methods* below;
};

int ReadWhole(sqlite3_file* file, void* into, int size, sqlite3_int64 offset) {
  const sqlite3_io_methods* const below = reinterpret_cast<const WholeReads*>(file->pMethods)->below;
  const int code = below->xRead(file, into, size, offset);
  if (code != SQLITE_IOERR_SHORT_READ) return code;
  sqlite3_int64 file_size = 0;
  if (below->xFileSize(file, &file_size) != SQLITE_OK || offset + size <= file_size) return SQLITE_IOERR_READ;
  return code;
}

const sqlite3_io_methods* WithWholeReads(const sqlite3_io_methods* below) {
  static std::mutex guard;
  static std::map<const sqlite3_io_methods*, std::unique_ptr<WholeReads>> made;
  const std::lock_guard<std::mutex> lock(guard);
  std::unique_ptr<WholeReads>& over = made[below];
  if (!over) {
    over = std::make_unique<WholeReads>(WholeReads{*below, below});
    over->methods.xRead = ReadWhole;
  }
  return &over->methods;
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  const int code = Below(vfs)->xOpen(Below(vfs), name, file, flags, out_flags);
  if (code == SQLITE_OK && file->pMethods && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL))) {
    file->pMethods = WithWholeReads(file->pMethods);
  }
  return code;
}
int Delete(sqlite3_vfs* vfs, const char* name, int sync_folder) {
  return Below(vfs)->xDelete(Below(vfs), name, sync_folder);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return Below(vfs)->xAccess(Below(vfs), name, flags, result);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  const std::string_view path = name;
  if (!path.starts_with(THROUGH_DESCRIPTOR)) return Below(vfs)->xFullPathname(Below(vfs), name, size, out);
  if (path.size() >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, path.data(), path.size() + 1);
  return SQLITE_OK;
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Below(vfs)->xDlOpen(Below(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* message) { Below(vfs)->xDlError(Below(vfs), size, message); }
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
  return Below(vfs)->xDlSym(Below(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) { Below(vfs)->xDlClose(Below(vfs), library); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return Below(vfs)->xRandomness(Below(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int microseconds) { return Below(vfs)->xSleep(Below(vfs), microseconds); }
int CurrentTime(sqlite3_vfs* vfs, double* now) { return Below(vfs)->xCurrentTime(Below(vfs), now); }
int GetLastError(sqlite3_vfs* vfs, int size, char* message) {
  return Below(vfs)->xGetLastError(Below(vfs), size, message);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) { return Below(vfs)->xCurrentTimeInt64(Below(vfs), now); }

// The one laid over the default file system of the moment, made the first time that one is met: a test may lay a
// file system of its own over the unix one.
const char* KeepingNamesOverDefault() {
  static std::mutex guard;
  static std::map<sqlite3_vfs*, std::unique_ptr<KeepingNames>> made;
  const std::lock_guard<std::mutex> lock(guard);
  sqlite3_vfs* const below = sqlite3_vfs_find(nullptr);
  std::unique_ptr<KeepingNames>& over = made[below];
  if (!over) {
    over = std::make_unique<KeepingNames>();
    over->name = Cat("curio-keeping-names-", made.size());
    sqlite3_vfs& vfs = over->vfs;
    vfs.iVersion = below->iVersion < 2 ? 1 : 2;
    vfs.szOsFile = below->szOsFile;
    vfs.mxPathname = below->mxPathname;
    vfs.zName = over->name.c_str();
    vfs.pAppData = below;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    if (vfs.iVersion >= 2) vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&vfs, 0);
  }
  return over->name.c_str();
}

// Far more than a signal ever interrupts one call in a row; a disk that answers so for good answers EIO after it.
constexpr int MOST_INTERRUPTIONS = 100;

// The system call that SQLite called by this name before, for each name that a bounded one stands in for.
template <int NAME, typename Result, typename... Arguments>
struct Bounded {
  static inline Result (*before)(Arguments...) = nullptr;

  static Result Call(Arguments... arguments) {
    for (int tries = 1;; ++tries) {
      const Result result = before(arguments...);
      if (result >= 0 || errno != EINTR) return result;
      if (tries == MOST_INTERRUPTIONS) {
        errno = EIO;
        return result;
      }
    }
  }

  static void Lay(sqlite3_vfs* vfs, const char* name) {
    const sqlite3_syscall_ptr found = vfs->xGetSystemCall(vfs, name);
    if (!found) return;
    before = reinterpret_cast<Result (*)(Arguments...)>(found);
    vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(&Call));
  }
};

// SQLite's fcntl takes a third argument for the commands that need one: a lock, or a number of the size of one.
int (*fcntl_before)(int, int, ...) = nullptr;

int BoundedFcntl(int descriptor, int command, ...) {
  va_list rest;
  va_start(rest, command);
  void* const argument = va_arg(rest, void*);
  va_end(rest);
  return Bounded<0, int, int, int, void*>::Call(descriptor, command, argument);
}

}  // namespace

DatabaseError::DatabaseError(const std::string& what, int code, int system_error)
    : std::runtime_error(what), code(code), system_error(system_error) {}

bool DatabaseError::IsDamage() const {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool DatabaseError::IsRefusal() const { return (code & 0xff) == SQLITE_CONSTRAINT; }

bool DatabaseError::IsOpening() const { return (code & 0xff) == SQLITE_CANTOPEN; }

bool DatabaseError::IsReadOnly() const { return (code & 0xff) == SQLITE_READONLY; }

DatabaseError SystemFailure(std::string_view what, int error) {
  return {Cat("cannot ", what, ": ", std::strerror(error)), SQLITE_IOERR, error};
}

DiskAnswer AnswerTo(const DatabaseError& error, bool writing) {
  if (error.IsDamage()) return DiskAnswer::Damaged;
  if (writing) return DiskAnswer::CannotSave;
  // Only where a system call failed under it is its errno this failure's own.
  const int primary = error.code & 0xff;
  const bool by_the_system =
      primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_PERM || primary == SQLITE_READONLY;
  if (primary == SQLITE_PERM || (by_the_system && (error.system_error == EACCES || error.system_error == EPERM))) {
    return DiskAnswer::NotAllowed;
  }
  return DiskAnswer::CannotRead;
}

Database::Database(const std::string& path, Access access) {
  const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX |
                    SQLITE_OPEN_EXRESCODE;
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, KeepingNamesOverDefault());
  if (code != SQLITE_OK) {
    const DatabaseError failure =
        db_ ? Failure(code, Cat("open ", path)) : DatabaseError(Cat("cannot open ", path, ": out of memory"), code, 0);
    sqlite3_close(db_);
    throw failure;
  }
  sqlite3_busy_timeout(db_, BUSY_WAIT_MS);
}

Database::~Database() { sqlite3_close(db_); }

bool Database::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void Database::Run(std::string_view sql) {
  const std::string text(sql);
  const int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) throw Failure(code, text);
}

std::int64_t Database::LastRow() const { return sqlite3_last_insert_rowid(db_); }

DatabaseError Database::Failure(int code, std::string_view what) const {
  const int system_error = sqlite3_system_errno(db_);
  std::string why = sqlite3_errmsg(db_);
  if (why == "not an error" || why.empty()) why = sqlite3_errstr(code);
  const std::string errno_text = system_error != 0 ? Cat(" (", std::strerror(system_error), ")") : "";
  return {Cat("cannot ", what, ": ", why, errno_text), code, system_error};
}

Statement::Statement(const Database& db, std::string_view sql) : db_(db) {
  const int code = sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  if (code != SQLITE_OK) throw db.Failure(code, Cat("prepare ", sql));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int parameter, std::int64_t number) {
  if (const int code = sqlite3_bind_int64(statement_, parameter, number); code != SQLITE_OK) {
    throw db_.Failure(code, "bind a number");
  }
  return *this;
}

Statement& Statement::Bind(int parameter, std::string_view text) {
  const int code = sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) throw db_.Failure(code, "bind a text");
  return *this;
}

Statement& Statement::Bind(int parameter, const std::optional<std::string>& text) {
  if (text) return Bind(parameter, std::string_view(*text));
  if (const int code = sqlite3_bind_null(statement_, parameter); code != SQLITE_OK) throw db_.Failure(code, "bind");
  return *this;
}

Statement& Statement::BindBytes(int parameter, std::string_view bytes) {
  const int code = sqlite3_bind_blob64(statement_, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) throw db_.Failure(code, "bind bytes");
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  throw db_.Failure(code, Cat("run ", sqlite3_sql(statement_)));
}

void Statement::Run() {
  while (Step()) continue;
}

void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::Text(int column) const {
  // The bytes as they are, whatever their type: a text is read whole, also where it holds a zero.
  const void* bytes = sqlite3_column_blob(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
  if (IsNull(column)) return std::nullopt;
  return Text(column);
}

Transaction::Transaction(Database& db, Kind kind) : db_(db) {
  db.Run(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
  // SQLite rolls some failed transactions back by itself; one still open is rolled back here, and where that fails
  // too, its journal rolls it back at the next use of the database, by this game or another.
  if (open_ && !sqlite3_get_autocommit(db_.Handle())) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  db_.Run("COMMIT");
  open_ = false;
}

void BoundRetriesOfSystemCalls() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_initialize();
    sqlite3_vfs* const unix = sqlite3_vfs_find("unix");
    if (!unix || unix->iVersion < 3) return;
    Bounded<1, int, const char*, int, int>::Lay(unix, "open");
    Bounded<2, ssize_t, int, void*, std::size_t>::Lay(unix, "read");
    Bounded<3, ssize_t, int, const void*, std::size_t>::Lay(unix, "write");
    Bounded<4, ssize_t, int, void*, std::size_t, off_t>::Lay(unix, "pread");
    Bounded<5, ssize_t, int, const void*, std::size_t, off_t>::Lay(unix, "pwrite");
    Bounded<6, ssize_t, int, void*, std::size_t, off64_t>::Lay(unix, "pread64");
    Bounded<7, ssize_t, int, const void*, std::size_t, off64_t>::Lay(unix, "pwrite64");
    Bounded<8, int, int, off_t>::Lay(unix, "ftruncate");
    if (const sqlite3_syscall_ptr found = unix->xGetSystemCall(unix, "fcntl")) {
      fcntl_before = reinterpret_cast<int (*)(int, int, ...)>(found);
      Bounded<0, int, int, int, void*>::before = [](int descriptor, int command, void* argument) {
        return fcntl_before(descriptor, command, argument);
      };
      unix->xSetSystemCall(unix, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&BoundedFcntl));
    }
  });
}

}  // namespace curio
