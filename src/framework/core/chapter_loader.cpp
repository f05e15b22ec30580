#include "framework/core/chapter_loader.h"

#include <algorithm>
#include <cmath>

#include "framework/core/game.h"
#include "framework/core/game_modes.h"
#include "framework/core/item_module.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_format.h"
#include "framework/core/profiles.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/rules/cursors.h"
#include "platform/assets.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/profile_store.h"

namespace curio {
namespace {

constexpr int FUNCTION_KEYS = 12;

// How an entry writes a film's scale.
std::string ScaleInEntry(double scale) {
  if (scale == 1) return "1";
  if (scale == STRETCHED_FILM) return "STRETCHED_FILM";
  return FormatNumber(scale);
}

// The entry that doubles a film of this scale, which leaves out a scale of 1: one that says 1 or STRETCHED_FILM where
// either doubles it.
std::string EntryFor(const FilmToEnlarge& film, double scale) {
  const double listed = FilmToEnlarge{}.Enlarges(scale)                          ? 1
                        : FilmToEnlarge{.scale = STRETCHED_FILM}.Enlarges(scale) ? STRETCHED_FILM
                                                                                 : scale;
  const std::string written = ScaleInEntry(listed);
  return Cat("{\"", film.owner, "\", \"", film.video, "\"", written == "1" ? "" : Cat(", ", written), "}");
}

std::string StartText(std::string_view level, std::optional<std::string_view> param) {
  if (Contains(level, "'") || Contains(param.value_or(""), "'")) throw ScriptError("a quote in a level switch");
  return param ? Cat("common.Start('", level, "','", *param, "');") : Cat("common.Start('", level, "');");
}

// How to give a chapter's step another name. An opening step takes its name from its location.
std::string StepRenaming(const ChapterEntry& chapter, std::string_view step,
                         const std::optional<std::string>& location) {
  const auto opened = std::ranges::find_if(
      chapter.locations, [step](const LocationEntry& entry) { return Cat("opn_", BareName(entry.name)) == step; });
  if (opened != chapter.locations.end()) {
    const ModuleFiles files = FilesOf(chapter.name, opened->name);
    return Cat("it is the opening of ", opened->name, ", named after it, so give the location ", opened->name, " of '",
               chapter.name, "' a name of its own, in its entry's .locations, its walkthrough, its folders ",
               files.code, " and ", files.assets, ", and the names of its objects");
  }
  const std::string where = !location ? std::string("where its code names it")
                            : location->empty()
                                ? Cat("in its items, ", FilesOf(chapter.name, Cat(chapter.name, "_inv")).code)
                                : Cat("in ", *location, ", ", FilesOf(chapter.name, *location).code);
  return Cat("give the step of '", chapter.name, "' a name of its own, in its walkthrough, src/levels/", chapter.name,
             "/walkthrough.cpp, and ", where);
}

}  // namespace

void RethrowInChapter(const World& world, std::string_view whose) {
  RethrowPlaced(Cat("in the chapter '", world.chapter.Level(), "', ", whose));
}

std::string ChapterLoader::PlaceOf(const ObjectRef& object) const {
  for (ObjectRef at = object; at; at = at.Parent()) {
    if (FindLocation(at->name) || (items_ && at->name == Cat(level_, "_inv"))) {
      return Cat("in the chapter '", level_, "', ", at->name);
    }
  }
  return Cat("in the chapter '", level_, "'");
}

void ChapterLoader::Init() {
  scene.Create(Kind::Group, CMN_TIMERS, LEVEL_ROOT);
  Expose("common.LevelSwitch", [this](const std::string& level, const Value& param) {
    param.IsNull() ? LevelSwitch(level) : LevelSwitch(level, param.ToString());
  });
}

void ChapterLoader::Start(const ChapterEntry& entry, const std::optional<std::string>& param) {
  // Before anything of the level is built, so that no chapter plays with another's records.
  world.game.CheckOnce("the chapters' steps", [this] { CheckSteps(); });
  level_ = entry.name;
  for (const LocationEntry& location : entry.locations) location_names_.push_back(location.name);
  chapter_ = &entry.make(world);
  try {
    chapter_->Start(param);
  } catch (...) {
    RethrowInChapter(world, "as it started");
  }
}

// The chapters of one kind of progress keep their steps' records together, by name, so a step that two of them have
// would be done in the one as soon as it is in the other. Making a chapter's module only stores what it is given, so
// each is made here for its walkthrough alone, and ended once it has told it: the menu's world keeps none of them. The
// one to rename is the one added to the game, which follows another; else the later in the table.
void ChapterLoader::CheckSteps() const {
  struct Owner {
    const ChapterEntry* chapter;
    std::optional<std::string> location;
  };
  const ModuleTable& modules = world.game.modules;
  std::map<std::pair<ProgressType, std::string>, Owner> owners;
  for (const ChapterEntry& chapter : modules.chapters) {
    if (chapter.name == MENU_CHAPTER || modules.test_chapters.contains(chapter.name)) continue;
    const ProgressType type = modules.ProgressOf(chapter.name);
    const Chapter& made = chapter.make(world);
    const std::vector<WalkthroughRow> rows = made.Walkthrough();
    world.Drop(made);
    for (const WalkthroughRow& row : rows) {
      const Owner& first = owners.try_emplace({type, row.step}, Owner{&chapter, row.location}).first->second;
      if (first.chapter == &chapter) continue;
      const bool first_added = first.chapter->follows && !chapter.follows;
      const ChapterEntry& added = first_added ? *first.chapter : chapter;
      const ChapterEntry& other = first_added ? chapter : *first.chapter;
      throw ScriptError(Cat("the chapter '", added.name, "' and the chapter '", other.name, "' both have the step '",
                            row.step, "', and their progress '", NameOf(type),
                            "' keeps one record of it, so the step of either is done once the other's is: ",
                            StepRenaming(added, row.step, first_added ? first.location : row.location)));
    }
  }
}

ChapterTable& ChapterLoader::Table() {
  if (!game) game = ChapterTable{.room_names = location_names_};
  return *game;
}

void ChapterLoader::SetWalkthrough(std::vector<WalkthroughRow> rows) {
  ChapterTable& table = Table();
  table.progress_names.clear();
  for (const WalkthroughRow& row : rows) table.progress_names.push_back(row.step);
  table.progress_names_room = std::move(rows);
}

void ChapterLoader::LoadItemModule(ItemModule& items) {
  scene.Load(FilesOf(level_, Cat(level_, "_inv")).scene);
  // The module's Init doubles its films, so they are judged before it.
  if (const ChapterEntry* chapter = world.game.modules.FindChapter(level_)) {
    for (const FilmToEnlarge& film : chapter->films) {
      if (film.owner == Cat(level_, "_inv")) CheckFilmSize(*chapter, film);
    }
  }
  items_ = &items;
  try {
    items.Init();
  } catch (...) {
    RethrowInChapter(world, Cat(level_, "_inv, as it loaded"));
  }
}

void ChapterLoader::LevelLoad(ProgressType prg_type, std::string_view start_room,
                              const std::optional<std::string>& key_f_id, const std::vector<std::string>& menu_moduls) {
  // A chapter that would write into another kind of progress than the table gives it would never be won.
  const std::optional<ProgressType> stated = world.game.modules.StatedProgress(level_);
  if (stated && *stated != prg_type) {
    throw ScriptError(Cat("the chapter '", level_, "' loads the progress '", NameOf(prg_type), "', but it keeps '",
                          NameOf(*stated), "': the one that it starts, or that the chapter it follows keeps"));
  }
  InitLevelModules(level_, Table().room_names);
  InitLevelModules(MENU_CHAPTER, menu_moduls);
  CheckEnding();
  CheckFilms();
  if (world.profiles.Load()) {
    RestoreProgress(prg_type, key_f_id);
  } else {
    platform.log.Write("FATAL ERROR!!! Save doesn't exist!");
  }
  // This raises events, so the replayed reactions that are bound to no place run here.
  world.game_modes.UpdateGameMode(world.profile_state.gamemode);
  LoadLevelModules();
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  world.room.SetAutosave(true);
  world.navigation.GotoStartRoom(start_room);
  world.game.CheaterReset();
}

void ChapterLoader::InitLevelModules(std::string_view level, const std::vector<std::string>& modules) {
  const ChapterEntry* chapter = world.game.modules.FindChapter(level);
  for (const std::string& name : modules) {
    const LocationEntry* entry = chapter ? chapter->FindLocation(name) : nullptr;
    if (!entry) throw ScriptError(Cat("the chapter '", level, "' has no module '", name, "'"));
    const ModuleFiles files = FilesOf(level, name);
    // Made only to be asked: a module's constructor only stores what it is given.
    if (!platform.assets.Exists(files.SceneFile())) {
      if (std::string says = entry->make(world).WithoutItsScene(); !says.empty()) throw ScriptError(says);
    }
    scene.Load(files.scene);
    Location& location = entry->make(world);
    locations_[name] = &location;
    world.room.Define(name);
    if (game) game->relations[name] = {};
    try {
      location.Init();
    } catch (...) {
      RethrowInChapter(world, Cat(name, ", as it loaded"));
    }
  }
}

// The credits end the progress only at a step that the chapter's own entry names: after any other they would lead back
// into the location, and the location into the credits. Another chapter's entry that names a step of the same name
// ends nothing here.
void ChapterLoader::DeclareEnding(std::string_view step, std::string_view location) {
  endings_.emplace(step);
  const ChapterEntry* chapter = world.game.modules.FindChapter(level_);
  if (!chapter || (chapter->ending && chapter->ending->step == step)) return;
  const ChapterEntry* before = world.game.modules.PlacementBefore(*chapter);
  const ChapterEnding written{.step = std::string(step), .placement = before ? before->ending->placement : ""};
  const std::string named =
      chapter->ending ? Cat("names '", chapter->ending->step, "' as its .ending") : std::string("names no .ending");
  throw ScriptError(Cat(location, " declares the step '", step, "' with Ending(...), in ",
                        FilesOf(level_, location).code, ", but the entry of the chapter '", level_, "' ", named,
                        ", so the credits would never count its progress as won: they would lead back into ", location,
                        ", and it into the credits. Name the step in the chapter's entry, src/levels/", level_, "/",
                        level_, ".cpp: ", written.AsWritten()));
}

// An ending that no location declares leads nowhere once it is done: the credits never come, and the progress is never
// won. Its walkthrough row tells where it is done.
void ChapterLoader::CheckEnding() {
  const ChapterEntry* chapter = world.game.modules.FindChapter(level_);
  if (!chapter || !chapter->ending || endings_.contains(chapter->ending->step)) return;
  const std::string& step = chapter->ending->step;
  const auto row = std::ranges::find(Table().progress_names_room, step, &WalkthroughRow::step);
  const std::optional<std::string> location = row == Table().progress_names_room.end() ? std::nullopt : row->location;
  const std::string where = location && !location->empty()
                                ? Cat("in ", *location, ", ", FilesOf(level_, *location).code)
                                : std::string("in the location where it is done");
  throw ScriptError(Cat("the entry of the chapter '", level_, "' names '", step,
                        "' as its .ending, but no location of the chapter declares that step with Ending(...), so "
                        "once it is done nothing leads into the credits, and the progress is never won: write it ",
                        where, " as Ending(CutScene(\"", step, "\", ...)), or Ending(\"", step,
                        "\") for a step of no other shape"));
}

// A listed film that no scene holds is a slip in its name, and would play at half its size with nothing said. The
// chapter's own are looked through, and the films of the replays that it plays, which their chapters list.
void ChapterLoader::CheckFilms() const {
  const std::string item_module = Cat(level_, "_inv");
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    for (const FilmToEnlarge& film : chapter.films) {
      const bool is_items = film.owner == item_module;
      const bool is_own = chapter.name == level_ && (is_items ? items_ != nullptr : locations_.contains(film.owner));
      const bool is_replay = chapter.name != level_ && locations_.contains(film.owner) &&
                             std::ranges::count(chapter.replays, film.owner, &LocationEntry::name) > 0;
      if (!(is_own || is_replay)) continue;
      if (!scene.Declares(film.video)) {
        throw ScriptError(Cat("the chapter '", chapter.name, "' lists the film ", film.video, " of '", film.owner,
                              "' in its entry's .films, but no scene declares it: give it the name that ",
                              FilmFile(film), " gives the video"));
      }
      // The item module's were judged as it loaded.
      if (!is_items) CheckFilmSize(chapter, film);
    }
  }
}

