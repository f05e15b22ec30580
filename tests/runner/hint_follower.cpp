#include "runner/hint_follower.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/game.h"
#include "framework/core/module_table.h"
#include "framework/core/navigation.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/hud.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/hints.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr std::string_view HINT_BUTTON = "obj_int_button_hint_button";
constexpr std::string_view SKIP_BUTTON = "obj_int_button_skip_button";
constexpr std::string_view CLICK_CATCHER = "subroom_input";  // around the top zone, which a press on it closes
constexpr int MOST_TURNS_FOR_A_STEP = 60;                    // a search takes one for each object

// A replayed puzzle ends back at the selector of replays, which is then ready for the next choice.
constexpr std::string_view REPLAY_SELECTOR = "rm_vantrelroom";
constexpr std::string_view REPLAY_PLAY_BUTTON = "obj_vantrelroom_button_play";

constexpr double DIAL_GRIP = 35;
constexpr double DIAL_NOTCH = 0.1;

// Whatever stands in front of the game and only wants to be acknowledged or closed, the uppermost first.
const std::vector<std::string_view> WAYS_ON = {
    "obj_int_pause_pause",
    "dialog_common_button_left",  // the companion is taken along
    "dialog_options_button_right",
    "obj_int_tutorial_buttons_left",
    "obj_int_tutorial_buttons_mid",
    "obj_dialog_transpanent",
    "obj_int_dialog_task",
    "obj_int_dialog_character_input",
    "obj_int_dialog_ho_button",
    "obj_int_dialog_hint_teleport_button",
    "but_dialog_promodwy_button_close",
    "btn_int_strategy_guide_button_close",
    "obj_map_btn_close",
    "spr_collectibles_black_back",
    "obj_collectibles_btn_exit",
    "obj_collectibles2_btn_exit",
    "obj_achievements_btn_close",
    "obj_credits_btn_quit",
};

}  // namespace

void HintFollower::Play() {
  // The chapter in play, not the one that the profile names: a chapter that has just ended has already named the next
  // one there, and has handed over to the menu when this version lacks it. Then nothing is left to finish.
  const std::string level = game_.world().chapter.Level();
  int steps_done = CountDoneSteps(game_);
  for (int turns = 0; !IsChapterOver(level); ++turns) {
    if (turns > MOST_TURNS_FOR_A_STEP) throw PlayFailure("the hints lead nowhere; the last was " + last_hint_);
    game_.Settle();
    if (IsChapterOver(level)) return;
    if (CountDoneSteps(game_) != steps_done) {
      steps_done = CountDoneSteps(game_);
      turns = 0;
      last_shown_in_zone_.clear();
      if (restarting_) audit_.Restart();
    } else {
      TakeTurn();
    }
  }
}

bool HintFollower::IsChapterOver(std::string_view level) {
  if (game_.game().profile_state.IsReplay()) {
    return game_.world().room.GetCurrent() == REPLAY_SELECTOR && IsPressable(game_.platform(), REPLAY_PLAY_BUTTON);
  }
  const CommonRecord& record = game_.game().profile_state.Progress().common;
  return record.chapter != level || record.gamewin;
}

void HintFollower::TakeTurn() {
  if (PressFirstOf(WAYS_ON)) return;
  for (const ObjectRef& object : Pressables(game_.platform())) {
    if (object->name.ends_with("_note_big")) return hand_.Click(std::string(object->name));
  }
  if (PressAwayCover(HINT_BUTTON)) return;
  audit_.Compare();
  if (IsPressable(game_.platform(), SKIP_BUTTON)) return Skip();
  // A replayed mini-game has neither hints nor skip: the player can only leave it.
  if (game_.game().profile_state.IsReplay() && !IsPressable(game_.platform(), HINT_BUTTON)) {
    return LeaveReplay();
  }
  Follow(AskForHint());
}

