#pragma once

// The list of everything above the framework that a build contains. The application fills it; tests add their own.

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/profile_state.h"
#include "framework/core/world.h"

namespace curio {

class Chapter;
class CheatPanel;
class Location;
class PortLayer;

// Makes a module in a world.
template <class Contract>
using Factory = std::function<Contract&(World&)>;

template <class T, class... Arguments>
auto FactoryOf(Arguments... arguments) {
  return [arguments...](World& world) -> T& { return world.Add<T>(arguments...); };
}

struct LocationEntry {
  std::string name;
  Factory<Location> make;
  std::string leads_into = {};  // the chapter that its end names, as a hand-over room does
};

// LocationOf<Street>("rm_street") makes a Street(world, "rm_street"); further arguments follow the name. A location
// that leads into another chapter by name, a hand-over room or one with a chapter exit, answers which from a static
// LeadsInto that takes the same further arguments, so that the table knows that chapter's way in before any is built.
template <class T, class... Arguments>
LocationEntry LocationOf(const std::string& name, Arguments... arguments) {
  LocationEntry entry{name, FactoryOf<T>(name, arguments...)};
  if constexpr (requires { T::LeadsInto(arguments...); }) entry.leads_into = T::LeadsInto(arguments...);
  return entry;
}

// An exit that pulses as its location opens, for a finger cannot hover. It is named by its glow object: the gate's
// name followed by "_focus". One that starts dark waits for a step to light it.
struct GlowingExit {
  std::string room;
  std::string glow;
  bool lit = true;
};

// A developer jump: the function key starts the chapter afresh in that location.
struct JumpKey {
  int key = 0;  // 1 for F1
  std::string start_room;
};

// A step that the hint shows before any other, however near that is, once `after` is done and until it is.
struct FirstHint {
  std::string step;
  std::string after;
};

// A control of a map screen that turns it to another of its views.
struct MapArrow {
  std::string object;
  int view = 1;  // the screen's "part1" to "part3"
};

// A chapter's screen on the map. Its objects are named after its number (obj_map_screen_1_street_marker); the screen
// obj_map_screen_<number> is a top object of the chapter's assets/levels/<chapter>/mod_<chapter>_map.xml.
struct MapScreenEntry {
  int number = 0;
  std::vector<std::string> places;  // its locations' names without "rm_"
  bool scrolls = false;             // the player's place is marked by its scroll turning gold, not by a silhouette
  bool still_marker = false;        // the player's marker stands still
  std::vector<MapArrow> arrows = {};
};

inline constexpr int DEFAULT_MUSIC_TRACKS = 8;

// The step that ends the kind of progress that its chapter keeps. Once it is done the credits count that progress as
// won, save it and lead to the main menu, and the phone is told of the placement, if there is one.
struct ChapterEnding {
  std::string step;
  std::string placement = {};

  // As an entry writes it: .ending = ChapterEnding{.step = "see_departure"}.
  std::string AsWritten() const;
};

// A film that ships at half its size and is shown at twice its scale when its owner opens: a location, or an item
// module ("level1_inv"). Only a film that still has the scale its scene file gives it is enlarged, so only once.
struct FilmToEnlarge {
  std::string owner;
  std::string video;
  double scale = 1;

  // Whether a film of this scale is the listed one, and so is doubled.
  bool Enlarges(double film_scale) const;
};

// The scale that scene files give a film stretched across the screen.
inline constexpr double STRETCHED_FILM = 1.333;

// A loop that an item's close-up view may play. It fades out as the view closes.
struct ItemHum {
  std::string item;  // the view's item, without "inv_"
  std::string sound;
};

// Where a chapter begins that comes after another: the chapter whose end leads into it, and its own first room.
struct Follows {
  std::string chapter;  // "level3"
  std::string room;     // "rm_lighthouse_shore"
};

struct ChapterEntry {
  std::string name;  // also its folder under assets/levels
  Factory<Chapter> make;
  std::vector<LocationEntry> locations;  // in walkthrough order, which is the order they load in

  // What the framework asks of a chapter besides its modules. These are read for the chapter that the progress in
  // play names, so they hold in the menu too, between the chapter's visits.
  std::optional<ProgressType> starts = {};  // the kind of progress that begins in this chapter
  std::optional<JumpKey> jump = {};         // in the developer build
  int music_tracks = DEFAULT_MUSIC_TRACKS;  // the background rotation draws from tracks 1 to this
  std::vector<GlowingExit> glowing_exits = {};
  std::optional<FirstHint> first_hint = {};  // of the story's progress
  bool keeps_map_cover = false;              // the cloud cover over its map screen stays