std::string ChapterLoader::FilmFile(const FilmToEnlarge& film) const { return FilesOf(level_, film.owner).SceneFile(); }

// An entry is there to double a film made at half the size that it is shown at. So an entry that doubles a film past
// the screen is a slip, and so is one whose scale is not the film's while the film would fit the screen doubled. A
// film that fills the screen as it is needs no entry; the game's entries of such films say STRETCHED_FILM, which
// doubles none of them. Before its owner first opens, a film has the scale that its scene gives it. One without a size
// gives nothing to go by.
void ChapterLoader::CheckFilmSize(const ChapterEntry& chapter, const FilmToEnlarge& film) const {
  const ObjectRef video = scene.Find(film.video);
  if (!video || video->size.x <= 0 || video->size.y <= 0) return;
  const double scale = video->scale.x;
  const double width = video->size.x * scale;
  const double height = video->size.y * video->scale.y;
  // Scene files round a scale as they please, which a unit of the screen allows for.
  constexpr double ROUNDING = 1;
  const bool fits_doubled =
      2 * width <= Display::WIDE_WIDTH + ROUNDING && 2 * height <= Display::FIELD_HEIGHT + ROUNDING;
  const bool enlarged = film.Enlarges(scale);
  // Doubled and fitting the screen, or too large to double and left as it is.
  if (enlarged == fits_doubled) return;
  const std::string listed = Cat("the chapter '", chapter.name, "' lists the film ", film.video, " of '", film.owner,
                                 "' in its entry's .films with scale ", ScaleInEntry(film.scale));
  const std::string shown = Cat(std::lround(width), " x ", std::lround(height));
  const std::string screen = Cat("the screen of ", Display::WIDE_WIDTH, " x ", Display::FIELD_HEIGHT);
  if (enlarged) {
    throw ScriptError(Cat(listed, ", its scale in ", FilmFile(film), ", which doubles it; but that scene makes it ",
                          shown, ", so doubled it would run off ", screen,
                          ". A film that is shown as its scene makes it needs no entry: take it out of .films"));
  }
  throw ScriptError(Cat(listed, ", but ", FilmFile(film), " gives it scale ", FormatNumber(scale),
                        ", so it is never doubled and shows at ", shown, " on ", screen,
                        ". List it with the scale of its scene: ", EntryFor(film, scale)));
}

