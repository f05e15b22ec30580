/*
 * Shows the medals the player has earned, and a card with name and description for the one pointed
 * at. Init binds the handlers once, while each opening refreshes which medals are visible and
 * starts the room's own music. The card is rebuilt on every hover: its texts are set first,
 * because their sizes decide the frame, and the frame's size decides where the card can go.
 */
#include "levels/menu/rm_achievements.h"

#include <algorithm>

#include "framework/interface/frames.h"
#include "framework/interface/interface.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "platform/device.h"
#include "platform/format.h"

namespace curio::menu {
namespace {

constexpr std::string_view MUSIC = "common/audio/aud_ho_mus";
constexpr double SOUND_FADE_TIME = 1;

constexpr std::string_view EXIT_GLOW = "spr_achievements_btn_exit_focus";
constexpr std::string_view CARD = "obj_achievements_window";
constexpr std::string_view CARD_TITLE = "txt_achievements_window_title";
constexpr std::string_view CARD_TEXT = "txt_achievements_window";
constexpr FrameCells CARD_CELLS{.corner = {52, 52}, .mid = {8, 8}};
// Covers both sides together; it is added to the width once.
constexpr double CARD_SIDE_MARGINS = 50;
constexpr double CARD_BOTTOM_MARGIN = 37;
constexpr double CARD_MIN_HEIGHT = 100;
constexpr double CARD_LEFT_GAP = 10;

// Every position from 1 to ACHIEVEMENT_COUNT must have a name, since value() throws on an empty
// result.
std::string_view AchievementAt(int position) { return Achievements::GetNameAchiev(position).value(); }

}  // namespace

void AchievementsRoom::Init() {
  InitAnimation();
  for (int position = 1; position <= ACHIEVEMENT_COUNT; ++position) {
    Medal(position).OnHover([this, position] { InfoShow(position); }, [this] { InfoHide(); });
  }
  BindExit();
  SubscribePerformance(Applies::AtOnce);
  // A finger does not hover: on a phone the medal is tapped.
  if (platform.device.IsMobile()) Object("txt_achievements_help").Text("str_achievements_help_touch");
}

void AchievementsRoom::PreOpen() {
  BeginVisit();
  // Done at each opening, so medals earned since the last visit appear.
  Update();
  world.audio.PlayAudio(AudioType::Mus, MUSIC, {.loop = true});
  world.interface.WidgetSetVisible(InterfaceWidget::Inventory, false, Fade::Yes);
  world.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
  world.audio.EnvPlay({"common/audio/aud_timsroom_env"}, SOUND_FADE_TIME);
}

void AchievementsRoom::PreClose() { world.audio.StopAudio(AudioType::Mus, MUSIC, SOUND_FADE_TIME); }

void AchievementsRoom::Close() {
  EndVisit();
  SetZoneInput(true);
}

ObjectRef AchievementsRoom::Medal(int position) const { return Object(Cat("spr_achievements_achiev_", position)); }

void AchievementsRoom::InitAnimation() {
  // The first and last keys are equal here and in the light's animation below, so neither jumps as
  // it loops.
  Object("spr_achievements_tape")
      .Animate(Property::Angle, Eased(Curve::EaseInOut, {{0, -0.025}, {2.7, 0.025}, {5.4, -0.025}}),
               Playback{.loop = true});
  Object("spr_achievements_light")
      .Animate(Property::Alpha,
               Eased(Curve::EaseInOut, {{0, 1}, {1.2, 0.2}, {2.4, 0.7}, {3.7, 1}, {6.2, 0.3}, {8.9, 1}}),
               Playback{.loop = true});
}

void AchievementsRoom::BindExit() {
  const auto leave = [this] {
    // Read before ButtonMouseLeave starts to fade the glow. The animated glow then sets out from
    // the same strength, and a half-lit one takes half the time.
    const double alpha = Object(EXIT_GLOW)->alpha;
    ButtonMouseLeave(EXIT_GLOW);
    if (IsFullPerformance()) {
      Object("anm_achievements_btn_exit_focus").Alpha(alpha).AnimateTo(Property::Alpha, 0, animtime * alpha);
    }
  };
  Object("obj_achievements_btn_close")
      .OnPress([this] { Hide(); })
      .OnHover([this] { ButtonMouseEnter(EXIT_GLOW); }, leave);
}

void AchievementsRoom::Update() {
  for (int position = 1; position <= ACHIEVEMENT_COUNT; ++position) {
    Medal(position).Visible(world.achievements.IsEarned(AchievementAt(position)));
  }
}

void AchievementsRoom::InfoShow(int position) {
  const ObjectRef title = Object(CARD_TITLE).Text(Cat("str_achievements_name_", AchievementAt(position)));
  const ObjectRef text = Object(CARD_TEXT).Text(Cat("str_achievements_description_", AchievementAt(position)));
  // Sets the description right under the title, counting from the middle of each: a title at -20
  // of height 30 and a text of height 40 give -20 + 15 + 20 = 15.
  text.Y(title->pos.y + title->size.y / 2 + text->size.y / 2);

  // The frame is symmetrical about its center, so the distance from there to the lower edge is
  // doubled: a text at 15 gives 2 * (15 + 37) = 104. At 5 it would be 84, which is raised to 100.
  const Vec2 size{std::max(title->size.x, text->size.x) + CARD_SIDE_MARGINS,
                  std::max(2 * (text->pos.y + CARD_BOTTOM_MARGIN), CARD_MIN_HEIGHT)};
  FrameGridSet(scene, "achievements_window", size, CARD_CELLS);

  const ObjectRef medal = Medal(position);
  const Vec2 place = medal.PosIn(Object(INT_TOP));
  // Half of both heights, so that card and medal just touch.
  const double distance = (medal->size.y + size.y) / 2;
  Vec2 center = KeepOnScreen({place.x, place.y - distance}, size, CARD_LEFT_GAP);
  // KeepOnScreen does not guard the top, so a card that would stick out there goes below the
  // medal. With a distance of 82, a medal at y 100 puts a card of height 104 at 18, less than 52,
  // so it moves to 182.
  if (center.y < size.y / 2) center.y = place.y + distance;
  ShowCard(CARD, center);
}

void AchievementsRoom::InfoHide() {
  Object(CARD_TITLE).RawText("");
  Object(CARD_TEXT).RawText("");
  HideCard(CARD);
}

}  // namespace curio::menu
