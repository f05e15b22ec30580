#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module_table.h"
#include "framework/interface/widgets/map_locations.h"
#include "framework/interface/widgets/map_route.h"
#include "framework/interface/widgets/map_screen_skin.h"
#include "framework/interface/widgets/map_travel.h"

namespace curio {

// The map: where the player has been, where work or coins wait, and the way to travel there. Nothing of it is saved;
// the locations report themselves again as a chapter loads. It has the screens of the running chapter's entry.
class MapScreen : public Widget {
 public:
  explicit MapScreen(World& world);

  void Init(double z) override;

  void Show();
  void Hide();
  void Close() { Hide(); }
  void Dismiss() override { Hide(); }

  // A key is a location's name without "rm_"; one that is not on the map is ignored. The last visit places the player.
  void VisitMapRoom(std::string_view key);
  void LockMapRoom(std::string_view key, bool lock);
  void ActiveTaskRoom(std::string_view key, bool active);
  void ActiveCollectRoom(std::string_view key, bool active);
  // Shows the view "part1", "part2" or "part3" of the player's screen.
  void UpdateMapTime(std::string_view part);

 private:
  MapLocation* Find(std::string_view key);
  void LoadScreens();
  void BindControls();
  void ButtonDown(std::string_view bonus_room);
  void ArrowMDown(int view);
  void Closed();

  MapScreenSkin skin_;
  MapRoute route_;
  MapTravel travel_;
  std::vector<MapScreenEntry> screens_;
  std::vector<MapLocation> locations_;
  const MapLocation* pos_player_ = nullptr;
  const MapLocation* close_pos_player_ = nullptr;  // where the player was marked at the opening
  int current_screen_ = 0;                         // its number; none without screens
};

}  // namespace curio