void ChapterLoader::LoadLevelModules() {
  for (const std::string& name : Table().room_names) {
    try {
      locations_.at(name)->Load();
    } catch (...) {
      RethrowInChapter(world, Cat(name, ".Load"));
    }
  }
}

void ChapterLoader::RestoreProgress(ProgressType prg_type, const std::optional<std::string>& key_f_id) {
  world.profile_state.currentprogress = prg_type;
  current = prg_type;
  ProgressRecord& progress = world.profile_state.Progress();
  progress.common.chapter = level_;
  world.inventory.InventoryAutoHideLoad();
  world.hud.ButtonHintReload(progress.common.hinttimer);
  if (key_f_id) ApplyJump(*key_f_id);
  for (const std::string& step : Table().progress_names) {
    const StepRecord& record = progress.steps[step];
    if (record.done || record.start) world.reactions.AddSubscribersToQueue(step);
  }
}

void ChapterLoader::ApplyJump(std::string_view key_f_id) {
  const auto found = cheater_key_f_.find(ParseInt(key_f_id).value_or(0));
  if (found == cheater_key_f_.end()) throw ScriptError(Cat("there is no developer jump F", key_f_id));
  const Jump& jump = found->second;
  ProgressRecord& progress = world.profile_state.Progress();
  progress.common.currentroom = jump.startroom;
  bool passed = jump.prg_elem.has_value();
  for (const std::string& step : Table().progress_names) {
    if (step == jump.prg_elem) passed = false;
    progress.steps[step] = {.done = passed, .start = passed};
  }
}

