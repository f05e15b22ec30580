#include "framework/interface/widgets/map_screen_skin.h"

#include "framework/core/module_table.h"
#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "framework/interface/place_names.h"
#include "platform/format.h"
#include "platform/node.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr double FADE_TIME = 0.3;
constexpr std::string_view SCROLLS = "assets/interface/resources/map/anims/anm_scrolls_";
constexpr int SCROLLS_FRAME_COUNT = 54;
constexpr Rect LEGEND_WITHOUT_TASKS{-204, -126, 403, 126};
constexpr double NAME_MARGIN = 6;  // from each end of the ribbon

void Float(const ObjectRef& object, double height) {
  object.Animate(Property::Y, Eased(Curve::EaseInOut, {{0, 0}, {1.6, height}, {3.2, 0}}),
                 Playback{.loop = true, .relative = true});
}

void FadeFromTo(const ObjectRef& object, double from, double to, Callback on_end = {}) {
  object.Animate(Property::Alpha, {{0, from}, {FADE_TIME, to, Curve::EaseInOut}}, std::move(on_end));
}

}  // namespace

void MapScreenSkin::Init() {
  Float(Root(), 4);
  Float(Object("obj_map_btn_close"), -4);
}

void MapScreenSkin::ShowAnim(Callback on_end) const {
  world.interface.AddIntToList("int_map");
  ShowFrame();
  FadeBaked(0, 1, std::move(on_end));
}

void MapScreenSkin::HideAnim(Callback on_end) const {
  world.interface.RemoveIntFromList();
  PlaySfx("common/audio/aud_map_close");
  FadeBaked(1, 0, std::move(on_end));
}

void MapScreenSkin::SelectScreen(const std::vector<MapScreenEntry>& screens, int screen) const {
  for (const MapScreenEntry& other : screens) {
    Object(Cat("obj_map_screen_", other.number)).Enabled(other.number == screen).Alpha(1);
  }
}

void MapScreenSkin::SelectView(int screen, std::string_view part) {
  current_part_ = part;
  for (const std::string_view other : {"part1", "part2", "part3"}) View(screen, other).Input(false).Visible(false);
  View(screen, part).Enabled(true).Alpha(1);
}

void MapScreenSkin::FadeToView(int screen, const std::string& part, Callback on_end) const {
  const ObjectRef previous = View(screen, current_part_);
  FadeFromTo(previous, 1, 0);
  FadeFromTo(View(screen, part).Visible(true).Active(true), 0, 1, [previous, on_end] {
    previous.StopAnimation(Property::Alpha).Visible(false).Active(false).Alpha(1);
    Call(on_end);
  });
}

void MapScreenSkin::Reveal(const MapLocation& location) const {
  Object(location.Name("obj")).Enabled(true);
  Object(location.PictureName()).Visible(true);
  Object(location.Name("spr", "_shadow")).Visible(false);
  Object(location.Name("spr", "_unlock")).Visible(true);
}

// The name stays clear of the round ends of its ribbon: a long one is set smaller, and one that is too long even then
// is cut. The pop-up of the place shows it whole.
void MapScreenSkin::FitName(const MapLocation& location) const {
  const ObjectRef name = Object(location.Name("txt"));
  const ObjectRef ribbon = Object(location.Name("spr", "_unlock"));
  if (!name || !ribbon) return;
  FitPlaceName(platform.fonts, name, name->text.style.font_size, ribbon->DrawnArea().w - 2 * NAME_MARGIN);
}

// In the harder modes the sprites go, but the group can still be pressed.
void MapScreenSkin::ShowMarker(const MapLocation& location) const {
  const bool open = location.visit && !location.lock;
  const bool marked = open && ShowsTasks();
  Object(location.Name("obj", "_marker")).Visible(location.visit).Input(open);
  Object(location.Name("spr", "_marker")).Visible(marked && !location.activ);
  Object(location.Name("spr", "_marker_light")).Visible(marked && location.activ);
  Object(location.Name("spr", "_marker_collect2")).Visible(marked && location.collect2);
  Object(location.Name("spr", "_marker_blocked")).Visible(location.lock);
  // Only once the map opens, which costs a chapter's load nothing.
  if (location.visit) FitName(location);
}

void MapScreenSkin::PlacePlayer(const MapLocation* location) const {
  const ObjectRef marker = Object("obj_map_marker_player_here").Visible(location != nullptr);
  if (!location) return;
  marker.AttachTo(location->Name("obj", "_marker"));
  if (location->screen->still_marker) {
    Object("spr_map_marker_player_here").Visible(true);
    Object("anm_map_marker_player_here").Visible(false);
  }
  MarkPlayer(*location, true);
}

void MapScreenSkin::MarkPlayer(const MapLocation& location, bool here) const {
  if (location.screen->scrolls) {
    Object(location.Name("anm", "_scrolls"))
        .Resource(Cat(SCROLLS, here ? "yellow" : "blue"))
        .SelectTrack("DoAnim")
        .Frame(platform.random.Int(1, SCROLLS_FRAME_COUNT))
        .Playing(true);
  } else {
    Object(location.Name("spr", "_marker_silhoette_1")).Alpha(here ? 1 : 0);
  }
}

void MapScreenSkin::UpdateGameMode() const {
  const bool shown = ShowsTasks();
  Object("spr_map_legend_back").Crop(shown ? std::nullopt : std::optional(LEGEND_WITHOUT_TASKS));
  for (const int row : {3, 4, 5}) {
    Object(Cat("txt_map_legend_", row)).Visible(shown);
    Object(Cat("spr_map_legend_", row)).Visible(shown);
  }
}

bool MapScreenSkin::ShowsTasks() const { return world.profile_state.Allows(&CustomMode::tasks); }

void MapScreenSkin::ShowFrame() const {
  const bool bonus = world.profile_state.currentprogress == ProgressType::Ext;
  for (const std::string_view hand : {"spr_int_map_hand_lft", "spr_int_map_hand_rgt"}) Object(hand).Visible(!bonus);
  for (const std::string_view hand : {"spr_int_map_hand_lft_ext", "spr_int_map_hand_rgt_ext"})
    Object(hand).Visible(bonus);
}

// Baked into one image, the many layers of the map do not shine through each other.
// The map fades itself, not the widget: the interface fades the widget as a whole (for a bonus room), and that fade
// would take the place of this one and of the end that frees the presses.
void MapScreenSkin::FadeBaked(double from, double to, Callback on_end) const {
  const ObjectRef content = Object(CONTENT).Baked(true);
  FadeFromTo(Root(), from, to, [content, on_end] {
    content.Baked(false);
    Call(on_end);
  });
}

ObjectRef MapScreenSkin::ArrowGlow(std::string_view name) const { return Object(Cat("spr_map_btn_", name, "_focus")); }

ObjectRef MapScreenSkin::View(int screen, std::string_view part) const {
  return Object(Cat("obj_map_screen_", screen, "_", part));
}

}  // namespace curio
