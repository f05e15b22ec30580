#pragma once

#include "framework/core/module.h"
#include "levels/kit/saved_puzzle.h"

namespace curio {

// The last phase of a search: four objects keep turning into look-alikes and back, and the panel counts those left.
// Each "spr_<search>_<task>" lies with its "..._replace" in the group "obj_<search>_<task>".
class MorphTasks : public Module {
 public:
  struct State {
    std::vector<std::string> morph{"object_1", "object_2", "object_3", "object_4"};
    int count = 4;  // still to find

    static void Describe(auto& io, auto& state) {
      io("morph", state.morph, format::ListOf<format::Text>{});
      io("count", state.count, format::Whole{0, 4});
    }
    bool IsSound() const { return morph == State{}.morph; }
  };

  MorphTasks(World& world, std::string search);

  static std::vector<std::string> Tasks() { return State{}.morph; }

  void Begin() const { saved_.Save({}); }
  bool IsSound() const;
  // Hides the look-alikes of earlier finds.
  void Restore();

  void StartMorphTask();
  // Records the find, too.
  void Find(const std::string& task);

 private:
  void MorphTask(const std::string& task);
  void ShowCount();
  bool IsFound(std::string_view task) const;
  std::string Part(std::string_view prefix, std::string_view rest) const;

  const std::string search_;
  const SavedPuzzle<State> saved_;
};

}  // namespace curio