void ChapterLoader::LevelSwitch(std::string_view level, std::optional<std::string_view> param) {
  std::string start_text = StartText(level, param);
  // The menu saves nothing of its own, so a replay won or left just before, or whatever else a chapter did since its
  // last change of location, would be lost to a player who closes the application there.
  if (current && level == MENU_CHAPTER) world.profiles.Save();
  world.interface.DestroyWidgets();
  Send(msg::LoadingScreenAllowed{.visible = true});
  hands_over_ = true;
  platform.SwitchLevel(std::move(start_text));
}

void ChapterLoader::EndLevel() {
  if (std::exchange(hands_over_, false)) platform.profiles.KeepForNextLoad(WriteProfileState(world.profile_state));
}

void ChapterLoader::Play(ProgressType type) {
  world.profile_state.currentprogress = type;
  world.profile_state.Progress().common.gamestart = true;
  is_inmenunow = false;
  LevelSwitch(SavedChapter(type));
}

std::string ChapterLoader::SavedChapter(ProgressType type) const {
  const std::string& saved = world.profile_state.Progress(type).common.chapter;
  const ModuleTable& modules = world.game.modules;
  if (modules.Lacks(saved) || (saved != MENU_CHAPTER && modules.FindChapter(saved))) return saved;
  platform.log.Error("the profile names the unknown chapter '", saved, "'");
  return std::string(modules.FirstChapter(type));
}

