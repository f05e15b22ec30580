/*
 * Drives the moving parts of the main menu's backdrop. The creature is a loop of callbacks:
 * StartCreature plays its arrival, Stand swaps in the still clip for a random time, Leave plays
 * the departure, and after a rest StartCreature runs again. Parallax keeps itself going with a
 * timer of its own, which StopCreature does not touch.
 */
#include "levels/menu/menu_scenery.h"

#include <array>

#include "framework/rules/effects.h"
#include "platform/random.h"

namespace curio::menu {
namespace {

struct CreaturePlace {
  Vec2 pos;
  double scale;
  double alpha;
};

constexpr std::array<CreaturePlace, 2> CREATURE_PLACES{{{{450, 415}, 1, 1}, {{520, 380}, 0.5, 0.3}}};
constexpr std::string_view MOVING = "anm_menu_monster";
constexpr std::string_view STANDING = "anm_menu_monster_stat";
constexpr int SHORTEST_STAND = 3;
constexpr int LONGEST_STAND = 6;
constexpr double REST_TIME = 25;

constexpr Vec2 LAYER_START{-171, 0};
constexpr double PARALLAX_RATIO = 8;
constexpr double PARALLAX_STEP_TIME = 1.0 / 30;

// 628 steps of 0.01 make 6.28 radians, just about a full turn, so the loop closes without a
// visible jump.
constexpr int CIRCLE_KEYS = 628;
constexpr double CIRCLE_STEP = 0.01;  // radians

// Rewinds as well as hides, so that the clip begins from its first frame when next shown.
void PutAway(const ObjectRef& clip) { clip.Stop().Visible(false).Frame(0); }

}  // namespace

void MenuScenery::Init() {
  Expose("rm_menu.Parallax", [this] { Parallax(); });
  Expose("rm_menu.CircleAnm",
         [this](const std::string& object, double time, double radius) { CircleAnm(object, time, radius); });
}

void MenuScenery::StartCreature() {
  // The index starts at 1, so the first visit uses place 0, the next place 1, and then 0 again.
  previous_place_ = (previous_place_ + 1) % CREATURE_PLACES.size();
  const CreaturePlace& place = CREATURE_PLACES.at(previous_place_);
  // Both clips get the same place, scale and alpha, or the creature would jump when Stand swaps
  // them.
  for (const std::string_view clip : {MOVING, STANDING}) {
    PutAway(Object(clip).Pos(place.pos).Scale(place.scale).Alpha(place.alpha));
  }
  Object(MOVING).Visible(true).Play("monster", [this] { Stand(); });
}

void MenuScenery::Stand() {
  PutAway(Object(MOVING));
  Object(STANDING).Visible(true).Playing(true);
  Object("tmr_menu_monster").StartTimer(platform.random.Int(SHORTEST_STAND, LONGEST_STAND), [this] { Leave(); });
}

void MenuScenery::Leave() {
  PutAway(Object(STANDING));
  Object(MOVING).Visible(true).Play("monster2", [this] {
    PutAway(Object(MOVING));
    Object("tmr_menu_monster_1").StartTimer(REST_TIME, [this] { StartCreature(); });
  });
}

void MenuScenery::StopCreature() {
  PutAway(Object(MOVING));
  PutAway(Object(STANDING));
  // Either timer may be pending, depending on the stage. One left running would bring the creature
  // back.
  Object("tmr_menu_monster").Stop();
  Object("tmr_menu_monster_1").Stop();
}

void MenuScenery::Parallax(Vec2 offset) {
  // The returned offset is carried into the next step, so each step builds on the one before.
  offset = world.effects.AnimForCur({{"anm_menu_menu", LAYER_START, -2.5},
                                     {"anm_menu_fog", LAYER_START, -5},
                                     {"anm_menu_first_plane", LAYER_START, -7.5}},
                                    offset, PARALLAX_RATIO);
  Object("tmr_menu_paralax").StartTimer(PARALLAX_STEP_TIME, [this, offset] { Parallax(offset); });
}

void MenuScenery::CircleAnm(std::string_view object, double time, double radius) {
  const ObjectRef circling = Object(object);
  const double direction = platform.random.Int(0, 1) == 0 ? -1 : 1;
  Keys keys;
  // The center is the object's position at the call. The first key already lies one radius from it
  // along y, and halfway through the time the object is on the opposite side. Direction only flips
  // the sign of the sine.
  for (int i = 0; i <= CIRCLE_KEYS; ++i) {
    const double angle = direction * i * CIRCLE_STEP;
    const Vec2 pos = circling->pos + Vec2{std::sin(angle), std::cos(angle)} * radius;
    keys.push_back({time * i / CIRCLE_KEYS, pos, Curve::EaseInOut});
  }
  circling.Animate(Property::Pos, std::move(keys), {.loop = true});
}

}  // namespace curio::menu
