/*
 * Holds what the rooms of gathered things share: finding the way back, handling locks and timers
 * around a visit, switching music, and placing name cards. Much of it turns on whether the visit
 * came from a chapter, which is told by navigation having a current room.
 */
#include "levels/menu/collection_room.h"

#include <algorithm>

#include "framework/core/navigation.h"
#include "framework/rules/audio.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/delays.h"
#include "framework/rules/locks.h"
#include "platform/display.h"

namespace curio::menu {
namespace {

constexpr double THEME_FADE_TIME = 0.5;
constexpr double CARD_SHOW_TIME = 0.2;
constexpr double CARD_HIDE_TIME = 0.03;

}  // namespace

// From a chapter the current room is still recorded, so the player returns to it; without one the
// extras room is the target.
void CollectionRoom::Hide() {
  PlayClick();
  world.navigation.GotoRoom(world.navigation.GetCurrentRoom().value_or("rm_extra"));
}

bool CollectionRoom::CameFromChapter() const { return world.navigation.GetCurrentRoom().has_value(); }

// The map's buttons lock input on their way here.
void CollectionRoom::BeginVisit() {
  if (CameFromChapter()) world.locks.Lock(false);
}

// The bonus room is left only on a chapter visit, but the delay timer is set running again after
// either kind.
void CollectionRoom::EndVisit() {
  if (CameFromChapter()) world.bonus_rooms.ExitBonusRm();
  world.delays.SetTimerActive(true);
}

void CollectionRoom::PlayMainTheme() { world.audio.EnvPlay({"common/audio/aud_maintheme_mus"}, THEME_FADE_TIME); }

void CollectionRoom::ResumeChapterMusic() {
  if (CameFromChapter()) world.audio.PlayMusEnv();
}

// The right edge is applied first and the left last, so the left wins for a card too wide for
// both. With width 200 and a gap of 10, a center at x 60 moves to 110, while one at 100 stays. The
// top edge is not checked; the caller has to do that.
Vec2 CollectionRoom::KeepOnScreen(Vec2 center, Vec2 size, double left_gap) const {
  const double right = Display::FIELD_WIDTH + (platform.display.IsWideScreen() ? Display::WIDE_MARGIN : 0);
  center.x = std::min(center.x, right - size.x / 2);
  if (center.x < size.x / 2) center.x = size.x / 2 + left_gap;
  center.y = std::min(center.y, Display::FIELD_HEIGHT - size.y / 2);
  return center;
}

void CollectionRoom::ShowCard(std::string_view card, Vec2 center) {
  world.cursors.SetDirectly(CURSOR_LOUPE);
  Object(card).Pos(center).AnimateTo(Property::Alpha, 1, CARD_SHOW_TIME);
}

void CollectionRoom::HideCard(std::string_view card) {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  Object(card).AnimateTo(Property::Alpha, 0, CARD_HIDE_TIME);
}

}  // namespace curio::menu
