/*
 * Lets the player page through an album and drag loose coins onto their slots. The profile's
 * collectibles2 record holds the whole state, and loadstate redraws coins, slots and pages from
 * it. A drop or a page turn therefore changes the record first and calls loadstate after. A drag
 * lifts the coin out of its page, and the drop puts it back on the open page whether it hit or
 * missed.
 */
#include "levels/menu/rm_collectibles2.h"

#include <cmath>

#include "framework/core/profile_state.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/locks.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio::menu {
namespace {

constexpr int COINS_PER_PAGE = 8;
// The division drops any remainder, so COIN_COUNT must be a multiple of COINS_PER_PAGE for each
// coin to have a page.
constexpr int PAGE_COUNT = COIN_COUNT / COINS_PER_PAGE;
constexpr double PAGE_TURN_TIME = 0.3;
constexpr double SLOT_REACH = 30;
constexpr double DRAGGED_Z = 26;

// Pages and coins both count from 1: page 2 covers coins 9 to 16.
bool IsPageComplete(const CoinsRecord& album, int page) {
  for (int number = (page - 1) * COINS_PER_PAGE + 1; number <= page * COINS_PER_PAGE; ++number) {
    if (!album.Coin(number).is_used) return false;
  }
  return true;
}

std::string ButtonGlow(int button) { return Cat("spr_collectibles2_button_", button, "_focus"); }

}  // namespace

void CoinAlbum::Init() {
  BindAlbumButton("collectibles2_btn_exit", [this] { Hide(); });
  BindAlbumButton("collectibles2_btn_rgt", [this] { ArrowMouseDown(+1); });
  BindAlbumButton("collectibles2_btn_lft", [this] { ArrowMouseDown(-1); });
  for (int number = 1; number <= COIN_COUNT; ++number) {
    Coin(number).Bind(On::DragStart, [this, number] { PuzzleStartDrag(number); }).Bind(On::Drop, [this, number] {
      PuzzleDragDrop(number);
    });
    world.cursors.HintOver(Coin(number), CURSOR_GET);
  }
  SubscribePerformance(Applies::AtOnce, {"obj_collectibles2_anims"});
}

void CoinAlbum::PreOpen() {
  PlayMainTheme();
  loadstate();
  BeginVisit();
  // Off for as long as the album is open; PreClose turns it back on.
  platform.bridge.SetDragGesture(false);
}

void CoinAlbum::PreClose() { platform.bridge.SetDragGesture(true); }

void CoinAlbum::Close() {
  world.audio.StopMusEnv();
  EndVisit();
  ResumeChapterMusic();
}

// Does nothing for a button that has no glow object.
void CoinAlbum::ButtonEnter(int button) {
  if (Object(ButtonGlow(button))) ButtonMouseEnter(ButtonGlow(button));
}

void CoinAlbum::ButtonLeave(int button) {
  if (Object(ButtonGlow(button))) ButtonMouseLeave(ButtonGlow(button));
}

ObjectRef CoinAlbum::Coin(int number) const { return Object(Cat("spr_collectibles2_collect", number)); }

ObjectRef CoinAlbum::Slot(int number) const { return Object(Cat("spr_collectibles2_collect", number, "_used")); }

ObjectRef CoinAlbum::Page(int page) const { return Object(Cat("obj_collectibles2_page", page)); }

// Writes as well as reads: a missing or out-of-range page is set to 1 in the profile itself, so
// callers can rely on 1 to PAGE_COUNT.
int CoinAlbum::CurrentPage() {
  std::optional<int>& page = world.profile_state.collectibles2.current_page;
  if (!page || *page < 1 || *page > PAGE_COUNT) page = 1;
  return *page;
}

void CoinAlbum::BindAlbumButton(std::string_view button, Callback on_press) {
  world.feedback.BindButtonHover(Object(Cat("obj_", button)).OnPress(std::move(on_press)), button);
}

// A coin not yet found shows neither picture, a found one shows loose and can be dragged, and a
// used one shows only in its slot.
void CoinAlbum::loadstate() {
  const CoinsRecord& album = world.profile_state.collectibles2;
  for (int number = 1; number <= COIN_COUNT; ++number) {
    const CoinRecord& coin = album.Coin(number);
    const bool loose = coin.done && !coin.is_used;
    Coin(number).Visible(loose).Input(loose);
    Slot(number).Visible(coin.is_used);
  }
  for (int page = 1; page <= PAGE_COUNT; ++page) {
    const bool shown = page == CurrentPage();
    // Alpha goes back to 1 because a page turn leaves the old page faded to 0.
    Page(page).Visible(shown).Input(shown).Alpha(1);
    Object(Cat("obj_collectibles2_collect_bbt_used_", page)).Input(!IsPageComplete(album, page));
  }
}

void CoinAlbum::ArrowMouseDown(int step) {
  // Wraps at both ends. Adding PAGE_COUNT keeps the left side of % from going negative: stepping
  // -1 from page 1 gives PAGE_COUNT.
  const int next = (CurrentPage() - 1 + step + PAGE_COUNT) % PAGE_COUNT + 1;
  world.locks.Lock(true);
  Page(CurrentPage()).Animate(Property::Alpha, {{0, 1}, {PAGE_TURN_TIME, 0}});
  Page(next).Visible(true).Animate(Property::Alpha, {{0, 0}, {PAGE_TURN_TIME, 1}}, [this, next] {
    world.locks.Lock(false);
    // Stored only when the fade has ended; loadstate then hides the old page.
    world.profile_state.collectibles2.current_page = next;
    loadstate();
  });
}

void CoinAlbum::PuzzleStartDrag(int number) {
  old_ang_ = Coin(number)->angle;
  // Attached to the room itself and raised, so that the coin is no longer tied to its page while
  // it moves.
  Coin(number).Angle(0).Z(DRAGGED_Z).AttachTo(name);
}

void CoinAlbum::PuzzleDragDrop(int number) {
  // The pointer is measured, not the coin. Being off by 25 and 28 is a hit; 30 or more on either
  // axis is a miss.
  const Vec2 miss = platform.pointer.Pos() - Slot(number)->pos;
  if (std::abs(miss.x) < SLOT_REACH && std::abs(miss.y) < SLOT_REACH) {
    world.profile_state.collectibles2.Coin(number).is_used = true;
    world.audio.PlaySfx("common/audio/aud_placing_bit");
  }
  // After a hit this hides the loose coin and shows the slot's picture.
  loadstate();
  Coin(number).Angle(old_ang_).Z(0).AttachTo(Page(CurrentPage()));
}

}  // namespace curio::menu