bool HintFollower::PressFirstOf(const std::vector<std::string_view>& controls) {
  for (const std::string_view control : controls) {
    if (!game_.Object(control).IsOnScreen() || !IsPressable(game_.platform(), control)) continue;
    hand_.Click(control);
    return true;
  }
  return false;
}

void HintFollower::LeaveReplay() {
  last_hint_ = "the way out of the replay";
  for (const ObjectRef& object : Pressables(game_.platform())) {
    if (object->name.starts_with("btn_") && object->name.ends_with("_leave"))
      return hand_.Click(std::string(object->name));
  }
  throw PlayFailure(Cat("the replay in ", game_.world().room.GetCurrent(), " has no hint and no way out"));
}

void HintFollower::Skip() {
  last_hint_ = "a skip";
  game_.WaitOut([this] { return game_.world().hud.ButtonSkipGetTime() > 0 ? "the skip does not recharge" : ""; });
  hand_.Click(SKIP_BUTTON);
}

// What glows afterwards; nothing when the hint offers to travel.
std::vector<std::string> HintFollower::AskForHint() {
  World& world = game_.world();
  game_.WaitOut([&] {
    if (world.hud.ButtonHintGetTime() > 0) return "the hint does not recharge";
    return world.hint_effects.Targets().empty() ? "" : "the last hint still glows";
  });
  const std::string step = world.hints.Hint_FoundPrgName().value_or("no step");

  auto found = std::make_shared<std::vector<std::string>>();
  MessageBus& bus = game_.platform().bus;
  bus.Subscribe<msg::Command_Effect_ShowHoHint>(this, [found](const msg::Command_Effect_ShowHoHint& search) {
    for (const HoHintTarget& target : search.hint) found->push_back(target.obj_name);
  });
  hand_.Click(HINT_BUTTON);
  bus.UnsubscribeAll(this);

  hint_is_of_a_search_ = !found->empty();
  std::vector<std::string> targets = hint_is_of_a_search_ ? *found : world.hint_effects.Targets();
  // A zone that keeps a coin stays open after its last step, and what follows its closing may have no hint: then the
  // player closes it, as the hint would show for any step outside it.
  const std::optional<std::string> zone = world.navigation.GetCurrentSubRoom();
  if (targets.empty() && !world.hints.dialog && zone && step == "no step") {
    targets.push_back(Cat(ZONE_CLOSE_BUTTON, *zone));
  }
  // Inside a zone a search may show what the zone still waits for, such as a locked lid that wants parts found outside.
  // Pressed once, it has said so; shown again straight away, the player goes back out to look for them.
  const std::string shown_in_zone = hint_is_of_a_search_ && zone ? Cat(*zone, ": ", Join(targets, " and ")) : "";
  if (!shown_in_zone.empty() && shown_in_zone == last_shown_in_zone_) {
    targets = {Cat(ZONE_CLOSE_BUTTON, *zone)};
    last_shown_in_zone_.clear();
  } else {
    last_shown_in_zone_ = shown_in_zone;
  }
  last_hint_ = Cat("for ", step, ", at ", targets.empty() ? "nothing" : Join(targets, " and "));
  if (targets.empty() && !world.hints.dialog) throw PlayFailure(Cat("the hint for ", step, " points at nothing"));
  return targets;
}

void HintFollower::Follow(const std::vector<std::string>& targets) {
  if (targets.empty()) return;
  try {
    const ObjectRef first = game_.Object(targets.front());
    if (IsInertCloseButton(targets.front())) {
      PressBesideZone(first);
    } else if (targets.size() > 1 && first->draggable) {
      hand_.Drag(targets[0], targets[1]);
    } else if (hint_is_of_a_search_ && targets.size() > 1 && game_.Object(targets[1])->draggable) {
      // A search may name the place before the thing that goes there.
      hand_.Drag(targets[1], targets[0]);
    } else if (first->HitArea().IsEmpty() || !first->input ||
               (hint_is_of_a_search_ && !FindPressPoint(game_.platform(), first))) {
      PressAtGlow(first);
    } else if (!PressAwayCover(targets[0])) {
      hand_.Click(targets[0]);
    }
  } catch (const PlayFailure& failure) {
    throw PlayFailure(Cat("following the hint ", last_hint_, "\n  ", failure.what()));
  }
}

