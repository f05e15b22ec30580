#include "platform/profile_store.h"

#include <algorithm>
#include <set>

#include "platform/format.h"

namespace curio {
namespace {

constexpr char LIST_FILE[] = "profiles.json";

std::string StateFile(int number) { return Cat("profile-", number, ".json"); }

bool IsSoundList(const Value& list) {
  std::set<std::string> names;
  std::set<int> numbers;
  return list["profiles"].AsList() && std::ranges::all_of(list["profiles"].Items(), [&](const Value& entry) {
           const std::string name = entry["name"].AsString().value_or("");
           const int number = entry["number"].AsInt().value_or(0);
           return !name.empty() && number > 0 && names.insert(name).second && numbers.insert(number).second;
         });
}

// A name with a broken character is stored with that character replaced.
std::string AsStored(std::string_view name) { return Utf8Encode(Utf8Decode(name)); }

}  // namespace

ProfileStore::ProfileStore(std::string folder, const Log& log, FolderUse use) : files_(std::move(folder), log, use) {
  if (!files_.Exists(LIST_FILE)) return;
  const auto list = files_.Read(LIST_FILE, IsSoundList);
  list_damaged_ = !list;
  if (!list) return;
  for (const Value& entry : (*list)["profiles"].Items()) {
    profiles_.push_back({entry["name"].ToString(), entry["number"].AsInt().value()});
  }
  if (!Select((*list)["current"].ToString()) && !profiles_.empty()) current_ = profiles_.front().name;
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
  const auto is_same = [&](const Profile& profile) { return ToUpper(profile.name) == ToUpper(name); };
  if (name.empty() || std::ranges::any_of(profiles_, is_same)) return false;
  profiles_.push_back({AsStored(name), FreeNumber()});
  list_damaged_ = false;
  if (current_.empty()) Select(name);
  return true;
}

bool ProfileStore::Delete(std::string_view name) {
  const Profile* found = Find(name);
  if (!found) return false;
  const Profile doomed = *found;
  std::vector<Profile> rest = profiles_;
  std::erase_if(rest, [&](const Profile& profile) { return profile.number == doomed.number; });
  std::string current = current_;
  if (current == doomed.name) current = rest.empty() ? "" : rest.front().name;

  // The list goes first, so that it never names a profile whose state is gone.
  if (!WriteList(rest, current)) return false;
  files_.Remove(StateFile(doomed.number));
  if (current != current_) kept_.reset();
  profiles_ = std::move(rest);
  current_ = std::move(current);
  return true;
}

std::optional<Value> ProfileStore::Load() {
  if (kept_) return std::exchange(kept_, std::nullopt);
  const Profile* profile = Find(current_);
  if (!profile) return std::nullopt;
  return files_.Read(StateFile(profile->number), [](const Value& state) { return state.AsTable(); });
}

std::optional<Value> ProfileStore::PeekCurrent() const {
  const Profile* profile = Find(current_);
  return profile ? files_.Peek(StateFile(profile->number)) : std::nullopt;
}

bool ProfileStore::Save(const Value& state) {
  const Profile* profile = Find(current_);
  return profile && files_.Write(StateFile(profile->number), state) && WriteList(profiles_, current_);
}

void ProfileStore::SetAsideCurrent(std::string_view reason) {
  if (const Profile* profile = Find(current_)) files_.SetAside(StateFile(profile->number), reason);
}

void ProfileStore::KeepForNextLoad(Value state) { kept_ = std::move(state); }

const ProfileStore::Profile* ProfileStore::Find(std::string_view name) const {
  const auto found = std::ranges::find(profiles_, AsStored(name), &Profile::name);
  return found == profiles_.end() ? nullptr : &*found;
}

// Passes over files that no profile owns: they are what is left of the profiles of a damaged list.
int ProfileStore::FreeNumber() const {
  int number = 1;
  while (std::ranges::count(profiles_, number, &Profile::number) > 0 || files_.Exists(StateFile(number))) ++number;
  return number;
}

bool ProfileStore::WriteList(const std::vector<Profile>& profiles, const std::string& current) {
  Value::List entries;
  for (const Profile& profile : profiles) {
    entries.push_back(Value::Table{{"name", profile.name}, {"number", profile.number}});
  }
  return files_.Write(LIST_FILE, Value::Table{{"current", current}, {"profiles", std::move(entries)}});
}

}  // namespace curio
