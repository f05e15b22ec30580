#include "platform/profile_store.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "platform/format.h"
#include "platform/json.h"
#include "platform/load_error.h"
#include "platform/log.h"
#include "platform/profile_names.h"
#include "platform/settings.h"

namespace curio {
namespace {

constexpr char LIST_FILE[] = "profiles.json";
// The list as it was last saved whole, for when the list itself cannot be read.
constexpr char LIST_COPY[] = "profiles-copy.json";
constexpr char STATE_PREFIX[] = "profile-";
constexpr char STATE_SUFFIX[] = ".json";

std::string StateFile(int number) { return Cat(STATE_PREFIX, number, STATE_SUFFIX); }
// Left empty by a delete beside the files set aside of the profile, which then stand for it no more.
std::string DeletedMark(int number) { return Cat(StateFile(number), ".deleted"); }

// The number of a file named as a profile's state, or 0.
int StateNumber(std::string_view file) {
  if (!file.starts_with(STATE_PREFIX) || !file.ends_with(STATE_SUFFIX)) return 0;
  const std::string_view digits =
      file.substr(std::size(STATE_PREFIX) - 1, file.size() - std::size(STATE_PREFIX) - std::size(STATE_SUFFIX) + 2);
  const int number = ParseInt(digits).value_or(0);
  return number > 0 && StateFile(number) == file ? number : 0;
}

// What a player could have typed: a list that is mended takes no name that the game would refuse, whichever list
// gives it.
bool IsNameToOffer(std::string_view name) { return !ComparableName(name).empty() && !HasHiddenCharacters(name); }

// A list that agrees with its copy is kept as it is, also a name in it that an older game took and this one would not.
bool HasEntryShape(const Value& entry) {
  return !entry["name"].AsString().value_or("").empty() && entry["number"].AsInt().value_or(0) > 0;
}

bool IsSoundEntry(const Value& entry) {
  return HasEntryShape(entry) && IsNameToOffer(entry["name"].AsString().value_or(""));
}

bool IsSoundList(const Value& list) {
  std::set<std::string> names;
  std::set<int> numbers;
  return list["profiles"].AsList() && std::ranges::all_of(list["profiles"].Items(), [&](const Value& entry) {
           return HasEntryShape(entry) && names.insert(entry["name"].ToString()).second &&
                  numbers.insert(entry["number"].AsInt().value()).second;
         });
}

// A name with a broken character is stored with that character replaced.
std::string AsStored(std::string_view name) { return Utf8Encode(Utf8Decode(name)); }

}  // namespace

ProfileStore::ProfileStore(Folder folder, const Log& log, FolderUse use) : files_(std::move(folder), log, use) {
  files_.CountUnreadIn(failures_);
  ReadProfiles();
  // A folder saved before the mark of the highest number was kept has it in the numbers of its profiles. A number
  // that only a list names, as a digit flipped in it may, is given to no one, but is no mark to save.
  for (const std::vector<Profile>* profiles : {&profiles_, &unoffered_}) {
    for (const Profile& profile : *profiles) files_.RaiseHighestNumber(profile.number);
  }
  list_changed_ = false;
  // Nothing that would offer a profile could be read: this is no first launch, and a profile made now could take the
  // place of one that could not be read. The folder is used as one that cannot be read, which the player is told of
  // rather than of each file.
  if (profiles_.empty() && (use == FolderUse::Own || use == FolderUse::Unlocked) &&
      (AListWaits() || files_.CouldNotList() || !unoffered_.empty())) {
    log.Error("cannot read the saves: nothing in their folder can be read now; nothing is saved there until the game",
              " closes");
    files_.TakeAsUnreadable();
    failures_.TakeReadNotice();
    read_none_ = true;
  }
}

bool ProfileStore::IsOwnFile(std::string_view name) {
  if (name == LIST_FILE || name == LIST_COPY || StateNumber(name) > 0) return true;
  const std::string_view mark = ".deleted";
  return name.ends_with(mark) && StateNumber(name.substr(0, name.size() - mark.size())) > 0;
}

std::set<std::string> ProfileStore::FilesNamedIn(const Folder& folder) {
  std::set<std::string> files{LIST_FILE, LIST_COPY};
  for (const char* list : {LIST_FILE, LIST_COPY}) {
    ReadProblem problem;
    const std::optional<std::string> text = folder.Read(list, UserFiles::MAX_FILE_SIZE, problem);
    if (!text) continue;
    try {
      // Entry by entry, as a damaged list is read.
      const Value document = ParseJson(*text, folder.Path(list));
      for (const Value& entry : document["content"]["profiles"].Items()) {
        if (const int number = entry["number"].AsInt().value_or(0); number > 0) {
          files.insert(StateFile(number));
          files.insert(DeletedMark(number));
        }
      }
    } catch (const LoadError&) {
    }
  }
  return files;
}

void ProfileStore::ReadProfiles() {
  const bool has_list = files_.Look(LIST_FILE) == Found::There;
  Value damaged_list, damaged_copy;
  // Read even where it seems not to be there: the disk may have failed to look it up.
  const std::optional<Value> list = ReadList(LIST_FILE, damaged_list);
  // Read even while the list reads well: a damaged copy is set aside before a save can write over it.
  const std::optional<Value> copy = ReadList(LIST_COPY, damaged_copy);
  const Value& list_entries = list ? *list : damaged_list;
  const Value& copy_entries = copy ? *copy : damaged_copy;
  for (const Value* entries : {&list_entries, &copy_entries}) {
    for (const Value& entry : (*entries)["profiles"].Items()) {
      if (const int number = entry["number"].AsInt().value_or(0); number > 0) named_.insert(number);
    }
  }
  const FilesFound found = FindFiles();
  launch_unread_ = launch_unread_ || !found.in_doubt.empty();
  KeepUnoffered({&list_entries, &copy_entries}, found);
  // A list that the disk could not read may name every profile that the other one lacks: no name is lost, as it is
  // read again before anything is written in its place.
  const bool unread = AListWaits();
  if (!list) {
    Relist({&copy_entries, &damaged_list}, found.on_disk);
    list_damaged_ = has_list && profiles_.empty() && !files_.WaitsToBeRead(LIST_FILE);
    names_lost_ = names_lost_ && !unread;
    return;
  }
  // The list and its copy are written together, and every profile's state after it is listed: a list that tells
  // otherwise is damaged, however well it reads. It goes first then, and the copy still names what it lacks.
  std::set<int> listed;
  for (const Value& entry : (*list)["profiles"].Items()) listed.insert(entry["number"].AsInt().value());
  if ((copy && *copy != *list) || !std::ranges::includes(listed, found.on_disk)) {
    Relist({&*list, &copy_entries}, found.on_disk);
    names_lost_ = names_lost_ && !unread;
    return;
  }
  for (const Value& entry : (*list)["profiles"].Items()) {
    // A delete takes the file before the list: one that was stopped in between leaves a name with nothing to offer.
    const int number = entry["number"].AsInt().value();
    if (!found.on_disk.contains(number)) continue;
    profiles_.push_back({entry["name"].ToString(), number, entry["numbered_name"].AsBool().value_or(false)});
  }
  if (!Select((*list)["current"].ToString()) && !profiles_.empty()) current_ = profiles_.front().name;
}

// Where the folder can be listed, its listing tells of every profile's file. Where it cannot, each file that a list
// names is looked up by its name, and only one that none names stays unfound.
ProfileStore::FilesFound ProfileStore::FindFiles() {
  FilesFound found;
  std::optional<std::vector<std::string>> names = files_.Names();
  // A listing that the disk failed is asked again before anything is made of it: one that failed once is no folder
  // that cannot be read.
  if (!names && files_.CouldNotList()) names = files_.Names();
  // A folder that the disk failed to list is listed again by a launch on a disk that reads.
  listed_ = names || files_.CouldNotList();
  launch_unread_ = !names && files_.CouldNotList();
  std::set<int> unsure;
  if (names) {
    for (const std::string& file : *names) {
      if (const int number = StateNumber(file)) found.on_disk.insert(number);
    }
  } else {
    for (const int number : named_) {
      const Found file = files_.Look(StateFile(number));
      if (file == Found::There) found.on_disk.insert(number);
      if (file == Found::Unknown) unsure.insert(number);
    }
  }
  // A profile whose file was set aside, with nothing saved in its place, is offered by the file set aside, whichever
  // list names it: the file stands for the profile's own until a delete marks it as gone (MarkDeleted).
  for (const int number : named_) {
    if (found.on_disk.contains(number)) continue;
    const Found stands = StandsBySetAsideFile(number);
    if (stands == Found::There) found.on_disk.insert(number);
    if (stands == Found::Unknown) unsure.insert(number);
  }
  for (const int number : unsure) {
    if (!found.on_disk.contains(number)) found.in_doubt.insert(number);
  }
  return found;
}

// A profile that the lists name, but whose file, file set aside or mark of a delete the disk failed to tell of, is not
// offered, as neither it nor its delete is known for sure; but every list written keeps it, to be offered by a launch
// on a disk that reads. The player is told that some saves cannot be read.
void ProfileStore::KeepUnoffered(std::initializer_list<const Value*> lists, const FilesFound& found) {
  for (const Value* entries : lists) {
    int previous = 0;
    for (const Value& entry : (*entries)["profiles"].Items()) {
      if (!IsSoundEntry(entry)) continue;
      const int number = entry["number"].AsInt().value(), after = std::exchange(previous, number);
      if (!found.in_doubt.contains(number) || std::ranges::count(unoffered_, number, &Profile::number) > 0) continue;
      unoffered_.push_back(
          {AsStored(entry["name"].ToString()), number, entry["numbered_name"].AsBool().value_or(false), after});
    }
  }
  if (!unoffered_.empty()) failures_.FailToRead();
}

bool ProfileStore::AListWaits() const { return files_.WaitsToBeRead(LIST_FILE) || files_.WaitsToBeRead(LIST_COPY); }

// A list that the disk failed to read is read again before anything is written in its place or a number is given.
// Once it reads, what it names is laid under what this run changed: a profile that this run neither offers nor
// deleted is kept in every list written, one offered under a number takes back the name that it gives, and the list
// itself (not its copy) gives back the name of every profile whose name this run did not give or change.
void ProfileStore::ReadListsAgain() {
  if (IsShared()) return;
  for (const char* file : {LIST_FILE, LIST_COPY}) {
    if (!files_.WaitsToBeRead(file)) continue;
    Value damaged;
    const std::optional<Value> list = ReadList(file, damaged);
    if (!files_.WaitsToBeRead(file)) TakeIn(list ? *list : damaged, std::string_view(file) == LIST_FILE);
  }
}

void ProfileStore::TakeIn(const Value& list, bool is_list) {
  int previous = 0;
  for (const Value& entry : list["profiles"].Items()) {
    if (!IsSoundEntry(entry)) continue;
    const int number = entry["number"].AsInt().value(), after = std::exchange(previous, number);
    named_.insert(number);
    if (deleted_.contains(number) || std::ranges::count(unoffered_, number, &Profile::number) > 0) continue;
    const std::string name = AsStored(entry["name"].ToString());
    const bool numbered = entry["numbered_name"].AsBool().value_or(false);
    const auto offered = std::ranges::find(profiles_, number, &Profile::number);
    if (offered == profiles_.end()) {
      // One whose name a player of this run has taken is kept under its number.
      const bool taken = IsTaken(name, nullptr);
      unoffered_.push_back({taken ? Cat("PLAYER ", number) : name, number, numbered || taken, after});
    } else if (!numbered && offered->name != name && (offered->numbered_name || (is_list && !offered->named_here)) &&
               !IsTaken(name, &*offered)) {
      if (offered->name == current_) current_ = name;
      offered->name = name;
      offered->numbered_name = false;
    }
  }
}

// A list that is not sound is set aside, and its content is left in `damaged` to be read entry by entry.
std::optional<Value> ProfileStore::ReadList(const std::string& file, Value& damaged) {
  return files_.Read(file, [&damaged](const Value& content) {
    if (IsSoundList(content)) return true;
    damaged = content;
    return false;
  });
}

// Offers every profile whose state is on disk: under a name that one of the lists gives it, the most trusted first, and
// the rest by number under a numbered name. A name that a later list adds goes after the one that it follows there, so
// that a list that lost an entry gets it back in its place. Each list is read entry by entry, so that a bad entry costs
// no more than its own name, and a file that one list gives to two names belongs to neither of them there. A numbered
// name is no name: a list that knows a real one for the file wins.
void ProfileStore::Relist(std::initializer_list<const Value*> lists, const std::set<int>& on_disk) {
  // The names and numbers so far: looking through the profiles for each one would take as long as the square of a
  // long list.
  std::set<std::string> taken;
  std::map<int, std::size_t> placed;  // number -> place in profiles_
  std::set<int> numbered_before;
  std::vector<int> currents;  // by trust, looked up once the numbered profiles are listed too
  for (const Value* list : lists) {
    std::map<int, std::string> claims;
    std::set<int> claimed_again;
    for (const Value& entry : (*list)["profiles"].Items()) {
      if (!IsSoundEntry(entry)) continue;
      const auto [claim, first] = claims.emplace(entry["number"].AsInt().value(), entry["name"].ToString());
      if (!first && claim->second != entry["name"].ToString()) claimed_again.insert(claim->first);
    }
    // added[0] goes before every profile so far, added[i] after the i-th.
    std::vector<std::vector<Profile>> added(profiles_.size() + 1);
    std::size_t after = 0;
    std::set<int> listed;
    for (const Value& entry : (*list)["profiles"].Items()) {
      if (!IsSoundEntry(entry)) continue;
      const int number = entry["number"].AsInt().value();
      std::string name = AsStored(entry["name"].ToString());
      if (const auto found = placed.find(number); found != placed.end()) {
        after = found->second + 1;
      } else if (entry["numbered_name"].AsBool().value_or(false)) {
        numbered_before.insert(number);
      } else if (on_disk.contains(number) && !claimed_again.contains(number) && listed.insert(number).second &&
                 taken.insert(ComparableName(name)).second) {
        added[after].push_back({std::move(name), number});
      }
    }
    std::vector<Profile> profiles = std::move(added[0]);
    for (std::size_t i = 0; i < profiles_.size(); ++i) {
      profiles.push_back(std::move(profiles_[i]));
      std::ranges::move(added[i + 1], std::back_inserter(profiles));
    }
    profiles_ = std::move(profiles);
    for (std::size_t i = 0; i < profiles_.size(); ++i) placed[profiles_[i].number] = i;
    // By its number, since a name that now looks like another's, or that an older game took and this one refuses,
    // had to give way to a numbered one.
    const std::string current = AsStored((*list)["current"].ToString());
    for (const Value& entry : (*list)["profiles"].Items()) {
      const int number = entry["number"].AsInt().value_or(0);
      if (HasEntryShape(entry) && AsStored(entry["name"].ToString()) == current && !claimed_again.contains(number)) {
        currents.push_back(number);
        break;
      }
    }
  }
  for (const int number : on_disk) {
    if (placed.contains(number)) continue;
    std::string name = Cat("PLAYER ", number);
    for (int again = 2; taken.contains(ComparableName(name)); ++again) name = Cat("PLAYER ", number, "-", again);
    taken.insert(ComparableName(name));
    profiles_.push_back({std::move(name), number, true});
    // A folder that another game holds may be read before that game has mended its list, and an older game saved a
    // new profile's file before the list that names it. Only the game that holds it can tell a name that is lost, and
    // mend the list.
    if (!numbered_before.contains(number)) {
      names_made_up_ = true;
      names_lost_ = names_lost_ || !IsShared();
    }
  }
  if (profiles_.empty()) return;
  current_ = profiles_.front().name;
  for (const int number : currents) {
    if (const auto found = std::ranges::find(profiles_, number, &Profile::number); found != profiles_.end()) {
      current_ = found->name;
      break;
    }
  }
}

std::vector<std::string> ProfileStore::List() const {
  std::vector<std::string> names;
  for (const Profile& profile : profiles_) names.push_back(profile.name);
  return names;
}

CurrentProfile ProfileStore::Current() const {
  if (list_damaged_) return {ProfileStatus::DamagedList};
  if (profiles_.empty()) return {ProfileStatus::NoProfiles};
  return {ProfileStatus::Selected, current_};
}

bool ProfileStore::Select(std::string_view name) {
  const Profile* profile = Find(name);
  if (!profile) return false;
  if (profile->name != current_) {
    kept_.reset();
    // Another's game takes its place, as the player agreed where it could not be saved. A player made in this run
    // keeps her first save all the same (WriteFirstSaves).
    waiting_game_.reset();
    list_changed_ = true;
  }
  current_ = profile->name;
  return true;
}

bool ProfileStore::Add(std::string_view name) {
  // A list read again may give a name back: the new name is weighed against it.
  ReadListsAgain();
  if (!IsFreeName(name, nullptr)) return false;
  const std::optional<int> number = FreeNumber();
  if (!number) {
    failures_.FailToRead();
    return false;
  }
  // To this game, whatever could not be looked up under that number is gone.
  if (IsShared()) files_.Remove(StateFile(*number));
  files_.RaiseHighestNumber(*number);
  profiles_.push_back({.name = AsStored(name), .number = *number, .named_here = true, .unsaved = true});
  list_changed_ = true;
  list_damaged_ = false;
  if (current_.empty()) Select(name);
  return true;
}

bool ProfileStore::Rename(std::string_view name, std::string_view new_name) {
  const Profile* found = Find(name);
  if (!found || !IsFreeName(new_name, found)) return false;
  Profile& profile = profiles_[static_cast<size_t>(found - profiles_.data())];
  const bool is_current = profile.name == current_;
  profile.name = AsStored(new_name);
  profile.numbered_name = false;
  profile.named_here = true;
  if (is_current) current_ = profile.name;
  list_changed_ = true;
  // Where the list cannot be written the name lasts in memory, as a new profile's does, and waits with the rest; the
  // failure is told as that of any save: the name is not taken for all that.
  WriteWaiting();
  return true;
}

bool ProfileStore::HasNumberedName(std::string_view name) const {
  const Profile* profile = Find(name);
  return profile && profile->numbered_name;
}

bool ProfileStore::TakeNoticeOfLostNames() { return std::exchange(names_lost_, false); }

bool ProfileStore::Delete(std::string_view name) {
  ReadListsAgain();
  const Profile* found = Find(name);
  if (!found) return false;
  const Profile doomed = *found;
  // Its name may be in a list that could not be read: the player cannot tell whose game this is.
  if (doomed.numbered_name && AListWaits()) return StopDelete();
  std::vector<Profile> rest = profiles_;
  std::erase_if(rest, [&](const Profile& profile) { return profile.number == doomed.number; });
  std::string current = current_;
  if (current == doomed.name) current = rest.empty() ? "" : rest.front().name;

  // The file goes first: a file that no list names would be offered again under a number, whereas a name whose file
  // is gone is passed over (unless a file of it was set aside: then the list first gives way to its copy, and the file
  // goes by a rename to the mark of the delete). Where the file stays, so do the profile and its name.
  bool mark_kept_state = false;
  const std::size_t refusals = files_.Refusals();
  // Where the disk fails to tell whether a file of it was set aside, the delete marks it all the same: a mark without
  // one costs nothing.
  Change removal = Change::Failed;
  if (files_.WasSetAside(StateFile(doomed.number)) == Found::Gone) {
    removal = files_.Remove(StateFile(doomed.number)) ? Change::Made : Change::Failed;
  } else if (LeaveListToCopy()) {
    removal = MarkDeleted(doomed.number, mark_kept_state);
  }
  // One that a file which could not be read stands in the way of is told as such: the player sees it stay.
  if (removal == Change::Failed && files_.Refusals() != refusals) removal = Change::Stopped;
  if (removal == Change::Stopped) return StopDelete();
  // The profile stays, and nothing tries the delete again: it is told as such, not as a save that the game retries.
  if (removal == Change::Failed) {
    failed_delete_ = true;
    return false;
  }
  deleted_.insert(doomed.number);
  files_.RaiseHighestNumber(doomed.number);
  list_changed_ = true;
  if (current != current_) {
    kept_.reset();
    waiting_game_.reset();
  }
  first_saves_.erase(doomed.number);
  profiles_ = std::move(rest);
  current_ = std::move(current);
  WriteWaiting();
  // Nothing tries it again: what the mark holds stays there.
  if (mark_kept_state) failures_.Fail(FailedSaves::Of::Profiles, false);
  return true;
}

// A list offers a profile whose file is gone where a file of it was set aside as damaged: it stands in place of one
// that nothing could be saved in place of. Before such a profile goes, the next launch is made to take the list from
// its copy: a delete that is stopped after that, or whose list cannot be written, leaves the list to be mended from
// the copy and the files, where the mark of the delete keeps the profile out.
bool ProfileStore::LeaveListToCopy() {
  // Nothing that is done in a shared folder lasts.
  if (files_.IsShared()) return true;
  // One that still waits was read again as the delete began: read now, its wait would end untaken in.
  const auto read = [this](const char* file) {
    Value damaged;
    return files_.WaitsToBeRead(file) ? std::nullopt : ReadList(file, damaged);
  };
  const std::optional<Value> list = read(LIST_FILE), copy = read(LIST_COPY);
  // Without a sound list, or with one that its copy does not hold, the next launch mends the list from the files.
  if (!list || (copy && *copy != *list)) return true;
  return files_.Rename(LIST_FILE, LIST_COPY);
}

// A profile whose file was set aside stands by that file where its own is gone, however the list is mended: so its
// own goes by a rename to the mark of a delete, which then stays beside the files set aside, empty. A profile of which
// only the files set aside are left is gone once the mark is made. Where the mark keeps what the file held, as it
// could not be emptied, it marks the delete all the same, which `kept_state` tells: a save that failed.
ProfileStore::Change ProfileStore::MarkDeleted(int number, bool& kept_state) {
  const std::string file = StateFile(number), mark = DeletedMark(number);
  const auto made = [](bool done) { return done ? Change::Made : Change::Failed; };
  // Nothing that is done in a shared folder lasts.
  if (files_.IsShared()) return made(files_.Remove(file));
  switch (files_.Look(file)) {
    case Found::Gone: return made(files_.MakeEmpty(mark));
    // Taken for gone, it would stay beside the mark, to be offered again under its number. It stays as it is, and
    // the profile with it, to be saved as before.
    case Found::Unknown: return Change::Stopped;
    case Found::There: break;
  }
  if (!files_.Rename(file, mark)) return Change::Failed;
  kept_state = !files_.MakeEmpty(mark);  // what it held is no one's now
  return Change::Made;
}

Found ProfileStore::StandsBySetAsideFile(int number) const {
  const Found set_aside = files_.WasSetAside(StateFile(number));
  if (set_aside == Found::Gone) return Found::Gone;
  const Found mark = files_.Look(DeletedMark(number));
  if (mark == Found::There) return Found::Gone;
  return set_aside == Found::There && mark == Found::Gone ? Found::There : Found::Unknown;
}

std::optional<Value> ProfileStore::Load() {
  if (kept_) return std::exchange(kept_, std::nullopt);
  const Profile* profile = Find(current_);
  if (!profile) return std::nullopt;
  return files_.Read(StateFile(profile->number), [](const Value& state) { return state.AsTable(); });
}

bool ProfileStore::CouldNotReadCurrent() const {
  const Profile* profile = Find(current_);
  return profile && files_.WaitsToBeRead(StateFile(profile->number));
}

std::optional<std::string> ProfileStore::DamagedFileOfCurrent() const {
  const Profile* profile = Find(current_);
  if (!profile || !files_.FoundDamaged(StateFile(profile->number))) return std::nullopt;
  return StateFile(profile->number);
}

UnreadFiles ProfileStore::Unread() const {
  UnreadFiles unread = files_.UnreadSoFar();
  unread.other = unread.other || launch_unread_;
  return unread;
}

bool ProfileStore::CurrentWaitsToBeSetAside() const {
  const Profile* profile = Find(current_);
  return profile && files_.WaitsToBeSetAside(StateFile(profile->number));
}

bool ProfileStore::ListWaitsToBeSetAside() const { return files_.WaitsToBeSetAside(LIST_FILE); }

bool ProfileStore::HasSavedState() const {
  if (kept_) return true;
  const Profile* profile = Find(current_);
  if (!profile) return false;
  const std::string file = StateFile(profile->number);
  switch (files_.Look(file)) {
    case Found::There: return true;
    case Found::Gone: return false;
    case Found::Unknown: break;
  }
  // The disk failed to look it up: opening it tells, so that a profile that never had a file (or whose file was set
  // aside before) is not told of as damaged. One that cannot be read, or is damaged, is there.
  try {
    return files_.Peek(file).has_value();
  } catch (const LoadError&) {
    return true;
  }
}

std::optional<Value> ProfileStore::PeekCurrent() const {
  const Profile* profile = Find(current_);
  return profile ? files_.Peek(StateFile(profile->number)) : std::nullopt;
}

bool ProfileStore::Save(const Value& state) {
  const bool options_saved = WriteWaitingOptions();
  ReadListsAgain();
  const Profile* profile = Find(current_);
  if (!profile) return false;
  const int number = profile->number;
  if (profile->unsaved) first_saves_.try_emplace(number, state);
  const bool saved = WriteGame(number, state, state_written_);
  // One that its file turns away, as that cannot be read now, is not tried again: nothing is saved in its place.
  if (state_written_ || files_.WaitsToBeRead(StateFile(number))) {
    waiting_game_.reset();
  } else {
    waiting_game_ = state;
  }
  WriteFirstSaves();
  return saved && options_saved && first_saves_.empty();
}

bool ProfileStore::WriteGame(int number, const Value& state, bool& written) {
  // A profile's first save lists it before its file is written: stopped in between, it leaves a name without a file,
  // which is passed over, rather than a file that no list names, which would be offered under a number as a profile
  // whose name was lost.
  const std::string file = StateFile(number);
  bool findable = true;  // by the next launch, whatever this save wrote
  written = false;
  const bool saved = CountSave([&] {
    if (files_.Look(file) == Found::There) {
      written = files_.Write(file, state);
      return written && WriteList(profiles_, current_);
    }
    // Where only the copy of the list was written, as the list could not be read or written, the copy names the
    // profile; where neither was, a folder that can be listed offers its file alone, under its number.
    bool listed = false;
    const bool whole = WriteList(profiles_, current_, &listed);
    listed = listed || (listed_ && files_.WaitsToBeRead(LIST_FILE));
    // A file that could not be read is no new profile's, whatever its look-up found: it stays, and so does its game.
    written = listed && files_.Write(file, state);
    findable = written || (listed && files_.WaitsToBeRead(file));
    return written && whole;
  });
  // Counted after the save, which may have written a file and so ended a run that the player was told of: a new
  // profile that no later launch would find is lost when the game closes, which the player is to know.
  if (!findable) failures_.Fail(FailedSaves::Of::Profiles);
  const auto profile = std::ranges::find(profiles_, number, &Profile::number);
  if (findable && profile != profiles_.end()) profile->unsaved = false;
  if (findable) first_saves_.erase(number);
  return saved;
}

Waiting ProfileStore::WhatWaits() const {
  Waiting waiting{.game = waiting_game_.has_value(), .options = options_ && options_->Waits()};
  for (const Profile& profile : profiles_) {
    if (profile.unsaved) waiting.unsaved_players.push_back(profile.name);
  }
  waiting.players = list_changed_ || !waiting.unsaved_players.empty();
  return waiting;
}

bool ProfileStore::WriteWaiting() {
  if (waiting_game_) {
    const Value game = *waiting_game_;
    Save(game);
  } else {
    WriteWaitingOptions();
    if (list_changed_) {
      ReadListsAgain();
      CountSave([&] { return WriteList(profiles_, current_); });
    }
    WriteFirstSaves();
  }
  return !WhatWaits().Any();
}

// A player made in this run, and chosen no more, is written as she was first saved, without what she played: the game
// in play let that go.
void ProfileStore::WriteFirstSaves() {
  const Profile* current = Find(current_);
  for (const auto& [number, state] : std::map(first_saves_)) {
    bool written = false;  // which takes her out of them
    if (!current || current->number != number) WriteGame(number, state, written);
  }
}

bool ProfileStore::WriteWaitingOptions() { return !options_ || options_->WriteWaiting(); }

void ProfileStore::SetAsideCurrent(std::string_view reason) {
  if (const Profile* profile = Find(current_)) files_.SetAside(StateFile(profile->number), reason);
}

void ProfileStore::KeepForNextLoad(Value state) { kept_ = std::move(state); }

const ProfileStore::Profile* ProfileStore::Find(std::string_view name) const {
  const auto found = std::ranges::find(profiles_, AsStored(name), &Profile::name);
  return found == profiles_.end() ? nullptr : &*found;
}

// A player that the lists name but this run could not offer keeps her name, from a new player and a renamed one.
bool ProfileStore::IsFreeName(std::string_view name, const Profile* renamed) const {
  const std::string comparable = ComparableName(name);
  return IsNameToOffer(name) && !IsTaken(name, renamed) &&
         std::ranges::none_of(unoffered_, [&](const Profile& kept) { return ComparableName(kept.name) == comparable; });
}

bool ProfileStore::IsTaken(std::string_view name, const Profile* renamed) const {
  const std::string comparable = ComparableName(name);
  return std::ranges::any_of(profiles_, [&](const Profile& profile) {
    return &profile != renamed && ComparableName(profile.name) == comparable;
  });
}

// The numbers that the files of the folder name, as its listing tells of them: a profile's own file, one set aside
// and the mark of a delete. Nothing where the folder cannot be listed: each number is then looked up by its names.
std::optional<std::set<int>> ProfileStore::NumbersListed() const {
  const std::optional<std::vector<std::string>> names = files_.Names();
  if (!names) return std::nullopt;
  std::set<int> numbers;
  for (const std::string& name : *names) {
    // A profile's file, a file set aside of it or the mark of its delete.
    const std::size_t end = name.find(STATE_SUFFIX, std::size(STATE_PREFIX) - 1);
    if (end == std::string::npos) continue;
    if (const int number = StateNumber(name.substr(0, end + std::size(STATE_SUFFIX) - 1))) numbers.insert(number);
  }
  return numbers;
}

// Whether a number stands for a profile or what is left of one: taken by a profile of this run, kept in the lists, or
// named by a file of the folder (the profile's own, one set aside, the mark of a delete). A list that names a number
// whose files are gone is written again, without it, before a new profile's file is.
Found ProfileStore::NumberInUse(int number, const std::optional<std::set<int>>& listed) const {
  const auto holds = [number](const std::vector<Profile>& profiles) {
    return std::ranges::count(profiles, number, &Profile::number) > 0;
  };
  if (holds(profiles_) || holds(unoffered_)) return Found::There;
  if (listed) return listed->contains(number) ? Found::There : Found::Gone;
  Found in_use = Found::Gone;
  const std::string file = StateFile(number);
  for (const Found found : {files_.Look(file), files_.WasSetAside(file), files_.Look(DeletedMark(number))}) {
    if (found == Found::There) return Found::There;
    if (found == Found::Unknown) in_use = Found::Unknown;
  }
  return in_use;
}

// A number once given is never given again: a file or list that could not be read, or a copy of the list that could
// not be written, may still name it, and would give its name to another player's game. A new profile takes a number
// above the mark of the highest one ever given, which every file written carries, and above every number that
// anything read names; with both lists unread, no number can be vouched for, and the new profile is turned away.
std::optional<int> ProfileStore::FreeNumber() {
  ReadListsAgain();
  const std::optional<std::set<int>> listed = NumbersListed();
  // Nothing is written in a folder that this game does not own: there it is enough that no file of that number is
  // read for the new profile (Add).
  if (IsShared()) return LowestFreeNumber(0, listed);
  if (files_.WaitsToBeRead(LIST_FILE) && files_.WaitsToBeRead(LIST_COPY)) return std::nullopt;
  // A number that no game gives is no mark either: it stays taken, but the numbers go on from those below it.
  int highest = files_.HighestNumber();
  const auto raise = [&highest](int number) {
    if (number <= UserFiles::MOST_NUMBER) highest = std::max(highest, number);
  };
  const auto raise_to_highest_of = [&raise](const std::set<int>& numbers) {
    const auto above = numbers.upper_bound(UserFiles::MOST_NUMBER);
    if (above != numbers.begin()) raise(*std::prev(above));
  };
  for (const std::vector<Profile>* profiles : {&profiles_, &unoffered_}) {
    for (const Profile& profile : *profiles) raise(profile.number);
  }
  for (const std::set<int>* numbers : {&named_, &deleted_}) raise_to_highest_of(*numbers);
  if (listed) raise_to_highest_of(*listed);
  return LowestFreeNumber(highest, listed);
}

// Each number in doubt is one whose files the disk could neither look up nor open. So many in a row is no folder full
// of profiles but a disk that has stopped answering, where no number can be vouched for.
std::optional<int> ProfileStore::LowestFreeNumber(int above, const std::optional<std::set<int>>& listed) const {
  constexpr int MOST_IN_DOUBT = 32;
  int in_doubt = 0;
  // A number that a file names by hand may leave none above it.
  for (int number = std::max(above, 0); number < std::numeric_limits<int>::max();) {
    const Found in_use = NumberInUse(++number, listed);
    if (in_use == Found::Gone || (in_use == Found::Unknown && IsShared())) return number;
    if (in_use == Found::Unknown && ++in_doubt == MOST_IN_DOUBT) return std::nullopt;
  }
  return std::nullopt;
}

Value ProfileStore::ListOf(const std::vector<Profile>& profiles, const std::string& current) {
  Value::List entries;
  for (const Profile& profile : profiles) {
    Value entry = Value::Table{{"name", profile.name}, {"number", profile.number}};
    if (profile.numbered_name) entry.Set("numbered_name", true);
    entries.push_back(std::move(entry));
  }
  return Value::Table{{"current", current}, {"profiles", std::move(entries)}};
}

bool ProfileStore::WriteList(const std::vector<Profile>& profiles, const std::string& current, bool* listed) {
  // Each one kept unoffered keeps its place, after the profile that the list gave before it.
  std::vector<Profile> all = profiles;
  for (const Profile& kept : unoffered_) {
    const auto before = std::ranges::find(all, kept.after, &Profile::number);
    all.insert(kept.after == 0 ? all.begin() : before == all.end() ? all.end() : std::next(before), kept);
  }
  const Value list = ListOf(all, current);
  // The copy follows the list, so that it never tells of a change that the list lacks; but a list that still cannot
  // be read is left as it is, and the copy alone tells of what this run changed. This save failed then, and the next
  // one tries again.
  const bool list_waits = !IsShared() && files_.WaitsToBeRead(LIST_FILE);
  const bool copy_waits = !IsShared() && files_.WaitsToBeRead(LIST_COPY);
  const bool list_written = !list_waits && files_.Write(LIST_FILE, list);
  if (!list_written && !list_waits) return false;
  const bool copy_written = !copy_waits && files_.Write(LIST_COPY, list);
  if (listed) *listed = list_written || copy_written;
  // One left as it is loses nothing where this run changed nothing that the lists hold.
  const bool whole = (list_written || !list_changed_) && (copy_written || (copy_waits && !list_changed_));
  if (list_written && copy_written) list_changed_ = false;
  return whole;
}

bool ProfileStore::StopDelete() {
  stopped_delete_ = true;
  // Its notice tells of the files that could not be read as well.
  failures_.TakeReadNotice();
  return false;
}

bool ProfileStore::CountSave(const std::function<bool()>& save) {
  const std::size_t changes = files_.Changes(), refusals = files_.Refusals();
  const bool saved = save();
  // A save turned away by a file that could not be read fails as the player was told that it would: it is no failure
  // to tell again, and what it wrote besides shows that the folder takes saves.
  failures_.Count(FailedSaves::Of::Profiles, saved || files_.Refusals() != refusals, files_.Changes() != changes);
  return saved;
}

}  // namespace curio
