#include "platform/read_in.h"

#include <set>
#include <system_error>
#include <utility>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/user_files.h"

namespace curio {
namespace {

// Kept beside the profiles, and read as the settings were: a table, or nothing.
constexpr char SETTINGS_FILE[] = "settings.json";

bool IsKeptFile(std::string_view name) { return name == SETTINGS_FILE || ProfileStore::IsOwnFile(name); }

// One of the files kept, one set aside from them, or the draft of a save of one that was broken off.
bool IsEarlierGamesFile(std::string_view name) {
  if (IsKeptFile(name)) return true;
  if (const std::string from = UserFiles::SetAsideFrom(name); !from.empty()) return IsKeptFile(from);
  return name.ends_with(Folder::DRAFT_SUFFIX) && IsKeptFile(name.substr(0, name.size() - Folder::DRAFT_SUFFIX.size()));
}

bool IsRefused(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

// Where the folder may not be listed, the files are found by the names that they have: the ones kept there (as the
// lists there, or those already put away, name them), each with its draft and the files set aside from it, which take
// the first free numbers.
std::set<std::string> FoundByName(const Folder& folder) {
  std::set<std::string> kept = ProfileStore::FilesNamedIn(folder);
  kept.merge(ProfileStore::FilesNamedIn(Folder::Existing(folder.Path(READ_IN_FOLDER))));
  kept.insert(SETTINGS_FILE);
  std::set<std::string> names;
  for (const std::string& name : kept) {
    names.insert(name);
    names.insert(Cat(name, Folder::DRAFT_SUFFIX));
    for (int number = 1; number <= UserFiles::MOST_SET_ASIDE; ++number) {
      const std::string aside = UserFiles::AsideName(name, number);
      if (folder.Look(aside) == Found::Gone) break;
      names.insert(aside);
    }
  }
  return names;
}

// The files of earlier games that the folder holds; none where it cannot be told, as the disk failed to list it.
std::optional<std::vector<std::string>> EarlierGamesFiles(const Folder& folder, const Log& log) {
  bool io_error = false;
  std::optional<std::vector<std::string>> names = folder.Names(&io_error);
  if (!names && io_error) {
    log.Error("cannot list ", folder.Path(), " for the files of earlier games: it cannot be read now");
    return std::nullopt;
  }
  if (!names) {
    const std::set<std::string> found = FoundByName(folder);
    names.emplace(found.begin(), found.end());
  }
  std::erase_if(*names, [&](const std::string& name) { return !IsEarlierGamesFile(name); });
  return names;
}

ReadInFiles NotReadNow(const UnreadFiles& unread) {
  ReadInFiles files;
  files.outcome = ReadInFiles::Outcome::NotReadNow;
  files.not_allowed = unread.OnlyNotAllowed();
  return files;
}

}  // namespace

ReadInFiles ReadInFolder(const std::string& path, const Log& log) {
  if (path.empty()) return {};
  const Folder folder = Folder::Existing(path);
  if (const std::error_code error = folder.Unreadable()) {
    log.Error("cannot read ", path, " for the files of earlier games: ", error.message());
    return NotReadNow({.not_allowed = IsRefused(error), .other = !IsRefused(error)});
  }
  if (!folder.IsOpen()) return {};
  const std::optional<std::vector<std::string>> found = EarlierGamesFiles(folder, log);
  if (!found) return NotReadNow({.other = true});
  // A listing offers only what is there; names looked up may not be.
  if (std::ranges::none_of(*found, [&](const std::string& name) { return folder.Look(name) != Found::Gone; })) {
    return {};
  }

  // Read as the earlier games read them, in a folder used as another game's, where nothing is written.
  ProfileStore store(folder, log, FolderUse::Shared);
  UserFiles settings(folder, log, FolderUse::Shared);
  ReadInFiles files;
  files.options = settings.Read(SETTINGS_FILE, [](const Value& saved) { return saved.AsTable() != nullptr; });
  UnreadFiles unread = settings.UnreadSoFar();
  const CurrentProfile current = store.Current();
  files.list_damaged = current.status == ProfileStatus::DamagedList;
  files.names_lost = store.NamesMadeUp();
  for (const std::string& name : store.List()) {
    store.Select(name);
    ReadInPlayer& player = files.players.emplace_back(name, store.HasNumberedName(name), store.Load());
    if (const std::optional<std::string> file = store.DamagedFileOfCurrent()) {
      ReadProblem problem;
      player.damaged = folder.Read(*file, UserFiles::MAX_FILE_SIZE, problem).value_or("");
      if (problem.not_read_now) (problem.not_allowed ? unread.not_allowed : unread.other) = true;
    }
    if (current.status == ProfileStatus::Selected && name == current.name) files.current = files.players.size() - 1;
  }
  const UnreadFiles of_profiles = store.Unread();
  unread.not_allowed = unread.not_allowed || of_profiles.not_allowed;
  unread.other = unread.other || of_profiles.other;
  if (unread.Any()) {
    log.Error("cannot read in the files of earlier games in ", path, ": some cannot be read now");
    return NotReadNow(unread);
  }
  files.outcome = ReadInFiles::Outcome::Read;
  return files;
}

bool PutReadInFilesAway(const std::string& path, const Log& log) {
  if (path.empty()) return true;
  const Folder folder = Folder::Existing(path);
  if (const std::error_code error = folder.Unreadable()) {
    log.Error("cannot put the files of earlier games in ", path, " away: ", error.message());
    return false;
  }
  if (!folder.IsOpen()) return true;
  const std::optional<std::vector<std::string>> found = EarlierGamesFiles(folder, log);
  if (!found) return false;
  std::vector<std::string> names;
  bool all = true;
  for (const std::string& name : *found) {
    const std::optional<bool> is_folder = folder.IsFolder(name);
    if (is_folder == false) names.push_back(name);
    // One that is not there was found by a name looked up, not listed.
    if (!is_folder && folder.Look(name) != Found::Gone) {
      log.Error("cannot put ", folder.Path(name), " away: the disk cannot tell what it is");
      all = false;
    }
  }
  if (names.empty()) return all;
  const Folder away = folder.Inner(READ_IN_FOLDER, 0700);
  if (!away.IsOpen()) {
    log.Error("cannot put the files of earlier games away: ", away.Path(), " cannot be made or opened");
    return false;
  }
  for (const std::string& name : names) {
    // Never in place of a file there, as one put away before that a later game of that kind saved again.
    std::error_code error;
    for (int again = 0; again <= UserFiles::MOST_SET_ASIDE; ++again) {
      error = folder.RenameUnlessTaken(name, away, again == 0 ? name : Cat(name, ".", again));
      if (error != std::errc::file_exists) break;
    }
    if (error && error != std::errc::no_such_file_or_directory) {
      log.Error("cannot put ", folder.Path(name), " away into ", away.Path(), ": ", error.message());
      all = false;
    }
  }
  return all;
}

}  // namespace curio
