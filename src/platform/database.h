#pragma once

// A small wrapper of SQLite's C API: a connection, a statement, a transaction, and what the disk answered.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace curio {

// What the disk answered the last time the database was read or written. Damage is only what the database itself
// says is damage twice, the second time after it was opened again; anything else is an answer of the moment.
enum class DiskAnswer {
  Done,
  Damaged,     // SQLITE_CORRUPT or SQLITE_NOTADB, again after the database was opened anew
  NotAllowed,  // a right refused (EACCES, EPERM) to a read
  CannotRead,  // any other failure to read
  CannotSave,  // any failure to write, a full disk and a right refused included
};

// A call of the database that failed: SQLite's extended result code, and the errno of the system call that failed
// under it, where one did.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, int code, int system_error);

  // SQLITE_CORRUPT or SQLITE_NOTADB: what the database takes for damage, this time.
  bool IsDamage() const;
  // A name or row that a constraint refuses.
  bool IsRefusal() const;
  // The file could not be opened at all.
  bool IsOpening() const;
  // A write turned away by a database opened only to be read.
  bool IsReadOnly() const;

  int code;
  int system_error;
};

// A system call that failed outside the database, for a change that it stops: an I/O error of the database.
DatabaseError SystemFailure(std::string_view what, int error);

// The answer that a failure gives to a read, or to a write. Damage seen once is told as such: whether it is damage
// is for the caller to find, by opening the database again.
DiskAnswer AnswerTo(const DatabaseError& error, bool writing);

// A connection to one database file, opened by a path that may run through a folder's descriptor
// (/proc/self/fd/N/NAME): its journal then goes beside it in that folder wherever the folder is moved, since the path
// is never resolved to the folder's name of the moment. It makes no file: the file is there, or the open fails.
class Database {
 public:
  enum class Access { ReadWrite, ReadOnly };

  Database(const std::string& path, Access access);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Whether it could only be opened to be read, though it was asked for to be written: the file may not be written,
  // or its opening for writing failed this time and it was opened to be read instead.
  bool IsReadOnly() const;
  // Runs statements that give no rows.
  void Run(std::string_view sql);
  std::int64_t LastRow() const;
  // For a failure that SQLite reported with `code` while doing `what`.
  DatabaseError Failure(int code, std::string_view what) const;

  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// One statement, prepared once and stepped through its rows. Columns and parameters count from 0 and 1, as SQLite's.
class Statement {
 public:
  Statement(const Database& db, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  Statement& Bind(int parameter, std::int64_t number);
  Statement& Bind(int parameter, std::string_view text);
  Statement& Bind(int parameter, const std::optional<std::string>& text);
  Statement& BindBytes(int parameter, std::string_view bytes);

  // True with a row to read, false once there are no more.
  bool Step();
  // Steps to the end, for a statement that gives no rows.
  void Run();
  // For another run, with no parameter bound.
  void Reset();

  bool IsNull(int column) const;
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;
  std::optional<std::string> OptionalText(int column) const;

 private:
  const Database& db_;
  sqlite3_stmt* statement_ = nullptr;
};

// A transaction that rolls back unless it is committed: one that fails leaves the database as it was.
class Transaction {
 public:
  enum class Kind {
    Read,
    Write,  // takes the right to write at its start, so that a busy database is found before anything is changed
  };

  Transaction(Database& db, Kind kind);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

// The unix file system of SQLite tries a system call again for as long as it answers EINTR. Once per process, each
// such call is given one that tries again a bounded number of times and then answers EIO, so that no disk can keep
// the game waiting.
void BoundRetriesOfSystemCalls();

}  // namespace curio
