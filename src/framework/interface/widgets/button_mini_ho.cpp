/*
 * Runs a small search inside a zone, with a panel that shows the sought picture and a count. The
 * step record of the task is the one source of progress: count, hint and completion are all worked
 * out from its finds, so a find is recorded before any of them is refreshed. The last find marks
 * the step done and then either finishes at once or waits for the dialog to be closed. Input is
 * locked from a find until its fade ends, or longer if the dialog comes up.
 */
#include "framework/interface/widgets/button_mini_ho.h"

#include <algorithm>
#include <utility>

#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_ho.h"
#include "framework/rules/delays.h"
#include "framework/rules/hints.h"
#include "framework/rules/locks.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double MOVE_ANIM_TIME = 0.3;
constexpr double FIND_TIME = 0.5;
constexpr double DIALOG_LOCK_TIME = 0.7;
constexpr double Z_IN_ZONE = 150;
constexpr Vec2 CORNER_INSET{30, -40};
constexpr std::string_view INNER_ROOT = "obj_int_button_mini_ho_root";
constexpr std::string_view PANEL = "obj_int_button_mini_ho";
constexpr std::string_view ITEMS = "obj_int_button_mini_ho_items";

Keys PanelFade(double from, double to) { return Eased(Curve::EaseOut, {{0, from}, {MOVE_ANIM_TIME, to}}); }

}  // namespace

void ButtonMiniHo::Init(double z) {
  Root().Z(z);
  Object(INNER_ROOT).Alpha(0);
}

void ButtonMiniHo::Show(const ZoneSearch& search, std::string_view picture, std::vector<std::string> obj_array,
                        std::optional<Vec2> pos) {
  const ObjectRef zone = Object("zz_" + search.ho_name);
  // The zone's origin is its centre and y grows downwards. For a zone of 600 x 400 the corner is
  // (-300, 200), and the panel goes to (-270, 160) unless the caller gives a place.
  const Vec2 lower_left{-zone->size.x / 2, zone->size.y / 2};
  Root().AttachTo(zone).Z(Z_IN_ZONE);
  Object("obj_int_button_mini_ho_crop").Pos(0, 0);
  Object(INNER_ROOT).Pos(0, 0).Alpha(1).Visible(true).Active(true).Input(false);
  Object(PANEL).Pos(pos.value_or(lower_left + CORNER_INSET)).Animate(Property::Alpha, PanelFade(0, 1));
  // The label goes with the picture, for the stand-in look of an object that has no image yet.
  const ObjectRef sought = Object(picture);
  Object("spr_int_button_mini_ho_picture").Resource(sought->resource).Label(sought->look.label);
  WriteCount(search);
  // Objects found on an earlier visit are removed again when the zone is shown.
  for (const std::string& name : Found(search.task)) Delete(name);

  // Must be set before `RefreshHint`, which searches it.
  hint_array_ = std::move(obj_array);
  RefreshHint(search.task);
  // Catches a search whose finds were all recorded but whose step was not yet marked done.
  CompleteIfAllFound(search);
}

void ButtonMiniHo::Hide() {
  for (const ObjectRef& child : Object(ITEMS).Children()) {
    if (HasPrefix(child->name, "pfx")) child.Delete();
  }
  Object(PANEL).Animate(Property::Alpha, PanelFade(1, 0), [this] {
    // The widget leaves the zone only after the fade, or the panel would vanish at once.
    Object(INNER_ROOT).Alpha(0).Enabled(false);
    Root().Detach();
  });
}

void ButtonMiniHo::MiniHoTaskFind(const ZoneSearch& search, std::string_view item, std::string_view picture_loc) {
  world.locks.Lock(true);
  PlaySfx("common/audio/aud_hide_sfx");
  world.steps.Record(search.task).found.emplace_back().object = item;
  WriteCount(search);

  const ObjectRef object = Object(item);
  // The position is converted to the new parent's space before the move, so the object does not
  // jump.
  object.Input(false).Pos(object.PosIn(Object(ITEMS))).AttachTo(ITEMS);
  object.Animate(Property::Alpha, {{0, 1}, {FIND_TIME, 0}}, [this, search] {
    // On completion the lock is left to that path: at once without a dialog, after
    // `DIALOG_LOCK_TIME` with one.
    if (!CompleteIfAllFound(search)) world.locks.Lock(false);
  });
  CreateGlitter(Cat("pfx_", BareName(item), "_mini_ho"), object);

  RefreshHint(search.task);
  if (!picture_loc.empty()) Delete(picture_loc);
}

