/*
 * Fills and places the achievement toast, and leaves the sliding and timing to `Toast`, which
 * calls back through the overrides. `Show` starts the slide and sets icon and name; the name's
 * text object is created for the showing and deleted in `OnHidden`. A press on the button, the
 * back or the icon takes the same way to the achievements room.
 */
#include "framework/interface/widgets/achievement_toast.h"

#include "framework/core/navigation.h"
#include "framework/rules/achievements.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "framework/rules/locks.h"
#include "platform/display.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double ANCHOR_X = 1024;  // on a wide screen
constexpr double ICON_SCALE = 0.6;
constexpr std::string_view NAME_TEXT = "txt_int_achievements_achiev_name";
constexpr Vec2 NAME_POS{24, 20};
constexpr TextStyle NAME_STYLE{
    .font_size = 16, .color = {0.95, 0.89, 0.76}, .wrap = 170, .line_spacing = 0.9, .outline = 2};

}  // namespace

AchievementToast::AchievementToast(World& world) : Toast(world, "int_achievements", {.hidden_x = 286, .shown_x = 61}) {}

void AchievementToast::Init(double z) {
  // Keeps the x as loaded, because `WideScreenUpdate` overwrites it with one relative to the root.
  other_x_ = Object("obj_int_achievements_other")->pos.x;
  Toast::Init(z);
  const auto go = [this] { GoToRoom(); };
  BindToastButton(go);
  Object("spr_int_achievements_back").OnPress(go);
  Object("spr_int_achievements_icon").OnPress(go);
}

void AchievementToast::Show(std::string_view name) {
  SlideIn();
  // The negative x scale mirrors the icon.
  Object("spr_int_achievements_icon")
      .Resource(Cat("assets/levels/menu/rm_achievements/layers/mini/", Achievements::GetPosAchiev(name)))
      .Scale(-ICON_SCALE, ICON_SCALE);
  NameText().Text(Cat("str_achievements_name_", name));
}

void AchievementToast::WideScreenUpdate() {
  // Half of the extra width shifts the root. With 100 units above `WIDE_WIDTH`, x is 1024 + 50 =
  // 1074, and the other group gets `other_x_` - 1074, which cancels the shift and keeps it in
  // place.
  const double x = ANCHOR_X + 0.5 * (platform.display.AppWidth() - Display::WIDE_WIDTH);
  Root().X(x);
  Object("obj_int_achievements_other").X(other_x_ - x);
}

ObjectRef AchievementToast::Panel() const { return Object("obj_int_achievements_root"); }

void AchievementToast::OnShown() {
  Group().Input(true);
  Hold(HOLD_TIME);
  StartBurst();
}

void AchievementToast::OnHidden() {
  Panel().Active(false);
  Group().Input(false);
  StopBurst();
  if (const ObjectRef text = Object(NAME_TEXT)) text.Delete();
}

ObjectRef AchievementToast::NameText() {
  return scene.Create(Kind::Text, NAME_TEXT, "obj_int_achievements")
      .Pos(NAME_POS)
      .Z(1)
      .Input(false)
      .Resource("assets/fonts/optimusprinceps")
      .Style(NAME_STYLE);
}

void AchievementToast::GoToRoom() {
  world.delays.SetTimerActive(false);
  world.cursors.SetDirectly(CURSOR_NULL);
  // An open zone stays open behind the room, which gives it its input back.
  if (world.navigation.IsInSubRoom()) Object("subroom").Input(false);
  // Any input lock is lifted before the room is entered, and the toast is sent away last.
  world.locks.Lock(false);
  world.bonus_rooms.EnterBonusRm("rm_achievements");
  HideSoon();
}

}  // namespace curio
