#pragma once

#include "framework/core/location.h"

namespace curio {

// The room that ends a chapter. It is never played: as it opens it points the profile at the next chapter and switches
// to it.
class HandOver : public Location {
 public:
  HandOver(World& world, std::string_view name, std::string next_chapter, std::string next_room)
      : Location(world, name), next_chapter_(std::move(next_chapter)), next_room_(std::move(next_room)) {}

  void Init() override;
  void PreOpen() override;
  void Open() override;

 private:
  std::string next_chapter_;
  std::string next_room_;
};

}  // namespace curio
