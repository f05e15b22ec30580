#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

// Whatever fills the screen: a location, a hidden-object scene, a mini-game or a menu room. Its scene object bears its
// name. Everything but Init is optional; an operation that answers a bool says whether the module took the job over.
class Location : public Module {
 public:
  Location(World& world, std::string_view name) : Module(world), name(name) {}

  // At the chapter's load: Init before the profile is loaded, Load after it (never for a menu room).
  virtual void Init() = 0;
  virtual void Load() {}
  // What to say where its scene file cannot be read, for a location that needs more of it than its own objects;
  // empty for the others, whose file is named as it is.
  virtual std::string WithoutItsScene() const { return {}; }

  // A switch runs PreClose, the fade to black, Close, the save, PreOpen, the fade from black, and Open.
  virtual void PreOpen() {}
  virtual void Open() {}
  virtual void PreClose() {}
  virtual void Close() {}

  // Puzzles, also those in one of the location's zones. The step is the puzzle's win step.
  virtual void Skip(std::string_view /*step*/) {}
  virtual void Reset(std::string_view /*step*/) {}
  virtual void ChangeDifficult(std::string_view /*step*/) {}
  // The stage whose rules the info panel should show.
  virtual std::optional<int> GetInfo() const { return std::nullopt; }
  // Puzzles of several parts, for the puzzle-help button.
  virtual int GetCurrentPuzzlepart() const { return 1; }
  virtual void SkipPuzzle(int /*part*/) {}

  // Lets the location play something before a hint, and ask for the hint again afterwards.
  virtual bool AnmForHint(Callback /*retry*/) { return false; }

  // Searches.
  virtual void HoComplete() {}
  virtual void MiniHoComplete() {}
  virtual void CompleteAnimFunc() {}  // as the completion dialog starts to close
  virtual bool HoHintShow() { return false; }
  virtual bool PlayHoVideo() { return false; }
  virtual bool HoCompleteFunction(std::string_view /*scene_name*/) { return false; }

  // The answer to the companion question.
  virtual void see_continue(bool /*use_elf*/) {}

  // Menu rooms.
  virtual void Hide() {}
  virtual void Exit() {}
  virtual bool IsSubMenuActive() const { return false; }
  virtual void closeGearSubMenu() {}
  virtual void gdprAcceptNextStep() {}
  virtual void SetProfileText(std::string_view /*profile*/) {}

  const std::string name;
  // Zone -> the steps inside it. The zone is finished when all are done.
  std::map<std::string, std::vector<std::string>, std::less<>> room_events;
};

}  // namespace curio
