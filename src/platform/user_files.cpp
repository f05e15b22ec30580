#include "platform/user_files.h"

#include <algorithm>
#include <utility>

#include "platform/format.h"
#include "platform/json.h"
#include "platform/log.h"

namespace curio {
namespace {

constexpr int VERSION = 1;

// A file that could not be read this time, or that this user may not read: what it holds is unknown, not damaged.
class NotReadNow : public LoadError {
 public:
  NotReadNow(const std::string& path, const ReadProblem& problem)
      : LoadError(path, Cat(problem.not_allowed ? "may not be read: " : "cannot be read now: ", problem.what)),
        not_allowed(problem.not_allowed) {}

  bool not_allowed;
};

// A file that was not there after all, where the disk failed to look it up.
class NotThere : public LoadError {
 public:
  using LoadError::LoadError;
};

constexpr std::string_view ASIDE_MARK = ".damaged-";

// A document read whole raises `highest_number` to the one that it carries.
Value ReadDocument(const Folder& folder, const std::string& name, int& highest_number) {
  const std::string path = folder.Path(name);
  ReadProblem problem;
  const auto text = folder.Read(name, UserFiles::MAX_FILE_SIZE, problem);
  if (!text && problem.not_read_now) throw NotReadNow(path, problem);
  if (!text && problem.missing) throw NotThere(path, problem.what);
  if (!text) throw LoadError(path, Cat("cannot be read: ", problem.what));
  Value document = ParseJson(*text, path);
  if (document["version"] != VERSION) throw LoadError(path, "unknown version");
  if (const int mark = document["highest_number"].AsInt().value_or(0); mark <= UserFiles::MOST_NUMBER) {
    highest_number = std::max(highest_number, mark);
  }
  // Taken out rather than copied: the content is most of the file.
  for (auto& [key, field] : document.TakeFields()) {
    if (key == "content") return std::move(field);
  }
  return {};
}

}  // namespace

std::string UserFiles::AsideName(std::string_view name, int number) { return Cat(name, ASIDE_MARK, number); }

std::string UserFiles::SetAsideFrom(std::string_view aside) {
  const std::size_t mark = aside.rfind(ASIDE_MARK);
  if (mark == std::string::npos || mark == 0) return "";
  const std::string name(aside.substr(0, mark));
  const int number = ParseInt(aside.substr(mark + ASIDE_MARK.size())).value_or(0);
  return number > 0 && AsideName(name, number) == aside ? name : "";
}

UserFiles::UserFiles(Folder folder, const Log& log, FolderUse use)
    : folder_(std::move(folder)), log_(log), use_(InMemory() ? FolderUse::Own : use) {}

void UserFiles::TakeAsUnreadable() {
  if ((use_ == FolderUse::Own || use_ == FolderUse::Unlocked) && !InMemory()) use_ = FolderUse::Unreadable;
}

Found UserFiles::Look(const std::string& name) const {
  if (memory_.contains(name)) return Found::There;
  if (!OnDisk(name)) return Found::Gone;
  const Found found = folder_.Look(name);
  if (found != Found::Unknown) return found;
  // A disk may fail to tell of a name and still open the file: what opens is there, and what is not there cannot be
  // opened. Anything else tells nothing.
  std::string why;
  const Found opened = folder_.Opens(name, why);
  if (!unanswered_.insert(name).second) return opened;
  if (opened == Found::Unknown) {
    log_.Error("cannot look up ", Path(name), ", nor open it: ", why);
  } else {
    log_.Error("cannot look up ", Path(name), "; opening it tells whether it is there");
  }
  return opened;
}

std::optional<std::vector<std::string>> UserFiles::List() const {
  // Each listing tells afresh: one that the disk failed is no answer for the next.
  listing_unread_ = false;
  std::optional<std::vector<std::string>> names = folder_.Names(&listing_unread_);
  if (!names && !std::exchange(listing_logged_, true)) {
    log_.Error("cannot list ", folder_.Path(), listing_unread_ ? ": it cannot be read now" : ": it may not be listed",
               "; its files are looked up by name");
  }
  return names;
}

std::optional<std::vector<std::string>> UserFiles::Names() const {
  std::set<std::string> names;
  for (const auto& [name, content] : memory_) names.insert(name);
  if (!InMemory()) {
    const std::optional<std::vector<std::string>> listed = List();
    if (!listed) return std::nullopt;
    for (const std::string& name : *listed) {
      if (!hidden_.contains(name)) names.insert(name);
    }
  }
  return std::vector<std::string>(names.begin(), names.end());
}

std::optional<Value> UserFiles::Read(const std::string& name, const Check& is_sound) {
  // A file that the disk fails even to look up is opened all the same, to be found unreadable rather than missing: a
  // missing one would be saved over.
  // One that is not there holds nothing to lose: whatever the disk failed to read of it before, it waits no more.
  found_damaged_.erase(name);
  if (Look(name) == Found::Gone) {
    unread_.erase(name);
    return std::nullopt;
  }
  try {
    Value content = OnDisk(name) ? ReadDocument(folder_, name, highest_number_) : memory_.at(name);
    unread_.erase(name);
    if (!is_sound(content)) throw LoadError(Path(name), "unexpected content");
    still_to_set_aside_.erase(name);
    return content;
  } catch (const NotThere&) {
    unread_.erase(name);
    return std::nullopt;
  } catch (const NotReadNow& error) {
    log_.Error(error.what(), ": it stays as it is, and nothing is saved in its place until it reads");
    CountUnread(name, error.not_allowed);
    unread_.insert_or_assign(name, error.not_allowed);
    (error.not_allowed ? unread_so_far_.not_allowed : unread_so_far_.other) = true;
    return std::nullopt;
  } catch (const LoadError& error) {
    // What it holds is known now, and it goes aside as any damaged file does.
    unread_.erase(name);
    found_damaged_.insert(name);
    SetAside(name, error.what());
    return std::nullopt;
  }
}

std::optional<Value> UserFiles::Peek(const std::string& name) const {
  if (Look(name) == Found::Gone) return std::nullopt;
  if (!OnDisk(name)) return memory_.at(name);
  try {
    int highest_number = 0;  // a look changes nothing
    return ReadDocument(folder_, name, highest_number);
  } catch (const NotThere&) {
    return std::nullopt;
  }
}

bool UserFiles::Write(const std::string& name, const Value& content) {
  if (InMemory() || IsShared()) {
    memory_.insert_or_assign(name, content);
    hidden_.erase(name);
    ++changes_;
    return true;
  }
  const Value version = VERSION, highest_number = highest_number_;
  const auto document = [&](JsonStyle style) {
    if (highest_number_ == 0) return ToJson({{"version", &version}, {"content", &content}}, style);
    return ToJson({{"version", &version}, {"highest_number", &highest_number}, {"content", &content}}, style);
  };
  // A file too large to be read back would be set aside at the next launch. Where the indented form is too large the
  // compact one may do, and where that is too large as well the file that was saved last stays.
  std::string text = document(JsonStyle::Indented);
  if (text.size() > MAX_FILE_SIZE) text = document(JsonStyle::Compact);
  if (text.size() > MAX_FILE_SIZE) {
    log_.Error("cannot save ", Path(name), ": it would be larger than ", MAX_FILE_SIZE, " bytes");
    return false;
  }
  if (WaitsToBeRead(name)) {
    log_.Error("cannot save ", Path(name), ": ", WhyUnread(name), ", and nothing takes its place until it reads");
    ++refusals_;
    return false;
  }
  if (still_to_set_aside_.contains(name) && !SetAside(name, "it is in the way of a save")) {
    return false;
  }
  try {
    // Most saves repeat the list of profiles, and some the state.
    if (folder_.Update(name, text)) ++changes_;
    return true;
  } catch (const std::system_error& error) {
    log_.Error("cannot save ", error.what());
    return false;
  }
}

bool UserFiles::Remove(const std::string& name) {
  memory_.erase(name);
  if (IsShared()) hidden_.insert(name);
  if (InMemory() || IsShared()) return true;
  if (const std::error_code error = folder_.Remove(name)) {
    log_.Error("cannot remove ", Path(name), ": ", error.message());
    return false;
  }
  return true;
}

bool UserFiles::SetAside(const std::string& name, std::string_view reason) {
  memory_.erase(name);
  still_to_set_aside_.erase(name);
  if (IsShared()) {
    // The game that holds the folder is the one to set it aside; to this one it is gone.
    log_.Error("passing over ", name, ": ", reason);
    hidden_.insert(name);
    return true;
  }
  if (WaitsToBeRead(name)) {
    log_.Error("leaving ", name, " as it is, though ", reason, ": ", WhyUnread(name), " before");
    ++refusals_;
    return false;
  }
  if (InMemory()) return true;
  log_.Error("setting ", name, " aside: ", reason);
  // No name is looked up first: the rename itself finds whether the file is there, and which numbers are taken. A
  // look-up that the disk failed would take a file for gone, and leave it to be saved over, or another set aside for
  // none, and put this one in its place.
  std::error_code error;
  for (int number = 1; number <= MOST_SET_ASIDE; ++number) {
    error = folder_.RenameUnlessTaken(name, AsideName(name, number));
    if (error != std::errc::file_exists) break;
  }
  if (error == std::errc::no_such_file_or_directory) return true;
  if (error) {
    log_.Error("cannot rename ", Path(name), ": ", error.message());
    still_to_set_aside_.insert(name);
  } else if (set_aside_) {
    set_aside_->insert(name);
  }
  return !error;
}

// A later one is left where the first was removed by hand. The folder is listed once: to look each number up would
// find no end, and listing it at each question would cost the time of its files again and again. A listing that the
// disk failed is taken again at the next question, as it may read by then.
Found UserFiles::WasSetAside(const std::string& name) const {
  if (!OnDisk(name)) return Found::Gone;
  if (set_aside_unread_) set_aside_listed_ = false;
  if (!std::exchange(set_aside_listed_, true)) {
    const std::optional<std::vector<std::string>> names = List();
    set_aside_unread_ = !names && listing_unread_;
    if (names) {
      set_aside_.emplace();
      for (const std::string& file : *names) {
        if (std::string from = SetAsideFrom(file); !from.empty()) set_aside_->insert(std::move(from));
      }
    }
  }
  if (set_aside_) return set_aside_->contains(name) ? Found::There : Found::Gone;
  // The game sets a file aside under the first number that is free.
  const Found first = Look(AsideName(name, 1));
  return first == Found::Gone && set_aside_unread_ ? Found::Unknown : first;
}

// Once for each file, until it reads whole. A folder that cannot be read at all is told of as such.
void UserFiles::CountUnread(const std::string& name, bool not_allowed) {
  if (!WaitsToBeRead(name) && unread_counted_in_ && use_ != FolderUse::Unreadable) {
    unread_counted_in_->FailToRead(not_allowed, unread_counted_as_);
  }
}

std::string_view UserFiles::WhyUnread(const std::string& name) const {
  return unread_.at(name) ? "this user was not allowed to read it" : "the game could not read it";
}

bool UserFiles::Rename(const std::string& name, const std::string& new_name) {
  if (InMemory() || IsShared() || still_to_set_aside_.contains(name) || still_to_set_aside_.contains(new_name)) {
    return false;
  }
  if (WaitsToBeRead(name) || WaitsToBeRead(new_name)) {
    log_.Error("cannot rename ", Path(name), " to ", new_name, ": what could not be read stays where it is");
    ++refusals_;
    return false;
  }
  if (const std::error_code error = folder_.Rename(name, new_name)) {
    log_.Error("cannot rename ", Path(name), ": ", error.message());
    return false;
  }
  return true;
}

bool UserFiles::MakeEmpty(const std::string& name) {
  if (InMemory() || IsShared()) return false;
  if (WaitsToBeRead(name)) {
    log_.Error("cannot empty ", Path(name), ": ", WhyUnread(name), ", and nothing takes its place until it reads");
    ++refusals_;
    return false;
  }
  try {
    folder_.Replace(name, "");
    return true;
  } catch (const std::system_error& error) {
    log_.Error("cannot save ", error.what());
    return false;
  }
}

std::string UserFiles::Path(const std::string& name) const { return folder_.Path(name); }

bool UserFiles::InMemory() const { return folder_.Path().empty(); }

// What this game wrote to a shared folder, or took from it, is found in memory.
bool UserFiles::OnDisk(const std::string& name) const {
  return !InMemory() && !memory_.contains(name) && !hidden_.contains(name);
}

}  // namespace curio
