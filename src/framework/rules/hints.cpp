/*
 * Answers the hint button. A click tries the location's own animation, then a running search, then
 * a search in a close-up view, and at last the walkthrough. For the walkthrough, Hint_FoundPrgName
 * picks a step that can be done now, and its record decides what glows: the step's own objects,
 * the next gate, close button or item on the way, or an offer to travel. CheckHintType spends the
 * charge for the step's own objects; pointing out the way or offering travel does not.
 */
#include "framework/rules/hints.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/core/trace.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/interface/task_list.h"
#include "framework/interface/widgets/button_hint.h"
#include "framework/interface/widgets/deploy_inv.h"
#include "framework/interface/widgets/deploy_mini_ho.h"
#include "framework/rules/audio.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/rules.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio {

void Hints::Init() {
  Expose("common_impl.ButtonHint_Click", [this](bool charged) { ButtonHint_Click(charged); });
}

// A second record for the same step replaces the first.
void Hints::Set(std::string_view step, HintRecord record) { hint_[std::string(step)] = std::move(record); }

void Hints::Erase(std::string_view step) { hint_.erase(std::string(step)); }

// Hands out the stored record itself, so a change shows in later hints. Unlike Find, it throws for
// an unknown step.
HintRecord& Hints::Edit(std::string_view step) {
  const auto found = hint_.find(step);
  if (found == hint_.end()) throw ScriptError(Cat("the step '", step, "' has no hint record"));
  return found->second;
}

const HintRecord* Hints::Find(std::string_view step) const {
  const auto found = hint_.find(step);
  return found == hint_.end() ? nullptr : &found->second;
}

void Hints::ButtonHint_Click(bool charged) {
  // Tested before the charge, so a mode without hints gives its own message even while the button
  // is still loading.
  if (!world.profile_state.Allows(&CustomMode::hint)) return world.hud.DialogShow("hnt_hardcore");
  if (!charged) return world.hud.DialogShow("hnt_not_ready");

  world.audio.PlaySfx("common/audio/aud_hint_circle");
  const std::string location = world.room.GetCurrent();
  Location* module = world.chapter.FindLocation(location);
  // A location that answers true has taken the click over. Its callback runs this method again as
  // charged; until then nothing is marked or spent.
  if (module && module->AnmForHint([this] { ButtonHint_Click(true); })) return;

  MarkHintUsed(location);
  if (ShowSearchHint(location)) {
    SpendCharge();
  } else if (!ShowCloseUpSearchHint()) {
    ShowWalkthroughHint(location);
  }
}

void Hints::MarkHintUsed(std::string_view location) {
  // For "ho_attic" the step is "win_attic". A location without such a step is passed over.
  if (StepRecord* record = world.steps.Find("win_" + BareName(location))) record->hint_clk = true;
  if (world.profile_state.IsReplay()) world.profile_state.Progress().hint_clk = true;
}

// In a search scene the location may show a hint of its own; if it declines, the task panel does,
// and the answer is true either way. Elsewhere false sends the click on to the close-up search and
// the walkthrough.
bool Hints::ShowSearchHint(std::string_view location) {
  if (HasPrefix(location, "ho")) {
    Location* module = world.chapter.FindLocation(location);
    if (!module || !module->HoHintShow()) world.task_list.TaskPanelHoHintShow();
  } else if (world.game_widgets.TaskMiniPanelGetHoHint()) {
    world.game_widgets.TaskMiniPanelHoHintShow();
  } else if (world.game_widgets.HideNSeekGetHint()) {
    world.game_widgets.HideNSeekHintShow();
  } else {
    return false;
  }
  return true;
}

bool Hints::ShowCloseUpSearchHint() {
  const std::string item = world.close_ups.ShownItem();
  const auto* list = world.interface.Find<DeployMiniHo>();
  // The list must have started its search; an item merely shown in close-up falls through to the
  // walkthrough.
  if (item.empty() || !list || !list->IsMiniHoStart()) return false;

  if (StepRecord* record = world.steps.Find("win_mini_ho_" + item)) record->hint_clk = true;
  world.searches.MiniHoHintShow(item);
  return true;
}

