#pragma once

#include "levels/kit/mini_game.h"
#include "levels/kit/saved_puzzle.h"
#include "levels/level3/mg_navigation/route.h"

namespace curio::level3 {

// The drive with the navigator from the car park: the player pans the big road map, clicks the point that the
// navigator names, and the car drives there.
class NavigationGame : public MiniGame {
 public:
  struct Variant {
    bool stops_car_sound;  // or each leg's sound plays to its own end
  };
  static constexpr Variant STORY{.stops_car_sound = true};
  static constexpr Variant REPLAY{.stops_car_sound = false};

  NavigationGame(World& world, std::string_view name, Variant variant) : MiniGame(world, name), variant_(variant) {}

  void Open() override;
  void Reset(std::string_view) override;
  void Skip(std::string_view) override { Win(); }

 private:
  void SetUp() override;
  void Begin() override;
  void Restore() override;

  void BindPoint(int point);
  void PressBacks();
  void DragBacks();
  void DragMiniMap();
  void ClickPoint(int point);
  void MoveCar();
  void NextRound();
  void Win();
  void ShowDestination();
  void ShowRules() const;
  void StoreView();
  void Store() const { saved_.Save(route_); }

  ObjectRef Map() const { return Piece("obj_navigation_map_big"); }
  ObjectRef Frame() const { return Piece("spr_navigation_map_small_frame"); }
  std::string Point(int point) const { return Own("spr_navigation_point_", point); }
  std::string Road(int stage) const { return Own("spr_navigation_ways_", stage); }

  const Variant variant_;
  Route route_;
  SavedPuzzle<Route> saved_{world, win_step};
  double screen_ = 0;
  int count_move_ = 1;
  Vec2 pressed_map_;
  Vec2 pressed_pointer_;
};

}  // namespace curio::level3
