#pragma once

#include "levels/kit/hidden_object_scene.h"
#include "levels/kit/picture_strip.h"

namespace curio::level1 {

// Which of the things over two of the pantry's objects have been cleared away.
struct PantryBlockers {
  bool paper = false;
  bool box = false;

  static void Describe(auto& io, auto& blockers) {
    io("obj_10", blockers.paper, format::FLAG);
    io("obj_8", blockers.box, format::FLAG);
  }
};

// Ten objects from a strip of silhouettes, two of them under things that a click clears away, and then the lighter.
class Pantry : public HiddenObjectSceneWith<PantryBlockers> {
 public:
  struct Variant {
    const char* ambience;
    bool flashy_finds;  // the silhouette stirs, and a flash leads the smoke
  };
  static constexpr Variant STORY{.ambience = "common/audio/level1/aud_ho_pantry_env", .flashy_finds = false};
  static constexpr Variant REPLAY{.ambience = "common/audio/level1/aud_ho_pantry_scr_env", .flashy_finds = true};

  Pantry(World& world, std::string_view name, Variant variant);

  void Open() override;

 private:
  void SetUp() override;
  TaskRows Tasks() const override;
  Action Reward() const override;
  void Restore() override;
  void Present(const TaskRows& rows) override;
  bool IsSound() const override { return saved.Read() && !IsFound("lighter"); }

  void TaskComplete(const std::string& task);
  void ShowLastTask();
  ObjectRef PrepareFly(const ObjectRef& model, std::string_view suffix);
  void Fly(const ObjectRef& object, const ObjectRef& silhouette);
  void PaperOff();
  void BoxOff();

  const Variant variant_;
  FadingStrip strip_;
  int count_fly_ = 0;
};

}  // namespace curio::level1
