#include "platform/profile_store.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "platform/format.h"
#include "platform/load_error.h"
#include "platform/log.h"
#include "platform/profile_names.h"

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
  bool unknown = false;
  ReadProfiles(unknown);
  // Nothing that would offer a profile could be read: this is no first launch, and a profile made now could take the
  // place of one that could not be read. The folder is used as one that cannot be read, which the player is told of
  // rather than of each file.
  if (profiles_.empty() && use == FolderUse::Own && (names_unread_ || files_.CouldNotList() || unknown)) {
    log.Error("cannot read the saves: nothing in their folder can be read now; nothing is saved there until the game",
              " closes");
    files_.TakeAsUnreadable();
    failures_.TakeReadNotice();
    read_none_ = true;
  }
}

void ProfileStore::ReadProfiles(bool& unknown) {
  const bool has_list = files_.Look(LIST_FILE) == Found::There;
  Value damaged_list, damaged_copy;
  // Read even where it seems not to be there: the disk may have failed to look it up.
  const std::optional<Value> list = ReadList(LIST_FILE, damaged_list);
  // Read even while the list reads well: a damaged copy is set aside before a save can write over it.
  const std::optional<Value> copy = ReadList(LIST_COPY, damaged_copy);
  const Value& copy_entries = copy ? *copy : damaged_copy;
  std::set<int> on_disk;
  const std::optional<std::vector<std::string>> names = files_.Names();
  // A folder that the disk failed to list is listed again by a launch on a disk that reads.
  listed_ = names || files_.CouldNotList();
  if (names) {
    for (const std::string& file : *names) {
      if (const int number = StateNumber(file)) on_disk.insert(number);
    }
  } else {
    // A folder that may be written but not listed: each file that a list names is looked up by its name, and only
    // one that none names stays unfound.
    for (const Value* entries : {list ? &*list : &damaged_list, &copy_entries}) {
      for (const Value& entry : (*entries)["profiles"].Items()) {
        const int number = entry["number"].AsInt().value_or(0);
        if (number <= 0) continue;
        const Found file = files_.Look(StateFile(number));
        if (file == Found::There) on_disk.insert(number);
        unknown = unknown || file == Found::Unknown;
      }
    }
  }
  // A profile whose file was set aside, with nothing saved in its place, is offered by the file set aside, whichever
  // list names it: the file stands for the profile's own until a delete marks it as gone (MarkDeleted).
  for (const Value* entries : {list ? &*list : &damaged_list, &copy_entries}) {
    for (const Value& entry : (*entries)["profiles"].Items()) {
      const int number = entry["number"].AsInt().value_or(0);
      if (number > 0) named_.insert(number);
      if (number <= 0 || on_disk.contains(number)) continue;
      const Found stands = StandsBySetAsideFile(number);
      if (stands == Found::There) on_disk.insert(number);
      unknown = unknown || stands == Found::Unknown;
    }
  }
  names_unread_ = files_.CouldNotRead(LIST_FILE) || files_.CouldNotRead(LIST_COPY);
  // Where the disk failed to list the folder, a profile that the lists name may have a file there all the same (one
  // set aside under a later number, say), and so where it failed to look up one that they name: such a profile is not
  // offered, as neither it nor its delete is known for sure, and the lists stay as they are, to offer it at the next
  // launch. So does a list that could not be read, also once it reads: the profiles are offered without what it
  // holds, and a save over it could drop names that the game never saw.
  for (const char* file : {LIST_FILE, LIST_COPY}) {
    if (files_.CouldNotList() || unknown || files_.CouldNotRead(file)) files_.LeaveAsItIs(file);
  }
  // A list that the disk could not read may name every profile that the other one lacks: no name is lost, and it is
  // there again at the next launch, since nothing is written in its place meanwhile.
  const bool unread = files_.CouldNotRead(LIST_FILE) || files_.CouldNotRead(LIST_COPY);
  if (!list) {
    Relist({&copy_entries, &damaged_list}, on_disk);
    list_damaged_ = has_list && profiles_.empty() && !files_.CouldNotRead(LIST_FILE);
    names_lost_ = names_lost_ && !unread;
    return;
  }
  // The list and its copy are written together, and every profile's state after it is listed: a list that tells
  // otherwise is damaged, however well it reads. It goes first then, and the copy still names what it lacks.
  std::set<int> listed;
  for (const Value& entry : (*list)["profiles"].Items()) listed.insert(entry["number"].AsInt().value());
  if ((copy && *copy != *list) || !std::ranges::includes(listed, on_disk)) {
    Relist({&*list, &copy_entries}, on_disk);
    names_lost_ = names_lost_ && !unread;
    return;
  }
  for (const Value& entry : (*list)["profiles"].Items()) {
    // A delete takes the file before the list: one that was stopped in between leaves a name with nothing to offer.
    const int number = entry["number"].AsInt().value();
    if (!on_disk.contains(number)) continue;
    profiles_.push_back({entry["name"].ToString(), number, entry["numbered_name"].AsBool().value_or(false)});
  }
  if (!Select((*list)["current"].ToString()) && !profiles_.empty()) current_ = profiles_.front().name;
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
    if (!numbered_before.contains(number) && !IsShared()) names_lost_ = true;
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
  if (profile->name != current_) kept_.reset();
  current_ = profile->name;
  return true;
}

