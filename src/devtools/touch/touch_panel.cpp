/*
 * Turns taps on the cheat panel into commands for the running game. The scene's controls call
 * CheIOS_Cheater with a word, which is looked up in COMMANDS and leads to a chapter jump, a hint
 * refill, the next step, or a list of rooms or steps. Both lists share one TouchList, whose
 * closing also closes the filter. The walkthrough decides which steps are open, and
 * CheIOS_ProgressExecute completes them. Toggle shows or hides the buttons, along with the status
 * lines and a readout that keeps itself going by a timer.
 */
#include "devtools/touch/touch_panel.h"

#include <algorithm>

#include "devtools/cheater_profile.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/navigation.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/button_hint.h"
#include "framework/interface/widgets/complex_inv.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/messages.h"

namespace curio {
namespace {

constexpr std::string_view TOGGLE_LABEL = "txt_dialog_cheater_fps";
constexpr std::string_view READOUT_TIMER = "tmr_dialog_cheater_fps";
constexpr double READOUT_INTERVAL = 0.1;
constexpr double TAP_BLOCK = 0.1;

// One word that a control may send, with the button that blinks in answer. A function_key of 0
// means that the command makes no chapter jump.
struct Command {
  std::string_view word;
  std::string_view button;
  int function_key = 0;  // from 1, for a chapter jump
  bool needs_chapter = false;
};

constexpr Command COMMANDS[] = {
    {"visible", "spr_dialog_cheater_visible"},
    {"finish", "wnd_dialog_cheater_finish"},
    {.word = "hint", .button = "wnd_dialog_cheater_hint", .needs_chapter = true},
    {.word = "next", .button = "wnd_dialog_cheater_next", .needs_chapter = true},
    {.word = "rooms", .button = "wnd_dialog_cheater_rooms", .needs_chapter = true},
    {.word = "progress", .button = "wnd_dialog_cheater_progress", .needs_chapter = true},
    {"level1", "wnd_dialog_cheater_f1", 1},
    {"level2", "wnd_dialog_cheater_f2", 2},
    {"level3", "wnd_dialog_cheater_f3", 3},
    {"level4", "wnd_dialog_cheater_f4", 4},
    {"levelscr", "wnd_dialog_cheater_f5", 5},
    {"levelalt", "wnd_dialog_cheater_f6", 6},
};

constexpr std::string_view MENU_ROOMS[] = {"rm_menu", "rm_sequel", "rm_extra", "rm_intro"};

void ShowUnlessEmpty(const ObjectRef& line, std::string_view text) { line.RawText(text).Visible(!text.empty()); }

}  // namespace

// The members are built in the order of their declaration, list before folder_ and filter_. So the
// list gets a path of its own instead of folder_, and its callback, which uses filter_, must not
// run before the constructor is done.
TouchPanel::TouchPanel(World& world, std::string_view home)
    : Module(world),
      list(world, Cat(home, "cheater_ios/"), [this] { filter_.Close(); }),
      folder_(Cat(home, "cheater_ios/")),
      walkthrough_(world),
      filter_(world, Cat(home, "keyboard/aud_enter_name")),
      log_(world) {}

void TouchPanel::Init() {
  // Has to come first: the lines below look up objects of this scene.
  scene.Load(folder_ + "mod_cheater_ios");
  Reveal(Object(TOUCH_PANEL), true).AttachTo(INTERFACE_HUB).Pos(0, 0);
  Reveal(Object(TOUCH_BUTTONS), false);
  list.Init();
  filter_.Init();
  log_.Init();
  Expose("cheater_ios.CheIOS_Cheater", [this](const std::string& dir) { CheIOS_Cheater(dir); });
  Expose("cheater_ios.CheIOS_fps", [this] { CheIOS_fps(); });
  Object("wnd_dialog_cheater_button_example").OnPress([this] {
    platform.log.Write("сheater_ios.example_function");
    RunExample();
  });
}

void TouchPanel::ShowButtons() {
  Object(TOGGLE_LABEL).RawText("Hide");
  Reveal(Object(TOUCH_BUTTONS), true);
  // In the menu's rooms the commands that need a chapter are dimmed and take no taps.
  const bool in_chapter = std::ranges::count(MENU_ROOMS, ShownLocation()) == 0;
  for (const Command& command : COMMANDS) {
    if (command.needs_chapter) Object(command.button).Input(in_chapter).Set(Property::Tint, in_chapter ? 1 : 0.5);
  }
}

void TouchPanel::HideButtons() {
  // A variant that overrides KeepsReadout to return true keeps its timer running while the buttons
  // are hidden.
  if (!KeepsReadout()) StopReadout();
  Reveal(Object(TOUCH_BUTTONS), false);
  // Closes an open list too, and through its callback the filter.
  list.CheIOS_clk();
}

void TouchPanel::StopReadout() const {
  Object(READOUT_TIMER).Playing(false);
  Object(TOGGLE_LABEL).RawText("Show");
}

void TouchPanel::CheIOS_Cheater(std::string_view dir) {
  if (dir == "finish") {
    for (const ProgressType story : {ProgressType::Std, ProgressType::Ext}) {
      world.profile_state.Progress(story).common.gamewin = true;
    }
  }
  if (dir == "drag1" || dir == "drag0") platform.bridge.SetDragGesture(dir == "drag1");
  world.port.TapDown(TAP_BLOCK);

  const auto command = std::ranges::find(COMMANDS, dir, &Command::word);
  // "drag1" and "drag0" have no entry in the table, so they end here, with their work already done
  // above.
  if (command == std::end(COMMANDS)) return;
  Object(command->button).Animate(Property::Alpha, {{0, 1}, {0.2, 0.5}, {0.4, 1}});

  // The keys count from 1: "level3" gives KEY_F1 + 2, which ChapterLoader::JumpByKey turns back
  // into jump 3.
  if (command->function_key > 0) JumpByKey(KEY_F1 + command->function_key - 1);
  if (dir == "visible") Toggle();
  if (dir == "hint") RefillHint();
  // The commands below need steps. Without any, ProgressFind would give 0, and Step(0) throws.
  if (world.chapter.is_inmenunow || walkthrough_.Count() == 0) return;
  // The same number at both ends completes a single step. Once all steps are done it is the last
  // one, which is skipped as not open.
  if (dir == "next") CheIOS_ProgressExecute(walkthrough_.ProgressFind(), walkthrough_.ProgressFind());
  if (dir == "rooms") CheIOS_room_update();
  if (dir == "progress") CheIOS_progress_update();
}

void TouchPanel::Toggle() {
  // Has to run before HideButtons: it starts the readout timer, which HideButtons then stops. The
  // other way round, the readout would go on behind hidden buttons.
  CheIOS_fps();
  log_.CheIOS_LogHide();
  AreButtonsShown() ? HideButtons() : ShowButtons();
}

void TouchPanel::RefillHint() const {
  world.hud.ButtonHintReload(0);
  if (auto* button = world.interface.Find<ButtonHint>()) button->ChangeToStatic();
}

void TouchPanel::JumpByKey(int code) const {
  EnsureCheaterProfile(world);
  Send(msg::DeveloperKey{code});
}

// The flags are written directly, so that a tester's shortcuts stay out of the analytics.
void TouchPanel::CheIOS_ProgressExecute(int firstevent_number, int lastevent_number) const {
  // Both ends are included. From 4 to 7, with 5 already done, the steps 4, 6 and 7 are completed
  // if they are open; a first number above the last completes nothing.
  for (int number = firstevent_number; number <= lastevent_number; ++number) {
    const std::string& step = walkthrough_.Step(number);
    if (!walkthrough_.IsOpen(step)) continue;
    // IsOpen has just found the record. The flag is set before the step's subscribers are queued,
    // so that they find it done.
    walkthrough_.GetGlobalProgress().Step(step).done = true;
    world.reactions.AddSubscribersToQueue(step);
  }
  // Once for the whole range, after all its flags are set.
  world.reactions.CallRoomEventHandlers(ShownLocation());
}

void TouchPanel::CheIOS_room_update() {
  std::vector<TouchList::Entry> entries;
  for (const std::string& room : walkthrough_.GetRoomNames()) {
    // The room's name is captured by value, since the action runs long after this loop.
    entries.push_back({room, [this, room] { world.navigation.GotoRoom(room); }});
  }
  list.CheIOS_list_update(entries, "room");
  filter_.Show(false);
}

void TouchPanel::CheIOS_progress_update() {
  std::vector<TouchList::Entry> entries;
  for (int number = 1; number <= walkthrough_.Count(); ++number) {
    const std::string& step = walkthrough_.Step(number);
    // ProgressFind is asked at the tap, not while the list is built, so the range starts at the
    // step that is open by then. A tap on a step also completes the open ones before it.
    const Callback run = [this, number] { CheIOS_ProgressExecute(walkthrough_.ProgressFind(), number); };
    // Steps that aren't open go in without an action: they get no row, yet the others' numbers
    // still match the walkthrough.
    entries.push_back({step, walkthrough_.IsOpen(step) ? run : Callback{}});
  }
  list.CheIOS_list_update(entries, "progress");
  filter_.Show(true);
}

// Refreshes the status lines and starts the frame-rate readout.
void TouchPanel::CheIOS_fps() const {
  Object("txt_dialog_cheater_room").RawText(ShownLocation());
  ShowUnlessEmpty(Object("txt_dialog_cheater_sub"), ZoneOrItem());
  if (const std::optional<int> next = walkthrough_.FirstOpen()) {
    ShowUnlessEmpty(Object("txt_dialog_cheater_info_prog"), walkthrough_.Step(*next));
  }
  if (world.chapter.game) {
    ShowUnlessEmpty(Object("txt_dialog_cheater_info_level"), walkthrough_.GetGlobalProgress().common.chapter);
  }
  CheIOS_checkFps();
}

void TouchPanel::CheIOS_checkFps() const {
  Object("txt_dialog_cheater_fps_check").RawText(FormatNumber(platform.display.FrameRate()).substr(0, 2));
  // Each run starts the timer for the next one, until StopReadout halts it.
  Object(READOUT_TIMER).StartTimer(READOUT_INTERVAL, [this] { CheIOS_checkFps(); });
  platform.display.ReleaseUnusedResources();
}

std::string TouchPanel::ShownLocation() const {
  // Falls back on the room switcher's location when navigation has no current room.
  return world.navigation.GetCurrentRoom().value_or(world.room.GetCurrent());
}

std::string TouchPanel::ZoneOrItem() const {
  // An open zone goes before an item; the ComplexInv widget decides which kind of item is asked
  // for.
  if (const std::optional<std::string> zone = world.navigation.GetCurrentSubRoom()) return *zone;
  return world.interface.Find<ComplexInv>() ? world.hud.GetCurrentComplexInv() : world.game_widgets.GetCurrentInv();
}

}  // namespace curio