  // The map.
  std::vector<MapScreenEntry> map_screens = {};  // its own, usually one; the map shows the one of the player's place

  // The step after which the credits end the chapter's kind of progress.
  std::optional<ChapterEnding> ending = {};
  // Its films that ship at half their size.
  std::vector<FilmToEnlarge> films = {};
  // The folder under common/audio that its conversations' voices come from while its progress is in play.
  std::string voice_folder = {};
  // The step whose record keeps whether the player took the companion along; the later chapters go by it too.
  std::string companion_choice = {};
  // The loops of its items' close-up views.
  std::vector<ItemHum> item_hums = {};

  // The replays: its puzzles under their replay names, which the replay chapter loads and the selector offers.
  std::vector<LocationEntry> replays = {};
  // Its pages of the strategy guide and their contents entries: the document's path without language and extension
  // (guide_document.h), read as the guide's own is. The book holds them in the order of the chapters in the table.
  std::string guide_pages = {};

  // The way in: the end of that chapter leads here instead of where it would lead, into another chapter or into the
  // credits, and that chapter's ending no longer ends the progress.
  std::optional<Follows> follows = {};

  const LocationEntry* FindLocation(std::string_view location) const;
};

// The chapter whose rooms the others may borrow.
inline constexpr std::string_view MENU_CHAPTER = "menu";

struct ModuleTable {
  std::vector<ChapterEntry> chapters;
  Factory<PortLayer> port;      // may be empty
  Factory<CheatPanel> cheater;  // only in the developer build

  // Replaces a chapter of the same name. Every chapter but the menu that was ever added counts as one of the game's,
  // with its replays, and the first chapter added for a kind of progress is where that kind begins, also once its
  // entry is taken out.
  void Add(ChapterEntry chapter);
  const ChapterEntry* FindChapter(std::string_view name) const;
  // The chapter whose entry says it follows that one; null when none does.
  const ChapterEntry* FollowerOf(std::string_view name) const;
  // Of the chapters whose end leads into this one, and those before them, the nearest whose ending names a placement:
  // once this one ends their progress, the placement is its own to show. Null when none does.
  const ChapterEntry* PlacementBefore(const ChapterEntry& chapter) const;
  // Throws std::logic_error for the slips in an entry that would otherwise show only in play, if at all: a chapter
  // that nothing leads into; one that follows a chapter which is none of the game's (not even one that this build was
  // made without), or in a room that is none of its own; two chapters that follow one; a follower that starts another
  // kind of progress than the one it carries on; two chapters with one developer jump key; a glowing exit or a film
  // of a location that the chapter does not list; a last chapter whose ending names no placement where the ending
  // that it takes over named one.
  void CheckEntries() const;
  // The small chapters that tests add of their own and start straight away. The checks of the game as a whole pass
  // them over: nothing need lead into them, and the guide's contents need no place for their entries.
  std::set<std::string, std::less<>> test_chapters;
  // Whether it is one of the game's chapters that this build was made without.
  bool Lacks(std::string_view name) const;
  // Every chapter but the menu that was ever added, also one that the build was made without, in the order added.
  const std::vector<std::string>& GameChapters() const { return game_chapters_; }
  // Where a kind of progress begins; empty when no chapter has said.
  std::string_view FirstChapter(ProgressType type) const;
  // The kind of progress that a chapter keeps: the one that it starts, else the one of the chapter that it follows;
  // empty when the table cannot tell.
  std::optional<ProgressType> StatedProgress(std::string_view chapter) const;
  // That kind, or the story's when nothing says otherwise.
  ProgressType ProgressOf(std::string_view chapter) const {
    return StatedProgress(chapter).value_or(ProgressType::Std);
  }
  // The step of the first chapter added that names one, also once its entry is taken out; empty when none has.
  std::string_view CompanionChoice() const { return companion_choice_; }
  // The state of a player who has played nothing yet: each kind of progress at its first chapter.
  ProfileState BlankProfile() const;

  // The names of the replays of the game's chapters, also of one that the build was made without, in alphabetical
  // order, which is the selector's.
  const std::vector<std::string>& ReplayNames() const { return game_replays_; }
  // Gives the chapter where the replays' progress begins the replays of the chapters in the table, as its locations
  // after its own and in the table's order. A replay whose name it has already is left out.
  void GatherReplays();

 private:
  std::vector<std::string> game_chapters_;
  std::vector<std::string> game_replays_;
  std::array<std::string, PROGRESS_TYPES.size()> first_chapters_;
  std::set<std::string, std::less<>> led_into_;  // by the locations of every chapter ever added
  std::string companion_choice_;
};

}  // namespace curio
