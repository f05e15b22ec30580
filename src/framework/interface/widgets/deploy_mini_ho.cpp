/*
 * Lists what is left to find in a close-up search and plays each find. Show stores the rows and
 * either displays them at once or waits for the message that the item's view has opened.
 * CompleteTask lowers a row's count immediately, but its text changes only when the found object
 * has dissolved. When the last effect ends with every row at zero, the completion message is sent;
 * the closing of the view resets the list whatever its progress.
 */
#include "framework/interface/widgets/deploy_mini_ho.h"

#include <algorithm>

#include "framework/core/events.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/widgets/deploy_inv.h"
#include "framework/rules/locks.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double MOVE_ANIM_TIME = 0.3;
constexpr Color OPEN_ROW{1, 1, 1};
constexpr Color FINISHED_ROW{0.02745, 0.09019, 0.10588};
constexpr std::string_view LIST = "obj_int_deploy_mini_ho";

// Rows count from 0 here and from 1 in the object names, so row 0 is written to
// "txt_int_deploy_mini_ho_task_1".
std::string RowText(size_t row) { return Cat("txt_int_deploy_mini_ho_task_", row + 1); }

}  // namespace

void DeployMiniHo::Init(double z) {
  Attach(z, "obj_int_deploy_inv");
  Subscribe<msg::CloseUpOpened>([this](const msg::CloseUpOpened& view) { OnViewOpened(view.item); });
  // However the view closes, the list must not turn up in the next one.
  Subscribe<msg::CloseUpClosed>([this] { PutAway(); });
}

void DeployMiniHo::Show(std::vector<MiniHoRow> ho_tasks, std::string_view item) {
  rows_ = std::move(ho_tasks);
  item_ = item;
  waits_for_view_ = true;
  // If the view is already current, the list appears now; otherwise OnViewOpened picks it up.
  if (world.game_widgets.GetCurrentInv() == Cat("deploy_inv_", item)) Appear();
}

void DeployMiniHo::OnViewOpened(std::string_view item) {
  if (waits_for_view_ && item == item_) Appear();
  // The first view to open ends the wait even if it belongs to another item, so the list cannot
  // appear at some later opening.
  waits_for_view_ = false;
}

void DeployMiniHo::Appear() {
  waits_for_view_ = false;
  for (size_t row = 0; row < rows_.size(); ++row) SetTask(row);
  // Blanks the rows left over from a longer search, stopping at the first name that has no object.
  // The row objects must therefore be numbered without gaps.
  for (size_t row = rows_.size(); Object(RowText(row)); ++row) Object(RowText(row)).RawText("");

  Object(LIST).Visible(true).Active(true);
  world.locks.Lock(true);
  Root().Animate(Property::Alpha, Eased(Curve::EaseOut, {{0, 0}, {MOVE_ANIM_TIME, 1}}), [this] {
    world.locks.Lock(false);
    // The search counts as started only after the fade-in, when the lock is released.
    mini_ho_start_ = true;
  });
}

void DeployMiniHo::Hide() {
  waits_for_view_ = false;
  world.locks.Lock(true);
  Root().Animate(Property::Alpha, Eased(Curve::EaseIn, {{0, 1}, {MOVE_ANIM_TIME, 0}}), [this] {
    world.locks.Lock(false);
    PutAway();
  });
}

void DeployMiniHo::PutAway() {
  mini_ho_start_ = false;
  ending_ = false;
  Object(LIST).Visible(false).Active(false);
}

// An unknown task name is a script error and throws before anything changes. A count stops at 0,
// so a surplus find cannot make it negative.
void DeployMiniHo::CompleteTask(std::string_view object_name, std::string_view task_name) {
  const auto row = std::ranges::find(rows_, task_name, &MiniHoRow::name);
  if (row == rows_.end()) throw ScriptError(Cat("the close-up search has no task ", task_name));

  row->count = std::max(0, row->count - 1);
  // Closing the view before the completion dialog would forfeit the reward.
  ending_ = IsAllFound();
  if (ending_) world.locks.Lock(true);
  CompleteTaskAnim(Object(object_name), static_cast<size_t>(row - rows_.begin()));
}

void DeployMiniHo::CompleteTaskAnim(const ObjectRef& object, size_t row) {
  PlayFindSounds();
  Dissolve(object, [this, row] {
    --effects_running_;
    SetTask(row);
    // Finds can overlap. With two rows at 1 and both objects taken quickly, the counts are 0 while
    // two effects run; the first callback leaves one running and returns, and the second sends the
    // message, so it goes out once.
    if (effects_running_ > 0 || !IsAllFound()) return;
    world.locks.Lock(true);
    Send(msg::Event_DialogHo_Show{});
  });
  ++effects_running_;
}

void DeployMiniHo::SetTask(size_t row) const {
  const MiniHoRow& task = rows_.at(row);
  WriteRow(Object(RowText(row)), "str_int_deploy_mini_ho_pattern", Cat("tsk_", item_, "_", task.name), task.count,
           task.count < 1 ? FINISHED_ROW : OPEN_ROW);
}

bool DeployMiniHo::IsAllFound() const {
  // True for an empty list as well, but CompleteTask throws on one before asking.
  return std::ranges::all_of(rows_, [](const MiniHoRow& row) { return row.count < 1; });
}

void DeployMiniHo::HideTextPanel(std::string_view ho_name) {
  Object(LIST).Visible(false);
  Object(Cat("obj_", ho_name, "_deploy_mini_ho")).AttachTo(LIST);
}

void DeployMiniHo::ShowTextPanel(std::string_view ho_name) {
  Object(LIST).Visible(true);
  Object(Cat("obj_", ho_name, "_deploy_mini_ho")).Detach();
}

}  // namespace curio
