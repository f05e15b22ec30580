/*
 * Records the collectible objects that the player takes and restores them when a chapter is
 * loaded. Taking one marks its step done, writes it to the profile, raises an achievement counter
 * and calls the step's event handler, through an effect's callback where there is a sprite to
 * animate. The load methods run the same handlers again for what the profile already holds,
 * without sounds, toasts or counting. An object that morphs also has a cycle of its own, in which
 * MorphItemMorphing and MorphItemActive start each other until the object is taken or the player
 * leaves.
 */
#include "framework/rules/collectibles.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/collectible_toasts.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/effects.h"
#include "framework/rules/steps.h"
#include "platform/format.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr std::string_view ITEM_STEP = "get_collect_item_";
constexpr std::string_view COIN_STEP = "get_collect2_obj_";
constexpr std::string_view MORPH_STEP = "get_collect_morph_item_";

constexpr double ITEM_EFFECT_TIME = 0.7;
constexpr double COLLECT_ANIM_TIME = 0.8;     // one change of a morphing object
constexpr double COLLECT_VISIBLE_TIME = 3.0;  // how long each of its looks stays

// The chapter and the number: "1_2".
std::string SuffixOf(std::string_view step, std::string_view prefix) { return Replace(step, prefix, ""); }

// Done steps, and not the profile's list: a new game counts a chapter's objects only once it has reached it.
int MorphTotal(const ProfileState& state) {
  // A set, so that a step done in both the Std and the Ext progress counts once.
  std::set<std::string_view> taken;
  for (const ProgressType type : {ProgressType::Std, ProgressType::Ext}) {
    for (const auto& [step, record] : state.Progress(type).steps) {
      if (record.done && step.starts_with(MORPH_STEP)) taken.insert(step);
    }
  }
  return static_cast<int>(taken.size());
}

// From one look to the other and back, the first change taking `linger` seconds longer.
Keys ChangeKeys(double linger, double alpha, double changed_alpha) {
  // With a linger of 1 the keys fall at 0, 1.8, 4.8 and 5.6 seconds: a slow change, three seconds
  // in the other look, and a change back in 0.8.
  const double changed = linger + COLLECT_ANIM_TIME;
  const double changing_back = changed + COLLECT_VISIBLE_TIME;
  return {{0, alpha},
          {changed, changed_alpha},
          {changing_back, changed_alpha},
          {changing_back + COLLECT_ANIM_TIME, alpha, Curve::EaseInOut}};
}

}  // namespace

void Collectibles::Init() {
  Expose("common_impl.GetCollectItem", [this](const std::string& step) { GetCollectItem(step); });
  Expose("common_impl.GetMorphItem", [this](const std::string& step) { GetMorphItem(step); });
  Expose("common_impl.GetCollect2",
         [this](int number, const std::optional<std::string>& sprite, std::optional<int> count) {
           GetCollect2(number, sprite.value_or(""), count.value_or(1));
         });
}

void Collectibles::GetCollectItem(std::string_view step) {
  const std::string suffix = SuffixOf(step, ITEM_STEP);
  world.audio.PlaySfx("common/audio/aud_get_collectibles");
  // The step is done before its handler runs, on either path below, so a handler that checks the
  // step finds it done.
  world.steps.SetEventDone(step);
  world.profile_state.collect.objects_name.push_back(suffix);
  world.achievements.CountGetCollect();

  // With a sprite in the location the handler goes along as the effect's callback; without one it
  // is called at once.
  if (const ObjectRef sprite = LocationObject("spr", "collect_item")) {
    world.effects.PlayEffectHO(sprite->name, Raising(step), ITEM_EFFECT_TIME);
  } else {
    world.reactions.CallEventHandler(step);
  }
  if (auto* toast = world.interface.Find<ItemToast>()) toast->Show(suffix);
}

void Collectibles::GetCollect2(int number, std::string_view sprite, int count) {
  const std::string step = Cat(COIN_STEP, number);
  CoinsRecord& coins = world.profile_state.collectibles2;
  coins.Coin(number).done = true;
  // One object can be worth several coins: a `count` of 3 marks a single number as done and raises
  // the total by 3.
  coins.count += count;
  world.steps.SetEventDone(step);
  world.achievements.CountGetCollect2();
  // Without a sprite there is nothing to animate, so the handler runs at once, with no sound or
  // toast.
  if (sprite.empty()) return world.reactions.CallEventHandler(step);

  world.audio.PlaySfx("common/audio/aud_get_coin");
  world.effects.PlayEffectHO(sprite, Raising(step));
  if (auto* toast = world.interface.Find<CoinToast>()) toast->Show();
}