// What lies over everything and closes on a press, such as an enlarged picture or note, may stand in front of what
// the player means to press: the player presses it away first. Over a shade that covers the whole screen, that is the
// frontmost thing on the shade. Answers whether something was pressed away; one that stays is a failure. Only what
// covers the screen or the interface counts: a thing of the scene that lies over another is left to fail the press.
bool HintFollower::PressAwayCover(std::string_view wanted) {
  if (wanted.starts_with("inv_")) return false;  // the hand brings an item of the bar into view by its arrows
  Platform& platform = game_.platform();
  const ObjectRef cover = Cover(platform, wanted);
  if (!cover) return false;
  const Rect area = cover->HitArea();
  const bool covers_the_screen = cover->kind != Kind::Group && area.w >= FIELD_SIZE.x && area.h >= FIELD_SIZE.y;
  if (!covers_the_screen && !Contains(wanted, "_int_")) return false;
  ObjectRef front = cover;
  if (!Responds(*cover)) {
    const std::vector<ObjectRef> pressables = Pressables(platform);
    if (!covers_the_screen || pressables.empty()) return false;
    front = pressables.back();
  }
  const std::string name(front->name);
  hand_.Click(name);
  game_.Settle();
  if (IsPressable(platform, name)) {
    throw PlayFailure(Cat(wanted, " is covered by ", cover->name, ", and a press on ", name, " leaves it there"));
  }
  return true;
}

// A location may make the close button of a zone inert, so that the zone is left by a press beside it. The hint's glow
// on that button lies mostly beside the zone.
bool HintFollower::IsInertCloseButton(std::string_view target) {
  if (!target.starts_with(ZONE_CLOSE_BUTTON)) return false;
  const ObjectRef anchor = game_.Object(Cat("pnt_int_frame_subroom_rgt_top_", target.substr(ZONE_CLOSE_BUTTON.size())));
  return anchor && !anchor->input;
}

void HintFollower::PressBesideZone(const ObjectRef& button) {
  const std::optional<Vec2> point = FindPressPointWithin(game_.platform(), button, game_.Object(CLICK_CATCHER));
  if (!point) throw PlayFailure(Cat("no part of the glow on ", button->name, " lies beside the zone"));
  hand_.Down(*point);
  hand_.Up();
}

// Some hints glow on a marker that lies on the thing to press, or on a picture without input over the one that takes
// the press, and a search's glow through what hides the object.
void HintFollower::PressAtGlow(const ObjectRef& marker) {
  const Vec2 point = marker.GamePos();
  const ObjectRef pressed = game_.platform().scene.HitTest(point);
  hand_.Down(point);
  const bool is_dial = game_.platform().pointer.Dragged().Exists();
  hand_.Up();
  if (is_dial) TurnDialAt(marker, pressed ? Middle(*pressed) : point);
}

// A notch at a time about the middle of what the press found, until the marker moves on to the next dial or goes.
void HintFollower::TurnDialAt(const ObjectRef& marker, Vec2 hub) {
  const Vec2 start = marker.GamePos();
  for (double turned = 0; turned < 2 * PI && game_.Locks().empty() && marker && marker.GamePos() == start;
       turned += DIAL_NOTCH) {
    hand_.Down(hub + Vec2{DIAL_GRIP, 0});
    hand_.Move(hub + Vec2{std::cos(DIAL_NOTCH), std::sin(DIAL_NOTCH)} * DIAL_GRIP);
    hand_.Up();
  }
}

}  // namespace curio
