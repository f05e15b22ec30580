/*
 * Holds the chapters of a build and works out how they hang together: which follows which, where
 * each kind of progress begins and which replays exist. Add stores an entry and also notes names
 * that outlast it, so some questions can be answered for a chapter that is no longer in the table.
 * Chapters refer to each other by name, and each lookup resolves the name anew, so the walks along
 * a chain limit their steps. CheckEntries judges the table as a whole and therefore belongs after
 * the last Add.
 */
#include "framework/core/module_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/format.h"

namespace curio {
namespace {

// Returns the first match, or null. The pointer leads into the vector itself, so do not keep it
// across a change of that vector, such as another Add.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

// Scene files round a fraction as they please, so only its first decimal counts.
bool FilmToEnlarge::Enlarges(double film_scale) const {
  constexpr double EPSILON = 1e-13;
  constexpr double PLAIN = 1;
  // A listed scale of 1 must be met almost exactly. By the first decimal alone a film of 1.05
  // would match as well, since both give 10, and would be doubled.
  if (scale == PLAIN) return std::abs(film_scale - PLAIN) < EPSILON;
  // With 1.333 listed, a film of 1.3 matches, as both give 13. Once doubled to 2.666 it gives 26,
  // so the next opening leaves it alone.
  return std::floor(film_scale * 10 + EPSILON) == std::floor(scale * 10);
}

// Gives text that can be pasted into an entry, for the last message of CheckEntries. The placement
// is written only if there is one.
std::string ChapterEnding::AsWritten() const {
  return Cat(".ending = ChapterEnding{.step = \"", step, "\"",
             placement.empty() ? "" : Cat(", .placement = \"", placement, "\""), "}");
}

const LocationEntry* ChapterEntry::FindLocation(std::string_view location) const {
  return FindNamed(locations, location);
}

// The notes are taken first, because the move at the end leaves `chapter` without its contents.
void ModuleTable::Add(ChapterEntry chapter) {
  if (chapter.name != MENU_CHAPTER && std::ranges::count(game_chapters_, chapter.name) == 0) {
    game_chapters_.push_back(chapter.name);
  }
  for (const LocationEntry& replay : chapter.replays) {
    // The search gives both the place that keeps the list sorted and the answer whether the name
    // is there already. With "a" and "c" listed, "b" goes in before "c", and a second "b" finds
    // itself and is skipped.
    const auto at = std::ranges::lower_bound(game_replays_, replay.name);
    if (at == game_replays_.end() || *at != replay.name) game_replays_.insert(at, replay.name);
  }
  if (chapter.starts) {
    // The kind's value is the index, so first_chapters_ needs a slot for each kind; at() throws
    // for a value beyond them.
    std::string& first = first_chapters_.at(static_cast<size_t>(*chapter.starts));
    if (first.empty()) first = chapter.name;
  }
  if (companion_choice_.empty()) companion_choice_ = chapter.companion_choice;
  for (const LocationEntry& location : chapter.locations) {
    if (!location.leads_into.empty()) led_into_.insert(location.leads_into);
  }
  // A replacement goes to the end and does not take the old place: adding "a" again to "a", "b"
  // leaves "b", "a". The order counts, for instance where two chapters claim the same thing.
  std::erase_if(chapters, [&](const ChapterEntry& entry) { return entry.name == chapter.name; });
  chapters.push_back(std::move(chapter));
}

const ChapterEntry* ModuleTable::FindChapter(std::string_view name) const { return FindNamed(chapters, name); }

// When several chapters follow the same one, the first in the table is returned, and CheckEntries
// finds the others by that.
const ChapterEntry* ModuleTable::FollowerOf(std::string_view name) const {
  const auto follows = [name](const ChapterEntry& chapter) {
    return chapter.follows && chapter.follows->chapter == name;
  };
  const auto found = std::ranges::find_if(chapters, follows);
  return found == chapters.end() ? nullptr : &*found;
}

// A chain of followers is followed back, but never round a loop.
const ChapterEntry* ModuleTable::PlacementBefore(const ChapterEntry& chapter) const {
  // Starts at the chapter itself but looks only at those before it. If c follows b, b follows a,
  // and only a names a placement, the first hop finds nothing at b and the second returns a. A
  // predecessor that is not in the table ends the walk with null.
  const ChapterEntry* at = &chapter;
  for (size_t hops = 0; hops < chapters.size() && at->follows; ++hops) {
    at = FindChapter(at->follows->chapter);
    if (!at) return nullptr;
    if (at->ending && !at->ending->placement.empty()) return at;
  }
  return nullptr;
}

void ModuleTable::CheckEntries() const {
  // The throw ends the whole check, so only the first slip is reported at a time.
  const auto fault = [](const ChapterEntry& chapter, std::string_view what) {
    throw std::logic_error(Cat("the chapter '", chapter.name, "' ", what));
  };
  for (const ChapterEntry& chapter : chapters) {
    for (const GlowingExit& exit : chapter.glowing_exits) {
      if (!chapter.FindLocation(exit.room)) {
        fault(chapter, Cat("lists the glowing exit ", exit.glow, " of '", exit.room,
                           "', which is none of its locations: add the location to its entry's .locations"));
      }
    }
    // A film is enlarged as its owner opens, so one of another owner would play at half its size.
    for (const FilmToEnlarge& film : chapter.films) {
      const bool owned = film.owner == Cat(chapter.name, "_inv") || chapter.FindLocation(film.owner) ||
                         FindNamed(chapter.replays, film.owner);
      if (!owned) {
        fault(chapter, Cat("lists the film ", film.video, " of '", film.owner,
                           "', which is none of its locations, replays or its item module '", chapter.name,
                           "_inv': name the owner whose scene holds the film"));
      }
    }
    // The jumps are kept by key, so the chapter listed later would take the key over from the other. The one to change
    // is the one added to the game, which follows another, wherever the table lists it; else the later.
    if (chapter.jump) {
      const auto same_key = [&](const ChapterEntry& other) {
        return other.jump && other.jump->key == chapter.jump->key;
      };
      // The chapter matches its own key, so the search always finds something and may be
      // dereferenced. Finding another chapter means that one earlier in the table has the key.
      if (const auto first = std::ranges::find_if(chapters, same_key); &*first != &chapter) {
        const bool first_added = first->follows && !chapter.follows;
        const ChapterEntry& added = first_added ? *first : chapter;
        fault(added, Cat("and the chapter '", (first_added ? chapter : *first).name,
                         "' both take the developer jump key F", chapter.jump->key, ", and only one can: give '",
                         added.name, "' a key that no other chapter takes in its entry's .jump = JumpKey{.key = ...}"));
      }
    }
    // A kind of progress begins only in the first chapter that claims it, so a later claim is no way in.
    const bool begins = chapter.starts && FirstChapter(*chapter.starts) == chapter.name;
    if (!begins && !chapter.follows && chapter.name != MENU_CHAPTER && !led_into_.contains(chapter.name) &&
        !test_chapters.contains(chapter.name)) {
      // The proposed room is the first location, since they are listed in walkthrough order; a
      // chapter without locations gets dots to fill in.
      const std::string room = chapter.locations.empty() ? "..." : chapter.locations.front().name;
      const std::string progress =
          chapter.starts ? Cat("its .starts leads nowhere, for the progress '", NameOf(*chapter.starts),
                               "' begins in '", FirstChapter(*chapter.starts), "', the first chapter that claims it")
                         : std::string("no kind of progress begins in it");
      fault(chapter, Cat("has no way in: no chapter's end leads into it, and ", progress,
                         ". Say in its entry which chapter's end leads into it, and the room where it begins: "
                         ".follows = Follows{.chapter = \"...\", .room = \"",
                         room, "\"}", chapter.starts ? ", and leave .starts out" : ""));
    }
    // What comes below concerns only chapters that follow another.
    if (!chapter.follows) continue;
    const Follows& follows = *chapter.follows;
    // The menu is never noted among the game's chapters, so following it is a fault too.
    if (std::ranges::count(game_chapters_, follows.chapter) == 0) {
      fault(chapter, Cat("follows '", follows.chapter, "', which is none of the game's chapters"));
    }
    if (!chapter.FindLocation(follows.room)) {
      fault(chapter, Cat("follows '", follows.chapter, "' into '", follows.room,
                         "', which is none of its locations: name its first location in .follows"));
    }
    // This chapter is itself a follower of that one, so the result cannot be null, and it differs
    // only for the second and later claimants.
    if (const ChapterEntry* first = FollowerOf(follows.chapter); first != &chapter) {
      fault(chapter,
            Cat("and the chapter '", first->name, "' both follow '", follows.chapter, "', and only one can: let '",
                chapter.name, "' follow '", first->name, "' (.follows = Follows{.chapter = \"", first->name,
                "\", ...}), or make the build without one of them"));
    }
    // Asks about the chapter before, since for this one the answer would be its own .starts. If
    // the table cannot tell, there is nothing to contradict and the entry passes.
    const std::optional<ProgressType> carried = StatedProgress(follows.chapter);
    if (chapter.starts && carried && *chapter.starts != *carried) {
      fault(chapter, Cat("starts the progress '", NameOf(*chapter.starts), "', but it follows '", follows.chapter,
                         "' and carries on its progress '", NameOf(*carried), "': leave .starts out"));
    }
    // The last of a chain ends the progress where the chapter before it did, and the credits show the phone only the
    // placement of the ending that ends it.
    const ChapterEntry* before = PlacementBefore(chapter);
    // If level2 follows level1 and only level1's ending names a placement, level2 is at fault.
    // Once level3 follows level2, level2 is passed over and level3's ending has to name it. A last
    // chapter without any ending is not held to this.
    if (before && chapter.ending && chapter.ending->placement.empty() && !FollowerOf(chapter.name)) {
      const ChapterEnding written{.step = chapter.ending->step, .placement = before->ending->placement};
      fault(chapter, Cat("ends the progress '", NameOf(ProgressOf(chapter.name)), "' in place of '", before->name,
                         "', whose ending shows the phone the placement '", before->ending->placement,
                         "', but its own .ending names no placement, so the phone would no longer be told of it once "
                         "the progress is won: write in its entry, src/levels/",
                         chapter.name, "/", chapter.name, ".cpp, ", written.AsWritten()));
    }
  }
}

// False for a name that was never added, and for the menu.
bool ModuleTable::Lacks(std::string_view name) const {
  return std::ranges::count(game_chapters_, name) > 0 && !FindChapter(name);
}

std::string_view ModuleTable::FirstChapter(ProgressType type) const {
  return first_chapters_.at(static_cast<size_t>(type));
}

// A chain of followers is followed back to where its progress begins, but never round a loop.
std::optional<ProgressType> ModuleTable::StatedProgress(std::string_view name) const {
  // One round more than there are chapters, because the last name may belong to a chapter that is
  // not in the table. If the table holds only b, which follows a, the first round moves from b to
  // a, and the second finds a among the first chapters even without its entry.
  for (size_t hops = 0; hops <= chapters.size(); ++hops) {
    const ChapterEntry* chapter = FindChapter(name);
    // The entry's own word goes first, even where another chapter claimed that kind earlier.
    if (chapter && chapter->starts) return chapter->starts;
    for (const ProgressType type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
      if (FirstChapter(type) == name) return type;
    }
    if (!chapter || !chapter->follows) return std::nullopt;
    name = chapter->follows->chapter;
  }
  return std::nullopt;
}

ProfileState ModuleTable::BlankProfile() const {
  ProfileState state;
  for (const ProgressType type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
    // A kind that no chapter has claimed gets an empty chapter name.
    state.Progress(type).common.chapter = FirstChapter(type);
  }
  return state;
}

void ModuleTable::GatherReplays() {
  const auto replay_chapter = std::ranges::find(chapters, FirstChapter(ProgressType::Scr), &ChapterEntry::name);
  // Without the replay chapter in the table there is nowhere to put the replays, and nothing
  // changes.
  if (replay_chapter == chapters.end()) return;
  for (const ChapterEntry& chapter : chapters) {
    for (const LocationEntry& replay : chapter.replays) {
      // Only the list of locations grows, not `chapters` or the replays being read, so the
      // iterator and both loops stay valid even when the replay chapter has replays of its own. A
      // second call finds the names already there and adds nothing.
      if (!replay_chapter->FindLocation(replay.name)) replay_chapter->locations.push_back(replay);
    }
  }
}

}  // namespace curio
