/*
 * Runs the sliding notices for collected items, coins and morphing objects. Each Show fills in the
 * content and calls SlideIn; the OnShown overrides then start the effects and set how long the
 * toast holds. The item and coin toasts share a base that adds a tutorial page and a jump to the
 * collection's room, while the morph toast has neither.
 */
#include "framework/interface/widgets/collectible_toasts.h"

#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "framework/interface/hud.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/delays.h"
#include "framework/rules/locks.h"
#include "framework/rules/tutorial.h"
#include "platform/format.h"

namespace curio {
namespace {

// In effect, until the player closes the tutorial page.
constexpr double TUTORIAL_HOLD_TIME = 50000;

}  // namespace

void CollectionToast::OnShown() {
  // The hold is chosen before the page is shown, while IsTutorialDue still reports the state from
  // before this toast.
  Hold(IsTutorialDue() ? TUTORIAL_HOLD_TIME : HOLD_TIME);
  world.tutorial.TutorialShow(collection_.tutorial_page);
}

void CollectionToast::OnHiding() { world.hud.TutorialHide(); }

// The page counts as shown only once the toast has gone, not when it first appears.
void CollectionToast::OnHidden() { world.tutorial.TutorialSetShown(collection_.tutorial_page); }

// Three things must hold: a mode with tutorials (Casual, or Custom with its tutorial option on), a
// recorded answer that accepts them, and a page not yet shown. A profile without an answer counts
// as not accepted.
bool CollectionToast::IsTutorialDue() const {
  const ProfileState& profile = world.profile_state;
  const bool has_tutorial = profile.gamemode == GameMode::Casual ||
                            (profile.gamemode == GameMode::Custom && profile.gamemode_custom.tutorial);
  const bool accepted = profile.see_tutorial && profile.see_tutorial->no == TutorialRecord::Answer::Accepted;
  return has_tutorial && accepted && !world.tutorial.TutorialIsShown(collection_.tutorial_page);
}

// Enters the room at once from a main room. From a sub-room it closes all sub-rooms first and
// waits for zone_closing_time, 0.3 for items and 0.5 for coins, with the lock held until the timer
// runs enter.
void CollectionToast::GoToRoom() {
  world.delays.SetTimerActive(false);
  const auto enter = [this] {
    world.locks.Lock(false);
    world.bonus_rooms.EnterBonusRm(collection_.room);
  };
  if (!world.navigation.IsInSubRoom()) return enter();

  world.navigation.CloseSubRoomAll();
  world.locks.Lock(true);
  Part("tmr", "_go_to_rm").StartTimer(collection_.zone_closing_time, enter);
}

ItemToast::ItemToast(World& world)
    : CollectionToast(world, "int_button_collectibles", {.hidden_x = -317, .shown_x = 110},
                      {.room = "rm_collectibles", .tutorial_page = "tutorial_page_14", .zone_closing_time = 0.3}) {}

void ItemToast::Init(double z) {
  Toast::Init(z);
  BindToastButton([this] {
    GoToRoom();
    Hide();
  });
}

void ItemToast::Show(std::string_view name) {
  // For "1_2" the underscore is at index 1, so the chapter is "1" and the icon path ends in
  // "level1/1_2".
  const std::string_view chapter = name.substr(0, name.find('_'));
  Object("txt_int_button_collectibles_button_name").Text(Cat("str_collectibles_name_", name));
  Object("spr_int_button_collectibles_icon").Resource(Cat("assets/interface/int_collect/level", chapter, "/", name));
  SlideIn();
}

void ItemToast::OnShown() {
  StartBurst();
  CollectionToast::OnShown();
}

void ItemToast::OnHidden() {
  StopBurst();
  CollectionToast::OnHidden();
}

CoinToast::CoinToast(World& world)
    : CollectionToast(world, "int_button_collectibles2", {.hidden_x = 1251, .shown_x = 901},
                      {.room = "rm_collectibles2", .tutorial_page = "tutorial_page_15", .zone_closing_time = 0.5}),
      counter_(world, Name()) {}

void CoinToast::Init(double z) {
  Toast::Init(z);
  Object("obj_int_button_collectibles2_button").OnPress([this] {
    GoToRoom();
    HideSoon();
  });
  Object("obj_int_button_collectibles2_other").OnPress([this] { Hide(); });
}

void CoinToast::Show() {
  // The counter is prepared before the slide and rolls only in OnShown, when the toast is in
  // place.
  counter_.Prepare(world.profile_state.collectibles2.count);
  SlideIn();
}

void CoinToast::OnShown() {
  counter_.Roll();
  CollectionToast::OnShown();
}

MorphToast::MorphToast(World& world)
    : Toast(world, "int_button_morph", {.hidden_x = 1251, .shown_x = 901}), counter_(world, Name()) {}

void MorphToast::Show(int total) {
  // The argument replaces the stored count and is not added to it, so callers pass the full total.
  world.profile_state.morph.objects_count = total;
  counter_.Prepare(total);
  SlideIn();
}

void MorphToast::OnShown() {
  counter_.Roll();
  Hold(HOLD_TIME);
}

}  // namespace curio