void Hints::ShowWalkthroughHint(std::string_view location) {
  const std::optional<std::string> step = Hint_FoundPrgName();
  // With no step to show, the click leaves a log line and the charge is kept.
  if (!step) return world.trace.LogTrace("[common_impl][ButtonHint_Click] : Last progress name or error.");

  const std::string line = Cat("[ H ] Hint show for < ", *step, " >. ");
  world.trace.Debug(line);
  world.trace.LogTrace(LogLevel::Message, line);

  // Does not throw here: both sources of the step skip those without a record.
  const HintRecord& record = Edit(*step);
  // The second test covers a puzzle or search scene that is itself the current room.
  if (location == record.room || location == record.zz) {
    CheckRoomState(record, location);
    world.game_widgets.DeployInvHide();
  } else if (record.room == CLOSE_UP_ROOM) {
    PointIntoCloseUp(record);
  } else {
    OfferTravel(*step, record);
  }
}

// The step is done in the shown location: points at its objects, or at the next thing to press on the way to them.
void Hints::CheckRoomState(const HintRecord& record, std::string_view location) {
  // A location without input is covered by an open zone, so its own objects are out of reach.
  if (!Object(location)->input) return PointFromZone(record);

  // Inside a puzzle or search scene the gate is already behind the player, so the objects glow;
  // from the location outside, the gate does.
  if (record.zz.empty() || HasPrefix(location, "mg") || HasPrefix(location, "ho")) {
    CheckHintType(record);
  } else {
    world.hint_effects.HintShowAnim(record.zz_gate);
  }
}

void Hints::PointFromZone(const HintRecord& record) {
  const std::optional<std::string> zone = world.navigation.GetCurrentSubRoom();
  if (!zone) return;

  // Take zz "zz_shelf" and subzz "zz_box". In zz_shelf the gate to the box glows, in zz_box the
  // objects do, and in "zz_yard" the button "obj_int_frame_subroom_button_zz_yard" does. The
  // deeper zone has to be tested first, or zz_shelf would count as the goal.
  if (*zone == record.zz && !record.subzz.empty()) {
    world.hint_effects.HintShowAnim(record.subzz_gate);
  } else if (*zone == record.zz || *zone == record.subzz) {
    CheckHintType(record);
  } else {
    world.hint_effects.HintShowAnim(Cat(ZONE_CLOSE_BUTTON, *zone));
  }
}

void Hints::PointIntoCloseUp(const HintRecord& record) {
  // With the right view open the glow hangs on the target itself. Otherwise the open view is put
  // away and the item that leads in glows in the bar.
  if (!record.zz.empty() && world.game_widgets.GetCurrentInv() == record.zz) return CheckHintType(record, true);

  world.game_widgets.DeployInvHide();
  world.inventory.InventoryPeek();
  world.hint_effects.HintShowAnim(record.zz_gate);
}

void Hints::OfferTravel(const std::string& step, const HintRecord& record) {
  // While an offer is noted here, further clicks leave it as it is.
  if (dialog) return;
  dialog = step;
  world.game_widgets.DeployInvHide();
  world.navigation.CloseSubRoomAll();
  world.game_widgets.DialogHintShow(record.room);
}

// Shows the step's own objects, which costs the charge whether or not they exist.
void Hints::CheckHintType(const HintRecord& record, bool deploy) {
  HintEffects& effects = world.hint_effects;
  switch (record.type) {
    case HintType::Use:
      world.rules.save_autohide = false;
      // Has to come before the item's glow, which reads the flag as it starts; the end of that
      // glow sets it back.
      effects.play_sfx = false;
      effects.HintShowAnim(record.inv_obj, deploy, &record);
      effects.HintShowAnim(record.use_place, deploy, &record);
      break;
    // Without a record the glow hangs on the current location, or on the open zone if that lies in
    // front.
    case HintType::Get: effects.HintShowAnim(record.get_obj, deploy); break;
    case HintType::Click:
      // The place comes first here and the item second, the reverse of a use hint, and Targets
      // reports them in that order.
      effects.HintShowAnim(record.use_place, deploy, &record);
      effects.HintShowAnim(record.inv_obj, deploy, &record);
      break;
    case HintType::Win: effects.HintShowAnim(record.use_place, deploy); break;
    case HintType::None: break;
  }
  SpendCharge();
}

