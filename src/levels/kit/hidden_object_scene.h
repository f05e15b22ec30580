#pragma once

#include "framework/interface/task_rows.h"
#include "levels/kit/actions.h"
#include "levels/kit/puzzle.h"
#include "levels/kit/saved_puzzle.h"

namespace curio {

struct FindRecord;

struct SceneSetting {
  std::string room;       // the location that the story comes from and returns to
  std::string gate = {};  // what a hint points at there; none if the location says so itself
  Names ambience = {};
  bool own_panel = true;      // "obj_<scene>_taskpanel" takes the place of the text list
  bool times_itself = false;  // starts and stops the stopwatch, as the task panel does anyway
};

// A search that fills the screen: its task panel, its music, its reward, and its return after a load. The rules count
// the finds and end the scene. See docs/adding-a-puzzle.md.
class HiddenObjectScene : public Puzzle {
 public:
  HiddenObjectScene(World& world, std::string_view name, SceneSetting setting);

  void Init() final;
  void Load() final;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  void HoComplete() override;

 protected:
  // At the chapter's load, before there is any saved state: binds the objects.
  virtual void SetUp() = 0;
  virtual TaskRows Tasks() const = 0;
  // Runs when the story's completion dialog closes, and at every later load.
  virtual Action Reward() const = 0;
  // At the first entry: saves the scene's own fields.
  virtual void Begin() {}
  // At the first entry after a load, once the objects found so far are gone.
  virtual void Restore() {}
  // At every entry, once the task panel has its rows.
  virtual void Present(const TaskRows& /*rows*/) {}
  // Whether the scene's own saved fields fit its finds. If they do not, it starts afresh.
  virtual bool IsSound() const { return true; }

  // "spr_<scene>_<task>", which is what a task's row hints at unless it is given a path.
  std::string ObjectOf(std::string_view task) const;
  TaskRow Row(std::string_view task, HintPath hint = {}) const;

  void Find(std::string_view task);
  // The finds and the task panel belong to the scene in view. The back key frees the input while a find is still on
  // its way, and the options' credits (or the scene's own way out) may take the player elsewhere before it comes: then
  // it waits for the scene's next entry. Until then the saved state is as before it.
  void WhenShown(Callback then);
  bool IsFound(std::string_view task) const;
  const std::vector<FindRecord>& Finds() const;
  int FindCount() const;

  const std::string hoName;  // without its prefix

 private:
  bool CanGoOn() const;

  const std::string open_step_;
  const SceneSetting setting_;
  std::vector<Callback> on_return_;
};

// A scene that keeps fields of its own beside its finds, in the record of its win step. A default Fields is what the
// first entry saves; `Describe` names the fields, as a board's does.
template <class Fields>
class HiddenObjectSceneWith : public HiddenObjectScene {
 public:
  HiddenObjectSceneWith(World& world, std::string_view name, SceneSetting setting)
      : HiddenObjectScene(world, name, std::move(setting)), saved(world, win_step) {}

 protected:
  void Begin() override { saved.Save({}); }

  const SavedPuzzle<Fields> saved;
};

}  // namespace curio