void ChapterLoader::SetCheaterKeyF(int key_id, std::string_view level, std::optional<std::string> prg_elem,
                                   std::string_view startroom) {
  cheater_key_f_[key_id] = {std::string(level), std::move(prg_elem), std::string(startroom)};
}

void ChapterLoader::JumpByKey(int key_code) {
  if (key_code < KEY_F1 || key_code >= KEY_F1 + FUNCTION_KEYS) return;
  const int number = key_code - KEY_F1 + 1;
  if (const auto found = cheater_key_f_.find(number); found != cheater_key_f_.end()) {
    LevelSwitch(found->second.level, Cat(number));
  }
}

Chapter& ChapterLoader::CurrentChapter() const {
  if (!chapter_) throw ScriptError("no chapter has started");
  return *chapter_;
}

Location* ChapterLoader::FindLocation(std::string_view name) const {
  const auto found = locations_.find(name);
  return found == locations_.end() ? nullptr : found->second;
}

std::optional<std::string> ChapterLoader::ExitRoom(std::string_view scene_name) const {
  if (!game) return std::nullopt;
  const auto found = game->relations.find(scene_name);
  return found == game->relations.end() ? std::nullopt : found->second.exitroom;
}

void ChapterLoader::SetExitRoom(std::string_view scene_name, std::string_view exitroom) {
  Table().relations[std::string(scene_name)].exitroom = exitroom;
}

}  // namespace curio
