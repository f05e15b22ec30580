#pragma once

// A disk that fails where a test says, under SQLite. Once installed it is SQLite's default file system, laid over the
// unix one: every call passes through to that, but the calls that a fault is aimed at answer as the unix one answers
// when the system call under it fails with that errno (the errno included, as sqlite3_system_errno and
// SQLITE_FCNTL_LAST_ERRNO tell it), or come back cut short, or end the process there, as a crash or a kill would.
//
// It counts the calls of each kind on each file, so that a test can aim at the Nth write of the journal, or at each
// call that a change makes in turn. The state is the process's own: a child forked to be killed takes the faults it
// is given there, and leaves its parent's as they were.

#include <cerrno>
#include <string>
#include <vector>

namespace curio::faulty_vfs {

enum class Call { Open, Read, Write, Sync, Truncate, Lock, Delete, Access, FileSize };
inline constexpr int CALLS = 9;
const char* NameOf(Call call);

// What a file is to SQLite: the database, its rollback journal, or any other (a temporary file, a write-ahead log).
enum class File { Database, Journal, Other };
// The files that a fault is aimed at.
enum class On { AnyFile, Database, Journal, DatabaseAndJournal };

enum class Answer {
  Error,      // the call fails with `error`
  ShortRead,  // a read comes back with its first part, the rest zeroed, as from a disk that stopped in the middle
  Exit,       // the process ends before the call is made
};

struct Fault {
  Call call;
  int error = EIO;
  // The call of that kind on those files, counted from 0 since the faults were armed.
  int at = 0;
  // Every such call from that one on fails too, as on a disk that stopped; otherwise only that one, and the system
  // call that the unix file system makes again after it (an open that it tries again read-only) succeeds.
  bool from_then_on = false;
  On on = On::AnyFile;
  Answer answer = Answer::Error;
};

// A call that was made, in order: for a test that aims at each of them in turn.
struct Made {
  Call call;
  File file;
};

// A fault that answered a call.
struct Fired {
  Call call;
  File file;
  int error;
  Answer answer;
};

// The status of a process ended at a fault, and of one that went on calling the disk without end.
inline constexpr int ENDED_AT_FAULT = 86;
inline constexpr int CALLED_WITHOUT_END = 87;

// Makes it SQLite's default file system. A program that links it has it so from its start, passing every call through
// until a test arms a fault; again, it changes nothing.
void Install();

// Replaces the faults, and counts anew. While faults are armed, SQLite's waits for a lock pass at once, and a process
// that makes more than `most_calls` calls ends with CALLED_WITHOUT_END, saying so: an answer of the disk that some loop
// takes again and again shows as that, rather than as a test that never ends.
void Arm(std::vector<Fault> faults, long most_calls = 200'000);
// No fault any more, and no bound; the counts go on.
void Disarm();
// What the process does, for a process that ends as it went on calling without end to say.
void Name(std::string what);

// The calls made since the faults were last armed, and those made while they were.
int Count(Call call, On on = On::AnyFile);
const std::vector<Made>& CallsMade();
const std::vector<Fired>& FaultsFired();

// The answer of the unix file system when the system call under `call` fails with `error`: an SQLite result code.
int AnswerTo(Call call, int error);

}  // namespace curio::faulty_vfs