bool ProfileStore::Add(std::string_view name) {
  if (!IsFreeName(name, nullptr)) return false;
  const std::optional<int> number = FreeNumber();
  if (!number) {
    failures_.FailToRead();
    return false;
  }
  // To this game, whatever could not be looked up under that number is gone.
  if (IsShared()) files_.Remove(StateFile(*number));
  profiles_.push_back({AsStored(name), *number});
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
  if (is_current) current_ = profile.name;
  // Where the list cannot be written the name lasts in memory, as a new profile's does, and the failure is told as
  // that of any save: the name is not taken for all that.
  CountSave([&] { return WriteList(profiles_, current_); });
  return true;
}

bool ProfileStore::HasNumberedName(std::string_view name) const {
  const Profile* profile = Find(name);
  return profile && profile->numbered_name;
}

bool ProfileStore::TakeNoticeOfLostNames() { return std::exchange(names_lost_, false); }

bool ProfileStore::Delete(std::string_view name) {
  const Profile* found = Find(name);
  if (!found) return false;
  const Profile doomed = *found;
  // Its name may be in a list that could not be read: the player cannot tell whose game this is.
  if (doomed.numbered_name && names_unread_) return StopDelete();
  std::vector<Profile> rest = profiles_;
  std::erase_if(rest, [&](const Profile& profile) { return profile.number == doomed.number; });
  std::string current = current_;
  if (current == doomed.name) current = rest.empty() ? "" : rest.front().name;

  // The file goes first: a file that no list names would be offered again under a number, whereas a name whose file
  // is gone is passed over (unless a file of it was set aside: then the list first gives way to its copy, and the file
  // goes by a rename to the mark of the delete). Where the file stays, so do the profile and its name.
  const std::string file = StateFile(doomed.number);
  bool mark_kept_state = false;
  const std::size_t refusals = files_.Refusals();
  const bool unread = files_.CouldNotRead(file);
  // Where the disk fails to tell whether a file of it was set aside, the delete marks it all the same: a mark without
  // one costs nothing.
  const bool gone = files_.WasSetAside(file) != Found::Gone
                        ? LeaveListToCopy() && MarkDeleted(doomed.number, mark_kept_state)
                        : files_.Remove(file);
  if (!gone) {
    // One that a file which could not be read stands in the way of is told as such: the player sees it stay.
    if (files_.Refusals() != refusals || files_.CouldNotRead(file) != unread) return StopDelete();
    failures_.Fail(FailedSaves::Of::Profiles);
    return false;
  }
  CountSave([&] { return WriteList(rest, current); });
  // Counted after the list: a list that is written ends a run of failures that the player was told of, and would end
  // this one with it untold.
  if (mark_kept_state) failures_.Fail(FailedSaves::Of::Profiles);
  if (current != current_) kept_.reset();
  profiles_ = std::move(rest);
  current_ = std::move(current);
  return true;
}

// A list offers a profile whose file is gone where a file of it was set aside as damaged: it stands in place of one
// that nothing could be saved in place of. Before such a profile goes, the next launch is made to take the list from
// its copy: a delete that is stopped after that, or whose list cannot be written, leaves the list to be mended from
// the copy and the files, where the mark of the delete keeps the profile out.
bool ProfileStore::LeaveListToCopy() {
  // Nothing that is done in a shared folder lasts.
  if (files_.IsShared()) return true;
  Value damaged;
  const std::optional<Value> list = ReadList(LIST_FILE, damaged);
  const std::optional<Value> copy = ReadList(LIST_COPY, damaged);
  // Without a sound list, or with one that its copy does not hold, the next launch mends the list from the files.
  if (!list || (copy && *copy != *list)) return true;
  return files_.Rename(LIST_FILE, LIST_COPY);
}

