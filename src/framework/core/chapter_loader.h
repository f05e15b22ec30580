#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/chapter.h"
#include "framework/core/profile_state.h"

namespace curio {

class ItemModule;
class Location;
struct ChapterEntry;
struct FilmToEnlarge;

// The group for timers that belong to no object.
inline constexpr std::string_view CMN_TIMERS = "cmn_timers";

// Inside a catch block: throws the error under way again, saying first in which chapter and whose code threw it
// ("rm_street.use_wrench"), unless it says so already.
[[noreturn]] void RethrowInChapter(const World& world, std::string_view whose);

// Loads the running chapter, finds its modules, and leaves it for another.
class ChapterLoader : public Module {
 public:
  using Module::Module;

  void Init();
  // Makes the chapter's module and runs its Start.
  void Start(const ChapterEntry& entry, const std::optional<std::string>& param);

  // A chapter's Start calls these three in this order.
  void SetWalkthrough(std::vector<WalkthroughRow> rows);
  void LoadItemModule(ItemModule& items);  // loads its scene file and runs its Init
  void LevelLoad(ProgressType prg_type, std::string_view start_room, const std::optional<std::string>& key_f_id,
                 const std::vector<std::string>& menu_moduls = {});

  // Makes locations of a chapter and runs their Init.
  void InitLevelModules(std::string_view level, const std::vector<std::string>& modules);
  // As a location of the chapter declares the step that ends it, which the chapter's entry must name as its ending.
  void DeclareEnding(std::string_view step, std::string_view location);

  // Returns; the switch follows once the running handler has. Nothing is saved, but profile_state arrives as it is
  // when the level ends, with what the rest of the handler changed after the call.
  void LevelSwitch(std::string_view level, std::optional<std::string_view> param = {});
  // As the level ends: hands profile_state on, when a switch asked for it.
  void EndLevel();
  // Starts or continues the chapter that a progress type has reached, from a menu.
  void Play(ProgressType type);
  // That chapter, or the type's first if the profile names something that is no chapter.
  std::string SavedChapter(ProgressType type) const;

  // Developer jumps: the key Fn starts `level` in `startroom`, with the steps before `prg_elem` done.
  void SetCheaterKeyF(int key_id, std::string_view level, std::optional<std::string> prg_elem,
                      std::string_view startroom);
  void JumpByKey(int key_code);

  const std::string& Level() const { return level_; }
  // "in the chapter 'level1', rm_street": the location that holds the object, for a report of its handler.
  std::string PlaceOf(const ObjectRef& object) const;
  // The running chapter's own, without the menu rooms that it borrows.
  const std::vector<std::string>& LocationNames() const { return location_names_; }
  Chapter& CurrentChapter() const;
  // Each is null when there is no such module.
  Location* FindLocation(std::string_view name) const;
  ItemModule* Items() const { return items_; }
  // Where a hidden-object scene ("ho_nest") leads once it is won.
  std::optional<std::string> ExitRoom(std::string_view scene_name) const;
  void SetExitRoom(std::string_view scene_name, std::string_view exitroom);

  std::optional<ChapterTable> game;     // the menu chapter has none
  std::optional<ProgressType> current;  // of the loaded chapter, once its profile is loaded
  bool is_inmenunow = false;

 private:
  struct Jump {
    std::string level;
    std::optional<std::string> prg_elem;
    std::string startroom;
  };

  ChapterTable& Table();
  void RestoreProgress(ProgressType prg_type, const std::optional<std::string>& key_f_id);
  void ApplyJump(std::string_view key_f_id);
  void LoadLevelModules();
  void CheckSteps() const;
  void CheckEnding();
  void CheckFilms() const;
  void CheckFilmSize(const ChapterEntry& chapter, const FilmToEnlarge& film) const;
  std::string FilmFile(const FilmToEnlarge& film) const;  // the scene file of the film's owner

  std::string level_;
  std::vector<std::string> location_names_;
  Chapter* chapter_ = nullptr;
  ItemModule* items_ = nullptr;
  std::map<std::string, Location*, std::less<>> locations_;
  std::map<int, Jump> cheater_key_f_;
  std::set<std::string, std::less<>> endings_;  // declared by the chapter's locations
  bool hands_over_ = false;
};

}  // namespace curio