bool ButtonMiniHo::CompleteIfAllFound(const ZoneSearch& search) {
  // With an `item_count` of 3, two finds return false and the third completes. A step already done
  // returns false too, so it is not completed twice.
  if (std::cmp_less(Found(search.task).size(), search.item_count) || world.steps.IsEventDone(search.task)) return false;

  if (search.noDialog) {
    world.locks.Lock(false);
    world.steps.SetEventDone(search.task);
    Hide();
    CallLocation(search.task);
    Raise(search.task);
  } else {
    DialogHo_Show(search.ho_name, search.task);
  }
  return true;
}

void ButtonMiniHo::DialogHo_Show(std::string_view ho_name, std::string_view task) {
  // The step is done from here on, while the event and the location's script wait until the dialog
  // is closed.
  world.steps.SetEventDone(task);
  if (auto* dialog = world.interface.Find<DialogHo>()) {
    dialog->Show(Cat("zz_", ho_name));
    BindDialog([this, task = std::string(task)] { DialogHo_Hide(task); });
  }
  PlaySfx("aud_win_miniho");
  world.delays.DelayFunc(DIALOG_LOCK_TIME, [this] { world.locks.Lock(false); });
}

void ButtonMiniHo::DialogHo_Hide(std::string_view task) {
  PlaySfx("aud_get_inv_sfx");
  Hide();
  Raise(task);
  auto* dialog = world.interface.Find<DialogHo>();
  if (dialog) dialog->Hide();
  CallLocation(task);
  // Gives the dialog its own press handler back, since the areas are shared and would otherwise
  // still close this search.
  if (dialog) BindDialog([dialog] { dialog->MouseDown(); });
}

void ButtonMiniHo::BindDialog(const Callback& press) const {
  for (const char* area : {"obj_int_dialog_ho_button", "obj_int_dialog_ho_exit", "obj_int_dialog_ho_focus"}) {
    Object(area).OnPress(press);
  }
}

void ButtonMiniHo::RefreshHint(std::string_view task) {
  const std::vector<std::string> found = Found(task);
  const auto next = std::ranges::find_if(
      hint_array_, [&](const std::string& name) { return std::ranges::find(found, name) == found.end(); });
  // With nothing left to find, the hint record stays as it was.
  if (next == hint_array_.end()) return;

  // A task whose name starts with "get" has its hint in `get_obj`, any other in `use_place`.
  HintRecord& hint = world.hints.Edit(task);
  (HasPrefix(task, "get") ? hint.get_obj : hint.use_place) = *next;
}

void ButtonMiniHo::UpdateLocation(std::string_view task, std::string_view picture_loc) {
  for (const std::string& name : Found(task)) {
    // Only the last character of the find counts: "spr_coin_3" with "spr_place" deletes
    // "spr_place_3". Items of one search must therefore differ in that character.
    if (!name.empty()) Delete(Cat(picture_loc, "_", name.back()));
  }
}

std::vector<std::string> ButtonMiniHo::Found(std::string_view task) const {
  std::vector<std::string> names;
  for (const FindRecord& find : world.steps.Record(task).found) names.push_back(find.object);
  return names;
}

void ButtonMiniHo::WriteCount(const ZoneSearch& search) const {
  Object("txt_int_button_mini_ho_count").RawText(Cat(Found(search.task).size(), "/", search.item_count));
}

void ButtonMiniHo::CallLocation(std::string_view task) {
  // Room and task form the script's name, as in "rm_attic.get_coins"; a room without such a script
  // is passed over.
  const std::string operation = Cat(world.room.GetCurrent(), ".", task);
  if (platform.scripts.Has(operation)) platform.scripts.Invoke(operation);
}

void ButtonMiniHo::Raise(std::string_view task) { world.reactions.CallEventHandler(task, world.room.GetCurrent()); }

}  // namespace curio