void Hints::SpendCharge() {
  if (const auto* button = world.interface.Find<ButtonHint>()) button->StartAnimReload();
  world.hud.ButtonHintReload(1);
}

std::optional<std::string> Hints::Hint_FoundPrgName() const {
  // A due first hint wins without its distance being looked at.
  std::optional<std::string> step = DueFirstHint();
  if (!step) step = NearestStep();
  if (step) world.trace.LogTrace(*step);
  return step;
}

// A chapter may name one step that must be seen before anything else, however near that is. It counts while the story
// is at that chapter.
std::optional<std::string> Hints::DueFirstHint() const {
  const ChapterEntry* chapter =
      world.game.modules.FindChapter(world.profile_state.Progress(ProgressType::Std).common.chapter);
  if (!chapter || !chapter->first_hint) return std::nullopt;
  const FirstHint& first = *chapter->first_hint;
  // Due once the step named by `after` is done, as long as its own step is still open and has a
  // record.
  if (!world.steps.IsEventDone(first.after) || world.steps.IsEventDone(first.step) || !Find(first.step)) {
    return std::nullopt;
  }
  return first.step;
}

std::optional<std::string> Hints::NearestStep() const {
  if (!world.chapter.game) return std::nullopt;

  std::optional<std::string> nearest;
  Distance shortest = Distance::Elsewhere;
  for (const WalkthroughRow& row : world.chapter.game->progress_names_room) {
    const HintRecord* record = Find(row.step);
    if (!record || !world.steps.CanBeDone(row)) continue;
    const Distance distance = DistanceTo(*record);
    // The strict comparison keeps the earlier row on a tie: distances 5, 3, 3 choose the second
    // row. Testing for an empty result lets a first step in even at Elsewhere, the value that
    // `shortest` starts with.
    if (!nearest || distance < shortest) {
      nearest = row.step;
      shortest = distance;
    }
  }
  return nearest;
}

// The first test that fits decides, so their order matters. An open zone or view is tested before
// the shut gate, because a player already inside no longer needs the gate. The shut gate comes
// before the plain location tests, which would otherwise rank such a step as reachable.
Hints::Distance Hints::DistanceTo(const HintRecord& record) const {
  const bool in_this_location = record.room == world.room.GetCurrent();
  const bool in_a_zone = Contains(record.zz, "zz");
  const std::optional<std::string> zone = world.navigation.GetCurrentSubRoom();
  const auto* view = world.interface.Find<DeployInv>();

  // With a zone open, a step lying directly in the location falls through to ThisLocation, since
  // the zone must be closed first.
  if (in_this_location && record.zz.empty() && !zone) return Distance::Here;
  // With no zone open the optional is empty and equals no name, not even an empty `subzz`.
  if (in_a_zone && (zone == record.zz || zone == record.subzz)) return Distance::OpenZone;
  if (Contains(record.zz, "inv") && view && view->GetCurrentName() == record.zz) return Distance::OpenCloseUp;
  if (IsBehindAShutGate(record)) return Distance::BehindAShutGate;
  if (in_this_location) return in_a_zone ? Distance::ZoneOfThisLocation : Distance::ThisLocation;
  return Distance::Elsewhere;
}

// A location may turn a zone's gate off until something else there is done, such as a search that the zone's own
// steps wait for. Pointing at that gate would lead nowhere.
bool Hints::IsBehindAShutGate(const HintRecord& record) const {
  // Gates of other rooms are not judged; their steps count as Elsewhere.
  if (record.zz.empty() || record.zz_gate.empty() || record.room != world.room.GetCurrent()) return false;
  const ObjectRef gate = Object(record.zz_gate);
  // A gate object that does not exist counts as not shut.
  return gate && !gate->input;
}

}  // namespace curio
