/*
 * Runs a hidden object scene whose objects sit in three compartments, two of which trade places
 * with the third when a lever is clicked. What can be reached follows from the saved lever state
 * and the input flags of the compartment pieces. LeverClick switches those flags and plays the
 * motion; LeverMoved then flips the saved state and has InputState and SetTasks bring objects and
 * task marks into line. Seating a button or an amulet saves a flag and unlocks one more object.
 * Restore rebuilds the same picture without animation, and HoHintShow picks targets by what takes
 * input at that moment.
 */
#include "levels/levelext/ho_ofcase/case.h"

#include <algorithm>

#include "framework/core/events.h"
#include "framework/core/navigation.h"
#include "framework/interface/task_list.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "framework/rules/searches.h"

namespace curio::levelext {
namespace {

// The tasks that need no piece, by the lever state in which they can be reached.
const std::vector<std::string> CHILDS[] = {
    {"pomade", "pistol", "magnifier", "scissors", "smoking", "roulette"},
    {"clock", "phone", "headphones", "glue"},
};
// In the task panel's order.
constexpr const char* TASKS[] = {"pomade", "film",       "pistol", "magnifier", "scissors", "clock",
                                 "phone",  "headphones", "glue",   "roulette",  "smoking",  "handcuffskey"};
// In the order in which each new lay-out marks or unmarks them.
constexpr const char* PLAIN_TASKS[] = {"pomade", "pistol",     "magnifier", "scissors", "clock",
                                       "phone",  "headphones", "glue",      "roulette", "smoking"};
// In the order in which the hint takes them.
constexpr const char* HINT_ORDER[] = {"handcuffskey", "pomade", "pistol",     "film", "magnifier", "scissors",
                                      "clock",        "phone",  "headphones", "glue", "roulette",  "smoking"};

// The bottom compartment, at Y 580 when down and 480 when risen in state 2. The other two are the
// side ones of state 1: BOX_2 parks to the upper left, BOX_3 to the lower right.
constexpr const char* BOX_1 = "spr_ofcase_box_1";
constexpr const char* BOX_2 = "spr_ofcase_box_2";
constexpr const char* BOX_3 = "spr_ofcase_box_3";

// Indexed by lever state minus one.
constexpr Vec2 LEVER_AT[] = {{845, 80}, {814, 207}};
// The lever's own travel ends here; it then stands still until LEVER_END, which is when the
// longest compartment track, the side ones coming back, ends too.
constexpr double LEVER_TIME = 0.9;
constexpr double LEVER_END = 1.2;
// Parked, the side compartments would still show a corner at the screen's edges, under the search list and the hint
// button, so they fade out on the last stretch away and back in as they set off again.
const Keys GOING_AWAY{{0, 1}, {0.7, 1}, {0.9, 0}};
// The hold until 0.4 matches the wait in the position tracks of LeverClick, so the compartments
// start to show just as they start to move.
const Keys COMING_BACK{{0, 0}, {0.4, 0}, {0.6, 1}};

// State 2 gives the second list and any other value the first.
const std::vector<std::string>& ChildsOf(int state) { return CHILDS[state == 2 ? 1 : 0]; }

// BOX_2 is the fallback, so a task added to the first list lands there unless it is named above.
const char* BoxOf(std::string_view task) {
  if (std::ranges::count(ChildsOf(2), task) > 0 || task == "handcuffskey") return BOX_1;
  if (task == "pomade" || task == "pistol" || task == "film") return BOX_3;
  return BOX_2;
}

}  // namespace

Case::Case(World& world, std::string_view name)
    : HiddenObjectSceneWith(
          world, name,
          {.room = "rm_laboratoty_4", .gate = "gho_laboratoty_4_ofcase", .own_panel = false, .times_itself = true}) {}

void Case::SetUp() {
  for (const char* task : TASKS) {
    // The captured pointer refers to a string literal, so it stays valid for as long as the
    // handler lives.
    Object(ObjectOf(task)).OnPress([this, task] { world.searches.HoTaskFind(ObjectOf(task), task); });
  }
  Piece("obj_ofcase_clk")
      .OnPress([this] { LeverClick(); })
      .OnHover([this] { world.cursors.SetDirectly(CURSOR_HAND); },
               [this] { world.cursors.SetDirectly(CURSOR_DEFAULT); });
  // While carried, the piece hangs on a holder shared with the button; DropAmulet puts it back
  // into its compartment whether it fits or not.
  Piece("spr_ofcase_get_amulet")
      .Bind(On::DragStart, [this] { Piece("spr_ofcase_get_amulet").AttachTo(Own("obj_ofcase_attach_item")); })
      .Bind(On::Drop, [this] { DropAmulet(); });
  Piece("spr_ofcase_get_button")
      .Bind(On::DragStart, [this] { Piece("spr_ofcase_get_button").AttachTo(Own("obj_ofcase_attach_item")); })
      .Bind(On::Drop, [this] { DropButton(); });
}

TaskRows Case::Tasks() const {
  TaskRows tasks;
  // Held as a std::string so that the comparisons below test the text; on a plain const char* they
  // would compare addresses.
  for (const std::string task : TASKS) {
    HintPath hint;
    if (task == "film") hint.push_back({.objects = {Own("spr_ofcase_get_button"), Own("obj_ofcase_use_button")}});
    if (task == "handcuffskey") {
      hint.push_back({.objects = {Own("spr_ofcase_get_amulet"), Own("obj_ofcase_use_amulet")}});
    }
    // A plain task gets two steps, the object and then the lever's click area. The film and the
    // key get a step before these, their piece with its socket.
    hint.push_back({.objects = {ObjectOf(task)}});
    hint.push_back({.objects = {Own("obj_ofcase_clk")}});
    tasks.Add(Row(task, std::move(hint)));
  }
  return tasks;
}

Action Case::Reward() const { return Give("inv_handcuffskey", "spr_ofcase_win"); }

void Case::Begin() {
  HiddenObjectSceneWith::Begin();
  for (const std::string& task : ChildsOf(1)) world.searches.SetMarkedTask(hoName, task);
  // The marks on the key and the film double as locks: KeyUnlocked and FilmUnlocked read an
  // unmarked task as opened, so both have to start out marked.
  world.searches.SetMarkedTask(hoName, "handcuffskey");
  world.searches.SetMarkedTask(hoName, "film");
}

// The objects found so far are gone already. The scene comes with the first lay-out's objects in reach; with the
// lever down they went away with their compartments, and stay out of reach until it brings them back.
void Case::Restore() {
  // UseButtonEnd and UseAmuletEnd turn their object's input on whatever the lever state, so they
  // come first. ShowState then sets the compartments' input, and InputState at the end reads it:
  // with the button seated and state 2, the film goes off again because BOX_3 is out of reach.
  if (FilmUnlocked()) UseButtonEnd();
  if (KeyUnlocked()) UseAmuletEnd();
  const int state = saved.Load().state;
  ShowState(state);
  if (state == 2) {
    for (const std::string& task : ChildsOf(1)) {
      if (!IsFound(task)) Object(ObjectOf(task)).Input(false);
    }
  }
  InputState(true);
}

void Case::Present(const TaskRows&) { SetTasks(); }

void Case::SetTasks() {
  // GetParent is also true for a found task, but SetMarkedTask returns early for those. In state 2
  // the pomade is marked, since BOX_3 takes no input, and the clock is unmarked.
  for (const char* task : PLAIN_TASKS) GetParent(task) ? SetMarkedTask(task) : UnmarkTask(task);
  // The film and the key need both their compartment in reach and their piece in place.
  InReach(BOX_3) && FilmUnlocked() ? UnmarkTask("film") : SetMarkedTask("film");
  InReach(BOX_1) && KeyUnlocked() ? UnmarkTask("handcuffskey") : SetMarkedTask("handcuffskey");
}

bool Case::GetParent(std::string_view task) const {
  // Both tests are needed. While the lever moves, the compartments' input is already switched but
  // the saved state is still the old one, so the tests disagree and no plain task counts as
  // reachable until LeverMoved.
  const bool reachable =
      !IsFound(task) && InReach(BoxOf(task)) && std::ranges::count(ChildsOf(saved.Load().state), task) > 0;
  return !reachable;
}

// Either shown unmarked now, or its piece sits in its socket.
bool Case::FilmUnlocked() const { return world.searches.IsUnmarkedTask(hoName, "film") || saved.Load().use_button; }

bool Case::KeyUnlocked() const {
  return world.searches.IsUnmarkedTask(hoName, "handcuffskey") || saved.Load().use_amulet;
}

bool Case::InReach(std::string_view box) const {
  // The compartment's input flag stands for its being in view. LeverClick and ShowState set it, so
  // they must do so before InputState or SetTasks runs. A missing piece counts as out of reach.
  const ObjectRef compartment = Piece(box);
  return compartment && compartment->input;
}

void Case::SetMarkedTask(std::string_view task) {
  if (IsFound(task)) return;
  world.searches.SetMarkedTask(hoName, task);
  world.task_list.TaskPanelTaskMark(hoName, task);
}

void Case::UnmarkTask(std::string_view task) {
  if (!IsFound(task)) world.searches.UnmarkTask(hoName, task);
}

// The objects of the lever state that are still to find; the film and the key follow their own compartments.
void Case::InputState(bool flag) {
  for (const std::string& task : ChildsOf(saved.Load().state)) {
    if (!IsFound(task)) Object(ObjectOf(task)).Input(flag);
  }
  // The flag has no say over these two. LeverClick has switched the compartments before it calls
  // here, so a film going away with BOX_3 loses its input at once.
  if (!IsFound("handcuffskey")) Object(ObjectOf("handcuffskey")).Input(InReach(BOX_1) && KeyUnlocked());
  if (!IsFound("film")) Object(ObjectOf("film")).Input(InReach(BOX_3) && FilmUnlocked());
}

void Case::LeverClick() {
  const ObjectRef lever = Piece("obj_ofcase_lever");
  const Vec2 from = lever->pos;
  // The saved state flips only in LeverMoved, so here it still tells where the lever was before
  // the click.
  const bool to_first = saved.Load().state == 2;
  Piece(BOX_1).Input(!to_first);
  Piece(BOX_2).Input(to_first);
  Piece(BOX_3).Input(to_first);
  // Comes after the compartments are switched, as it reads their input, and before the state
  // flips, so that it turns off the objects of the lay-out being left.
  InputState(false);

  Action compartments;
  if (to_first) {
    // The bottom compartment drops within 0.1, the side ones set off at 0.4 and arrive above their
    // places at 0.8, then settle by 1.2. BOX_3 keeps depth 5 until it is there, then takes 3.
    compartments = Sequence(
        Meanwhile(Animate(Own(BOX_1), Property::Y, {{0, 480}, {0.1, 580}, {0.5, 580}})),
        Meanwhile(Animate(
            Own(BOX_2), Property::Pos,
            Eased(Curve::EaseInOut, {{0, {-119, 16}}, {0.4, {-119, 16}}, {0.8, {277, 253}}, {1.2, {277, 336}}}))),
        Meanwhile(Animate(
            Own(BOX_3), Property::Pos,
            Eased(Curve::EaseInOut, {{0, {1092, 766}}, {0.4, {1092, 766}}, {0.8, {681, 486}}, {1.2, {671, 585}}}))),
        Meanwhile(Animate(Own(BOX_3), Property::Z, {{0, 5}, {0.8, 5}, {0.85, 3}})),
        Meanwhile(Animate(Own(BOX_2), Property::Alpha, COMING_BACK)),
        Meanwhile(Animate(Own(BOX_3), Property::Alpha, COMING_BACK)));
  } else {
    // The way back: the side compartments lift until 0.5 and are parked by 0.9, while the bottom
    // one rises from 0.4 to 0.8. The last keys must agree with the places ShowState sets.
    compartments = Sequence(
        Meanwhile(Animate(
            Own(BOX_3), Property::Pos,
            Eased(Curve::EaseInOut, {{0, {671, 585}}, {0.1, {671, 585}}, {0.5, {681, 486}}, {0.9, {1092, 766}}}))),
        Meanwhile(Animate(Own(BOX_3), Property::Z, {{0, 3}, {0.5, 3}, {0.55, 5}})),
        Meanwhile(Animate(
            Own(BOX_2), Property::Pos,
            Eased(Curve::EaseInOut, {{0, {277, 336}}, {0.1, {277, 336}}, {0.5, {277, 253}}, {0.9, {-119, 16}}}))),
        Meanwhile(Animate(Own(BOX_1), Property::Y, {{0, 580}, {0.4, 580}, {0.8, 480}})),
        Meanwhile(Animate(Own(BOX_2), Property::Alpha, GOING_AWAY)),
        Meanwhile(Animate(Own(BOX_3), Property::Alpha, GOING_AWAY)));
  }
  const Vec2 to = LEVER_AT[to_first ? 0 : 1];
  const Keys lever_keys{{0, from}, {LEVER_TIME, to, Curve::EaseInOut}, {LEVER_END, to, Curve::Linear}};
  Play(Locked(Sfx("common/audio/levelext/aud_open_compartment"), compartments,
              Animate(Own("obj_ofcase_lever"), Property::Pos, lever_keys)),
       [this] { LeverMoved(); });
}

void Case::LeverMoved() {
  // Has to come first, since InputState and SetTasks below read the saved state.
  saved.Edit([](CaseState& fields) { fields.state = fields.state == 2 ? 1 : 2; });
  const bool second = saved.Load().state == 2;
  // The amulet and its socket can be used only with the bottom compartment up, the button and its
  // socket only with the side ones in view.
  for (const char* piece : {"spr_ofcase_get_amulet", "obj_ofcase_use_amulet"}) Piece(piece).Input(second);
  for (const char* piece : {"spr_ofcase_get_button", "obj_ofcase_use_button"}) Piece(piece).Input(!second);
  InputState(true);
  SetTasks();
}

// Sets at once what LeverClick reaches by animation, so a place, depth or alpha changed in one
// must be changed in the other.
void Case::ShowState(int state) {
  if (state == 2) {
    for (const char* piece : {"spr_ofcase_get_amulet", "obj_ofcase_use_amulet"}) Piece(piece).Input(true);
    for (const char* piece : {"spr_ofcase_get_button", "obj_ofcase_use_button"}) Piece(piece).Input(false);
    Piece(BOX_3).Pos(1092, 766).Z(5).Input(false).Alpha(0);
    Piece(BOX_2).Pos(-119, 16).Input(false).Alpha(0);
    Piece(BOX_1).Y(480).Input(true);
  } else {
    Piece(BOX_3).Pos(671, 585).Z(3).Input(true).Alpha(1);
    Piece(BOX_2).Pos(277, 336).Input(true).Alpha(1);
    Piece(BOX_1).Y(580).Input(false);
  }
  Piece("obj_ofcase_lever").Pos(LEVER_AT[state == 2 ? 1 : 0]);
}

// The piece is still where it was let go, so it is tested there before it goes back among the others.
void Case::DropButton() {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  const std::string button = Own("spr_ofcase_get_button");
  const bool seated = world.navigation.ApplyObj(button, Own("obj_ofcase_use_button"));
  Object(button).AttachTo(Own(BOX_2));
  if (!seated) {
    world.narration.WrongApply();
    Object(button).Z(0);
    return;
  }
  // The socket's picture fades in by 0.3, and only then does the closed player give way to the
  // open one, by 0.6.
  Play(Locked(Sfx("common/audio/levelext/aud_ins_button"), Set(button, Property::Alpha, 0),
              Meanwhile(Animate(Own("spr_ofcase_use_button"), Property::Alpha, {{0, 0}, {0.3, 1}, {0.6, 1}})),
              Meanwhile(Animate(Own("spr_ofcase_close_player"), Property::Alpha, {{0, 1}, {0.3, 1}, {0.6, 0}})),
              Animate(Own("spr_ofcase_open_player"), Property::Alpha, {{0, 0}, {0.3, 0}, {0.6, 1}})),
       [this] {
         // The unmarking alone would not last: moving the lever marks the film again while BOX_3
         // is away. The saved flag is what lets SetTasks unmark it when the compartment returns.
         world.searches.UnmarkTask(hoName, "film");
         saved.Edit([](CaseState& fields) { fields.use_button = true; });
         UseButtonEnd();
       });
}

void Case::DropAmulet() {
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  const std::string amulet = Own("spr_ofcase_get_amulet");
  const bool seated = world.navigation.ApplyObj(amulet, Own("obj_ofcase_use_amulet"));
  // Mirrors DropButton, but the amulet belongs to the bottom compartment.
  Object(amulet).AttachTo(Own(BOX_1));
  if (!seated) {
    world.narration.WrongApply();
    Object(amulet).Z(0);
    return;
  }
  Play(Locked(Set(amulet, Property::Alpha, 0), Sfx("common/audio/levelext/aud_ins_button1"),
              Meanwhile(Animate(Own("spr_ofcase_use_amulet"), Property::Alpha, {{0, 0}, {0.3, 1}, {0.6, 1}})),
              Meanwhile(Animate(Own("obj_ofcase_purse_1"), Property::Alpha, {{0, 1}, {0.3, 1}, {0.6, 0}})),
              Animate(Own("obj_ofcase_purse_2"), Property::Alpha, {{0, 0}, {0.3, 0}, {0.6, 1}})),
       [this] {
         world.searches.UnmarkTask(hoName, "handcuffskey");
         saved.Edit([](CaseState& fields) { fields.use_amulet = true; });
         UseAmuletEnd();
       });
}

// Shared by DropButton, after its fades, and Restore, where no fade has run; that is why the
// alphas are set here as well.
void Case::UseButtonEnd() {
  for (const char* gone : {"obj_ofcase_use_button", "spr_ofcase_get_button", "spr_ofcase_close_player"}) {
    Piece(gone).Delete();
  }
  for (const char* shown : {"spr_ofcase_use_button", "spr_ofcase_open_player"}) Piece(shown).Alpha(1);
  Object(ObjectOf("film")).Input(true);
}

void Case::UseAmuletEnd() {
  for (const char* gone : {"obj_ofcase_use_amulet", "spr_ofcase_get_amulet", "obj_ofcase_purse_1"}) {
    Piece(gone).Delete();
  }
  for (const char* shown : {"spr_ofcase_use_amulet", "obj_ofcase_purse_2"}) Piece(shown).Alpha(1);
  Object(ObjectOf("handcuffskey")).Input(true);
}

bool Case::HoHintShow() {
  const auto usable = [this](const std::string& object) { return Object(object) && Object(object)->input; };
  // Only the first task still to find is considered, even when a later one is in reach.
  const auto* task = std::ranges::find_if(HINT_ORDER, [this](const char* task) { return !IsFound(task); });
  std::vector<HoHintTarget> targets;
  if (task != std::end(HINT_ORDER)) {
    const std::string object = ObjectOf(*task);
    if (usable(object)) {
      targets.push_back({object, Object(object).GamePos()});
    } else {
      std::vector<Names> groups;
      if (std::string_view(*task) == "handcuffskey") {
        groups.push_back({Own("obj_ofcase_use_amulet"), Own("spr_ofcase_get_amulet")});
      }
      if (std::string_view(*task) == "film") {
        groups.push_back({Own("spr_ofcase_get_button"), Own("obj_ofcase_use_button")});
      }
      groups.push_back({object});
      groups.push_back({Own("obj_ofcase_lever")});
      // The first group with a usable piece wins. For the film with its button unseated, state 1
      // points at button and socket together; in state 2 neither takes input, nor does the film,
      // so the lever is tried.
      for (const Names& group : groups) {
        // Once a piece is seated, its group has been deleted and is passed over.
        if (!Object(group.front())) continue;
        for (const std::string& name : group) {
          if (usable(name)) targets.push_back({name, Object(name).GamePos()});
        }
        if (!targets.empty()) break;
      }
    }
  }
  // Reached with no targets when every task is found or when nothing tried takes input.
  if (targets.empty()) {
    Send(msg::Event_HoHint_NoObjects{});
  } else {
    Send(msg::Command_Effect_ShowHoHint{std::move(targets)});
  }
  return true;
}

}  // namespace curio::levelext
