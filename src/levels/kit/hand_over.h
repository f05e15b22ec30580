#pragma once

#include "framework/core/location.h"
#include "levels/kit/endings.h"

namespace curio {

// The room that ends a chapter. It is never played: as it opens it switches to the next chapter, or to the one that
// says it follows this one (LeaveChapter). A chapter that ends at a press instead has a ChapterExit step in its last
// location.
class HandOver : public Location {
 public:
  HandOver(World& world, std::string_view name, std::string next_chapter, std::string next_room)
      : Location(world, name), next_{std::move(next_chapter), std::move(next_room)} {}

  // The chapter that it names, which the module table takes for that chapter's way in.
  static std::string LeadsInto(std::string next_chapter, const std::string& /*next_room*/) { return next_chapter; }

  void Init() override;
  std::string WithoutItsScene() const override;
  void PreOpen() override;
  void Open() override;

 private:
  std::string Needs(std::string_view what) const;
  std::string SceneFile() const;

  NextChapter next_;
};

}  // namespace curio
