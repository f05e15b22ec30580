/*
 * Runs the map from loading to closing: the chapter's entry supplies screens and locations, other
 * code reports visits, locks and tasks into those locations, and Show draws their state through
 * the skin. The skin's root hangs under the widget only from Show until the closing fade ends.
 * Hide starts that fade and Closed finishes the work, while the catcher takes the presses during
 * both fades.
 */
#include "framework/interface/widgets/map_screen.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/game.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "framework/rules/locks.h"
#include "framework/rules/rules.h"
#include "platform/device.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view CONTENT = MapScreenSkin::CONTENT;
constexpr std::string_view CONTENT_ROOT = "obj_int_map_impl_root";
constexpr std::string_view CATCHER = "int_map_input";  // takes the presses during the fades
constexpr std::string_view SCREENS = "obj_map_screens";

struct BonusButton {
  std::string_view object;
  std::string_view control;
  std::string_view room;
};

constexpr BonusButton BONUS_BUTTONS[] = {
    {"obj_map_btn_collectibles2", "map_btn_collectibles2", "rm_collectibles2"},
    {"obj_map_btn_collectibles", "map_btn_collectibles", "rm_collectibles"},
    {"obj_map_btn_achiev", "map_btn_achiev", "rm_achievements"},
};

}  // namespace

MapScreen::MapScreen(World& world)
    : Widget(world, "int_map"), skin_(world), route_(world), travel_(world, [this] { Close(); }) {}

// Screens come first, because the arrows bound in BindControls and the list handed to travel_ are
// taken from them. The skin's root is detached at the end, since the map starts closed.
void MapScreen::Init(double z) {
  LoadScreens();
  LoadImplementation(skin_);
  BindControls();
  travel_.Init(locations_);
  Attach(z);
  skin_.Root().Detach();
  Subscribe<msg::GameModeChanged>([this] { skin_.UpdateGameMode(); });
}

void MapScreen::Show() {
  world.rules.is_in_map = true;
  skin_.Root().AttachTo(Root()).GraphicsLoaded(true);
  Object(CONTENT_ROOT).Enabled(true);
  Object(CONTENT).Input(true);
  Object(CATCHER).Input(true);
  skin_.ShowAnim([this] { Object(CATCHER).Input(false); });

  // The player's screen wins; before any visit the current one stays, at first the front screen of
  // the entry.
  if (pos_player_) current_screen_ = pos_player_->screen->number;
  skin_.SelectScreen(screens_, current_screen_);
  route_.AnmRouteRoom(current_screen_);
  skin_.PlacePlayer(pos_player_);
  // A visit may move pos_player_ before the map has closed. Closed must clear the mark that was
  // set here, so the marked location is remembered separately.
  close_pos_player_ = pos_player_;
  for (const MapLocation& location : locations_) skin_.ShowMarker(location);
  world.room.SetCurrentRoomActive(false);
}

// The room becomes active and visible again at once, behind the fading map, while detaching waits
// for Closed. Content input goes off first so that no control acts during the fade.
void MapScreen::Hide() {
  world.rules.is_in_map = false;
  Object(CONTENT).Input(false);
  Object(CATCHER).Input(true);
  skin_.HideAnim([this] { Closed(); });
  if (const ObjectRef room = Object(world.room.GetCurrent())) room.Active(true).Visible(true);
}

// pos_player_ points into locations_, so that vector must not grow or be rebuilt while the pointer
// is in use. Markers are redrawn only by Show; a visit made now changes just what Reveal touches.
void MapScreen::VisitMapRoom(std::string_view key) {
  MapLocation* location = Find(key);
  if (!location) return;
  location->visit = true;
  pos_player_ = location;
  skin_.Reveal(*location);
}

void MapScreen::LockMapRoom(std::string_view key, bool lock) {
  if (MapLocation* location = Find(key)) location->lock = lock;
}

void MapScreen::ActiveTaskRoom(std::string_view key, bool active) {
  if (MapLocation* location = Find(key)) location->activ = active;
}

void MapScreen::ActiveCollectRoom(std::string_view key, bool active) {
  if (MapLocation* location = Find(key)) location->collect2 = active;
}

void MapScreen::UpdateMapTime(std::string_view part) {
  if (screens_.empty()) return;
  skin_.SelectView(pos_player_ ? pos_player_->screen->number : current_screen_, part);
}

// Returns null for an unknown key, which the callers treat as nothing to do. If two screens listed
// the same key, the first would be found.
MapLocation* MapScreen::Find(std::string_view key) {
  const auto found = std::ranges::find(locations_, key, &MapLocation::key);
  return found == locations_.end() ? nullptr : &*found;
}

// Each screen goes in its place among the map's layers, in the order of the entry.
void MapScreen::LoadScreens() {
  const std::string& chapter = world.chapter.Level();
  const ChapterEntry* entry = world.game.modules.FindChapter(chapter);
  if (!entry || entry->map_screens.empty()) return;
  screens_ = entry->map_screens;
  // Built from the member copy, not from the entry, because each location keeps a pointer to its
  // screen and a view of its key inside screens_.
  locations_ = MapLocations(screens_);
  current_screen_ = screens_.front().number;
  scene.Load(Cat("assets/levels/", chapter, "/mod_", chapter, "_map"));
  for (const MapScreenEntry& screen : screens_) Object(Cat("obj_map_screen_", screen.number)).AttachTo(SCREENS);
}

void MapScreen::BindControls() {
  const auto close = [this] { Close(); };
  BindDialogButton("obj_map_btn_close", close, "map_btn_close");
  world.cursors.ShowOver(Object("obj_map_back_empty_clk").OnPress(close), CURSOR_DOWN);
  for (const MapScreenEntry& screen : screens_) {
    for (const MapArrow& arrow : screen.arrows) {
      world.cursors.HintOver(Object(arrow.object).OnPress([this, view = arrow.view] { ArrowMDown(view); }),
                             CURSOR_HAND);
    }
  }
  for (const BonusButton& button : BONUS_BUTTONS) {
    // The reference captured below stays valid after the loop, as it names an element of a static
    // array.
    Object(button.object).Visible(true).Input(true);
    BindDialogButton(
        button.object, [this, &button] { ButtonDown(button.room); }, button.control);
  }
}

void MapScreen::ButtonDown(std::string_view bonus_room) {
  world.bonus_rooms.EnterBonusRm(bonus_room);
  world.locks.Lock(true);  // the bonus room lifts it as it opens
  Close();
}

// View 2 becomes "part2". Input stays locked until the fade ends; UpdateMapTime then hides the
// other views and records the new part, from which the next fade starts.
void MapScreen::ArrowMDown(int view) {
  const std::string part = Cat("part", view);
  world.locks.Lock(true);
  skin_.FadeToView(current_screen_, part, [this, part] {
    world.locks.Lock(false);
    UpdateMapTime(part);
  });
}

void MapScreen::Closed() {
  Object(CONTENT_ROOT).Enabled(false);
  skin_.Root().Detach();
  // On mobile the map's graphics are released between openings; Show requests them again on each
  // platform.
  if (platform.device.IsMobile()) skin_.Root().GraphicsLoaded(false);
  if (close_pos_player_) skin_.MarkPlayer(*close_pos_player_, false);
  world.delays.SetTimerActive(true);
}

}  // namespace curio