bool Collectibles::IsGetCollect2(std::optional<int> number) const {
  return !number || world.profile_state.collectibles2.Coin(*number).done;
}

void Collectibles::GetMorphItem(std::string_view step) {
  world.audio.PlaySfx("common/audio/aud_clk_bite");
  world.achievements.CountGetMorphCollect();
  // Must precede the toast at the end, whose total is counted from done steps and has to include
  // this one.
  world.steps.SetEventDone(step);
  world.profile_state.morph.objects_name.push_back(SuffixOf(step, MORPH_STEP));

  // Freezes the pair with the real object in view. Unless the animations are stopped, their keys
  // would go on changing the alpha that is set here, and the input is taken away so that the
  // object cannot be clicked again.
  LocationObject("obj", "collect_morph_item").StopAnimation(Property::Alpha).Alpha(1).Input(false);
  LocationObject("obj", "replace_morph_item").StopAnimation(Property::Alpha).Alpha(0);
  const ObjectRef sprite = LocationObject("spr", "collect_morph_item");
  world.effects.PlayEffectHO(sprite ? sprite->name : "", [raise = Raising(step), sprite] {
    // The handler runs while the sprite still exists; the sprite is deleted only afterwards.
    raise();
    sprite.Delete();
  });
  if (auto* toast = world.interface.Find<MorphToast>()) toast->Show(MorphTotal(world.profile_state));
}

void Collectibles::MorphItemMorphing() {
  if (!LocationObject("obj", "morph")) return;
  const ObjectRef object = LocationObject("obj", "collect_morph_item");
  const ObjectRef look_alike = LocationObject("obj", "replace_morph_item");
  // Drawn once and used for both objects, so that one fades in exactly as the other fades out. A
  // new draw each round keeps the rhythm irregular.
  const int linger = platform.random.Int(0, 2);
  object.Input(true).Animate(Property::Alpha, ChangeKeys(linger, 1, 0),
                             [this, object, look_alike] { MorphItemActive(object, look_alike); });
  look_alike.Animate(Property::Alpha, ChangeKeys(linger, 0, 1));
}

void Collectibles::MorphItemActive(const ObjectRef& object, const ObjectRef& look_alike) {
  // Once the player has moved on the cycle ends here; it must not restart that of another location's object.
  object.Animate(Property::Alpha, {{0, 1}, {COLLECT_VISIBLE_TIME, 1}}, [this, object] {
    // LocationObject looks in the room that is current by then, so after a change of room it no
    // longer yields the captured object.
    if (object == LocationObject("obj", "collect_morph_item")) MorphItemMorphing();
  });
  look_alike.Animate(Property::Alpha, {{0, 0}, {COLLECT_VISIBLE_TIME, 0}});
}

void Collectibles::Collectibles2Load() {
  // Throws if no chapter game is loaded, so this may run only after the chapter is there. A coin
  // step that does not end in a number throws as well.
  for (const WalkthroughRow& row : world.chapter.game.value().progress_names_room) {
    if (!row.step.starts_with(COIN_STEP)) continue;
    if (IsGetCollect2(ParseInt(SuffixOf(row.step, COIN_STEP)).value())) Replay(row.step);
  }
}

void Collectibles::SetCollectEventDone() { ReplayTaken(ITEM_STEP, world.profile_state.collect.objects_name); }

void Collectibles::SetMorphEventDone() { ReplayTaken(MORPH_STEP, world.profile_state.morph.objects_name); }

// The suffixes are taken by value, so a handler that adds to the profile's list during the replay
// does not disturb this loop.
void Collectibles::ReplayTaken(std::string_view step_prefix, std::vector<std::string> suffixes) {
  for (const std::string& suffix : suffixes) {
    const std::string step = Cat(step_prefix, suffix);
    // The profile's list spans chapters, so suffixes whose step this chapter does not have are
    // passed over.
    if (std::ranges::count(world.chapter.game.value().progress_names, step) > 0) Replay(step);
  }
}

void Collectibles::Replay(const std::string& step) {
  world.steps.SetEventDone(step);
  world.reactions.CallEventHandler(step);
}

Callback Collectibles::Raising(std::string_view step) {
  // The step is copied into the callback, since the caller's view may be gone by the time an
  // effect calls it.
  return [this, step = std::string(step)] { world.reactions.CallEventHandler(step); };
}

// Builds the name from the prefix, the bare name of the current room and the tail, as in "spr_",
// the room, "_collect_item". The room is read at each call, so the same arguments can give another
// object later.
ObjectRef Collectibles::LocationObject(std::string_view prefix, std::string_view tail) const {
  return Object(Cat(prefix, "_", BareName(world.navigation.GetCurrentRoom().value_or("")), "_", tail));
}

}  // namespace curio
