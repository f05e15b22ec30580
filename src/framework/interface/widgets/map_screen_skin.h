#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widget.h"
#include "framework/interface/widgets/map_locations.h"

namespace curio {

// Draws the map: its screens and their views, the markers, the legend, and the fades.
class MapScreenSkin : public WidgetSkin {
 public:
  static constexpr std::string_view CONTENT = "obj_int_map_impl";

  explicit MapScreenSkin(World& world) : WidgetSkin(world, "int_map_impl") {}

  void Init() override;

  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

  // Shows the one of that number.
  void SelectScreen(const std::vector<MapScreenEntry>& screens, int screen) const;
  // A screen has the alternative views "part1" to "part3".
  void SelectView(int screen, std::string_view part);
  void FadeToView(int screen, const std::string& part, Callback on_end) const;

  void Reveal(const MapLocation& location) const;
  void ShowMarker(const MapLocation& location) const;
  // Null hides the player's marker.
  void PlacePlayer(const MapLocation* location) const;
  void MarkPlayer(const MapLocation& location, bool here) const;
  void UpdateGameMode() const;

  // Hover looks for further controls: a glow that fades, and an arrow's glow that switches at once.
  void ButtonEnter(std::string_view glow) const { HoverEnter({.glow = std::string(glow), .linear = true}); }
  void ButtonLeave(std::string_view glow) const { HoverLeave({.glow = std::string(glow), .linear = true}); }
  void ArrowMEnter(std::string_view name) const { ArrowGlow(name).Alpha(1); }
  void ArrowMLeave(std::string_view name) const { ArrowGlow(name).Alpha(0); }

 private:
  void FitName(const MapLocation& location) const;
  bool ShowsTasks() const;
  void ShowFrame() const;
  void FadeBaked(double from, double to, Callback on_end) const;
  ObjectRef ArrowGlow(std::string_view name) const;
  ObjectRef View(int screen, std::string_view part) const;

  std::string current_part_ = "part1";
};

}  // namespace curio
