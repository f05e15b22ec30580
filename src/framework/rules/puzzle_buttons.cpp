/*
 * Answers the buttons around a puzzle by working out which puzzle is on screen and passing the
 * request to the module that owns it. InfoName and PuzzleStep derive text and step names from the
 * current mini-game, zone or room. WithPuzzleOwner picks the receiver for reset and skip. Skip
 * also leaves marks that the achievement code reads when the puzzle is won.
 */
#include "framework/rules/puzzle_buttons.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/item_module.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/interface/widgets/button_skip.h"
#include "framework/rules/audio.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/delays.h"
#include "framework/rules/map_rules.h"
#include "framework/rules/mini_games.h"
#include "framework/rules/steps.h"
#include "framework/rules/touch.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view REPLAY_SUFFIX = "_scr";

}  // namespace

void PuzzleButtons::Init() {
  Expose("common_impl.ButtonSkip_Click", [this](bool skip_ready) { ButtonSkip_Click(skip_ready); });
  Expose("common_impl.ButtonReset_Click", [this] { ButtonReset_Click(); });
}

void PuzzleButtons::ButtonInfo_Click() {
  world.hud.DialogShow(RulesTextId());
  world.audio.PlaySfx("common/audio/aud_info_mg");
}

void PuzzleButtons::ButtonInfo_Show() {
  // The panel's text object may be absent; the sound plays either way.
  if (const ObjectRef rules = Object("txt_int_button_info_ifo")) rules.Text(RulesTextId());
  world.audio.PlaySfx("common/audio/aud_info_mg");
}

// A replay shares its story puzzle's rules.
std::string PuzzleButtons::RulesTextId() const {
  // The location is looked up under the full name, before the replay suffix is cut, so a replay
  // supplies its own stage. In a replay, "pipes_scr" at stage 2 is looked up as "mg_pipes_scr" and
  // gives "ifo_pipes_2"; without a stage it gives "ifo_pipes".
  std::string name = InfoName();
  const Location* module = world.chapter.FindLocation("mg_" + name);
  const std::optional<int> stage = module ? module->GetInfo() : std::nullopt;
  if (world.profile_state.IsReplay() && name.ends_with(REPLAY_SUFFIX)) name.resize(name.size() - REPLAY_SUFFIX.size());
  return stage ? Cat("ifo_", name, "_", *stage) : Cat("ifo_", name);
}

std::string PuzzleButtons::InfoName() const {
  // A running mini-game comes first. An open zone comes next, unless the current room is itself a
  // mini-game, and the room's own name is the last resort.
  if (world.mini_games.current_mg) return *world.mini_games.current_mg;
  const std::optional<std::string> zone = world.navigation.GetCurrentSubRoom();
  const bool in_mini_game = HasPrefix(world.navigation.GetCurrentRoom().value_or(""), "mg");
  return BareName(zone && !in_mini_game ? *zone : world.room.GetCurrent());
}

std::string PuzzleButtons::PuzzleStep() const {
  return "win_" + world.mini_games.current_mg.value_or(BareName(world.room.GetCurrent()));
}

template <class Action>
void PuzzleButtons::WithPuzzleOwner(Action action) {
  // While a close-up item is shown, its module is the sole candidate: if there is none, the
  // request is dropped and does not fall through to the room. The action must accept both
  // ItemModule and Location, hence the generic lambdas in the callers.
  if (!world.close_ups.ShownItem().empty()) {
    if (ItemModule* items = world.chapter.Items()) action(*items);
  } else if (Location* location = world.chapter.FindLocation(world.room.GetCurrent())) {
    action(*location);
  }
}

void PuzzleButtons::ButtonReset_Click() {
  world.audio.PlaySfx("common/audio/aud_reset_mg");
  WithPuzzleOwner([this](auto& owner) { owner.Reset(PuzzleStep()); });
}

void PuzzleButtons::ButtonSkip_Click(bool skip_ready) {
  if (!world.profile_state.Allows(&CustomMode::skip)) return world.hud.DialogShow("str_skip_hardcore");
  if (!skip_ready) return world.hud.DialogShow("hnt_not_ready");

  world.audio.PlaySfx("common/audio/aud_skip");
  const std::string step = PuzzleStep();
  // The marks are set before the owner's Skip runs, so a win raised by that call already finds
  // them. CountWinMg gives no credit when skip_clk is set, and PassingMgWin reports skip_mg.
  world.steps.Record(step).skip_clk = true;
  world.port.skip_mg = true;
  if (world.profile_state.IsReplay()) world.profile_state.Progress().hint_clk = true;
  WithPuzzleOwner([&step](auto& owner) { owner.Skip(step); });

  if (const auto* button = world.interface.Find<ButtonSkip>()) button->StartAnimReload();
  world.hud.ButtonSkipReload(1);
}

void PuzzleButtons::ButtonLock_Click() {
  // The setting is read here, not toggled. Autohide on counts as the unlocked bar, hence the
  // unlock sound.
  const bool autohide = world.inventory.InventoryAutoHideGet();
  world.profile_state.inventory_autohide = autohide;
  world.audio.PlaySfx(autohide ? "common/audio/aud_inv_unlock" : "common/audio/aud_inv_lock");
}

void PuzzleButtons::ButtonMap_Click() {
  world.audio.PlaySfx("common/audio/aud_map_open");
  // Zones and the close-up are closed before the map comes up over the scene.
  world.navigation.CloseSubRoomAll();
  world.close_ups.HideDeployInv();
  world.map.MapSetTask();
  world.hud.MapShow();
  world.delays.SetTimerActive(false);
}

}  // namespace curio