// A profile whose file was set aside stands by that file where its own is gone, however the list is mended: so its
// own goes by a rename to the mark of a delete, which then stays beside the files set aside, empty. A profile of which
// only the files set aside are left is gone once the mark is made. Where the mark keeps what the file held, as it
// could not be emptied, it marks the delete all the same, which `kept_state` tells: a save that failed.
bool ProfileStore::MarkDeleted(int number, bool& kept_state) {
  const std::string file = StateFile(number), mark = DeletedMark(number);
  // Nothing that is done in a shared folder lasts.
  if (files_.IsShared()) return files_.Remove(file);
  switch (files_.Look(file)) {
    case Found::Gone: return files_.MakeEmpty(mark);
    case Found::Unknown:
      // Taken for gone, it would stay beside the mark, to be offered again under its number.
      files_.LeaveAsItIs(file);
      return false;
    case Found::There: break;
  }
  if (!files_.Rename(file, mark)) return false;
  kept_state = !files_.MakeEmpty(mark);  // what it held is no one's now
  return true;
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
  return profile && files_.CouldNotRead(StateFile(profile->number));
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
  const Profile* profile = Find(current_);
  if (!profile) return false;
  // A profile's first save lists it before its file is written: stopped in between, it leaves a name without a file,
  // which is passed over, rather than a file that no list names, which would be offered under a number as a profile
  // whose name was lost.
  const std::string file = StateFile(profile->number);
  bool kept = true;
  const bool saved = CountSave([&] {
    if (files_.Look(file) == Found::There) return files_.Write(file, state) && WriteList(profiles_, current_);
    // Where only the copy of the list failed, the list names the profile all the same. Where the list stays as it is,
    // as one that could not be read, the copy names it in its place, else its file alone, which the next launch finds
    // as a profile whose name is lost; but only in a folder that it can list.
    bool listed = false;
    const bool whole = WriteList(profiles_, current_, &listed);
    if (!listed && files_.CouldNotRead(LIST_FILE)) {
      listed = files_.Write(LIST_COPY, ListOf(profiles_, current_)) || listed_;
    }
    // A file that could not be read is no new profile's, whatever its look-up found: it stays, and so does its game.
    const bool written = listed && files_.Write(file, state);
    kept = written || (listed && files_.CouldNotRead(file));
    return written && whole;
  });
  // Counted after the save, which may have written a file and so ended a run that the player was told of: a new
  // profile that no later launch would find is lost when the game closes, which the player is to know.
  if (!kept) failures_.Fail(FailedSaves::Of::Profiles);
  return saved;
}

void ProfileStore::SetAsideCurrent(std::string_view reason) {
  if (const Profile* profile = Find(current_)) files_.SetAside(StateFile(profile->number), reason);
}

void ProfileStore::KeepForNextLoad(Value state) { kept_ = std::move(state); }

const ProfileStore::Profile* ProfileStore::Find(std::string_view name) const {
  const auto found = std::ranges::find(profiles_, AsStored(name), &Profile::name);
  return found == profiles_.end() ? nullptr : &*found;
}

bool ProfileStore::IsFreeName(std::string_view name, const Profile* renamed) const {
  return IsNameToOffer(name) && !IsTaken(name, renamed);
}

bool ProfileStore::IsTaken(std::string_view name, const Profile* renamed) const {
  const std::string comparable = ComparableName(name);
  return std::ranges::any_of(profiles_, [&](const Profile& profile) {
    return &profile != renamed && ComparableName(profile.name) == comparable;
  });
}

// Passes over files that no profile owns: they are what is left of the profiles of a damaged list. Passes over the
// numbers of files set aside as well, which are another profile's: they would keep a new one listed without its file.
// A number that the disk fails to tell of is no free one either; where it tells of none, there is none. Where the
// folder can be listed, its listing tells of every file, and no name is looked up. While the list is kept as it is, a
// number that it or its copy named at the launch is no free one either.
std::optional<int> ProfileStore::FreeNumber() const {
  constexpr int MOST_UNKNOWN = 32;
  int unknown = 0;
  std::optional<std::set<std::string>> listed;
  if (const std::optional<std::vector<std::string>> names = files_.Names())
    listed.emplace(names->begin(), names->end());
  const auto look = [&](const std::string& file) {
    if (!listed) return files_.Look(file);
    return listed->contains(file) ? Found::There : Found::Gone;
  };
  for (int number = 1;; ++number) {
    if (std::ranges::count(profiles_, number, &Profile::number) > 0) continue;
    // A list that stays as it is may name a profile under this number whose file is gone (a delete whose list could
    // not be saved): the next launch would offer a new profile's game under that name.
    if (named_.contains(number) && files_.CouldNotRead(LIST_FILE)) continue;
    bool unsure = false;
    const auto is_there = [&unsure](Found found) {
      unsure = unsure || found == Found::Unknown;
      return found == Found::There;
    };
    const std::string file = StateFile(number);
    if (is_there(look(file)) || is_there(files_.WasSetAside(file)) || is_there(look(DeletedMark(number)))) {
      continue;
    }
    // Nothing is written in a folder that this game does not own: there it is enough that no file of that number is
    // read for the new profile (Add).
    if (!unsure || IsShared()) return number;
    if (++unknown == MOST_UNKNOWN) return std::nullopt;
  }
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
  const Value list = ListOf(profiles, current);
  if (!files_.Write(LIST_FILE, list)) return false;
  if (listed) *listed = true;
  return files_.Write(LIST_COPY, list);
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
