/*
 * Puts this game's own widgets on the interface and passes calls on to them. The Add methods
 * register a widget under its InterfaceWidget id, and the other calls look it up again by type
 * each time, so no widget pointer is stored here. An operation that comes before its widget has
 * been added is dropped, not queued, so a chapter has to add first and show afterwards. Apart from
 * the freeze look, which is remembered to skip repeated switches, what is on screen is known by
 * the widgets themselves.
 */
#include "framework/interface/game_widgets.h"

#include <algorithm>

#include "framework/core/profile_state.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/achievement_toast.h"
#include "framework/interface/widgets/button_mini_ho.h"
#include "framework/interface/widgets/collectible_toasts.h"
#include "framework/interface/widgets/deploy_inv.h"
#include "framework/interface/widgets/deploy_mini_ho.h"
#include "framework/interface/widgets/dialog_hint.h"
#include "framework/interface/widgets/difficulty_toggle.h"
#include "framework/interface/widgets/inventory_bar.h"
#include "framework/interface/widgets/lock_overlay.h"
#include "framework/interface/widgets/loupe.h"
#include "framework/interface/widgets/pet.h"
#include "framework/interface/widgets/puzzle_help.h"
#include "framework/interface/widgets/task_panel.h"

namespace curio {
namespace {

// Above everything but the narration bar and a chapter's pause overlay.
constexpr double LOCK_DEPTH = 1490;

}  // namespace

void GameWidgets::Init() {
  // The lambdas take std::string and pass it on as a view, which is valid just for the length of
  // the call.
  Expose("interface.DialogHintShow", [this](const std::string& room) { DialogHintShow(room); });
  Expose("interface.DialogHintHide", [this] { DialogHintHide(); });
  Expose("interface.ShowAchievements", [this](const std::string& name) { ShowAchievements(name); });
}

void GameWidgets::LockAdd() { world.interface.CustomWidgetAdd<LockOverlay>(InterfaceWidget::Lock, LOCK_DEPTH); }

void GameWidgets::LockShow() {
  if (auto* lock = world.interface.Find<LockOverlay>()) lock->Show();
}

void GameWidgets::LockHide() {
  if (auto* lock = world.interface.Find<LockOverlay>()) lock->Hide();
}

void GameWidgets::CustomLockShow(std::string_view name) {
  if (auto* lock = world.interface.Find<LockOverlay>()) lock->CustomShow(name);
}

void GameWidgets::CustomLockHide(std::string_view name) {
  if (auto* lock = world.interface.Find<LockOverlay>()) lock->CustomHide(name);
}

// Without an overlay the answer is false, even if LockShow has been called, because the state
// lives in the overlay.
bool GameWidgets::IsLocked() const {
  const auto* lock = world.interface.Find<LockOverlay>();
  return lock && lock->IsShown();
}

void GameWidgets::DeployInvAdd(double depth) {
  world.interface.CustomWidgetAdd<DeployInv>(InterfaceWidget::DeployInv, depth);
}

void GameWidgets::DeployMiniHOAdd(double depth) {
  world.interface.CustomWidgetAdd<DeployMiniHo>(InterfaceWidget::DeployMiniHO, depth);
}

void GameWidgets::DeployInvShow(std::string_view inv_obj) {
  if (auto* view = world.interface.Find<DeployInv>()) view->Show(inv_obj);
}

void GameWidgets::DeployInvHide() {
  if (auto* view = world.interface.Find<DeployInv>()) view->Hide();
}

std::string GameWidgets::GetCurrentInv() const {
  const auto* view = world.interface.Find<DeployInv>();
  // Being on screen is a stricter test than the one in GetOpenOrOpeningInv. Use this one where the
  // view must have finished fading in, and the other where an opening view already counts.
  return view && view->IsOnScreen() ? view->GetCurrentName() : "";
}

std::string GameWidgets::GetOpenOrOpeningInv() const {
  const auto* view = world.interface.Find<DeployInv>();
  return view && view->IsOpenOrOpening() ? view->GetCurrentName() : "";
}

void GameWidgets::DialogHintAdd() { world.interface.CustomWidgetAdd<DialogHint>(InterfaceWidget::DialogHint); }

void GameWidgets::DialogHintShow(std::string_view room) {
  if (auto* dialog = world.interface.Find<DialogHint>()) dialog->Show(room);
}

void GameWidgets::DialogHintHide() {
  if (auto* dialog = world.interface.Find<DialogHint>()) dialog->Hide();
}

void GameWidgets::AchievementsAdd(double depth) {
  world.interface.CustomWidgetAdd<AchievementToast>(InterfaceWidget::Achievements, depth);
}

void GameWidgets::BtnCollectiblesAdd(double depth) {
  world.interface.CustomWidgetAdd<ItemToast>(InterfaceWidget::Collectibles, depth);
}

void GameWidgets::BtnCollectibles2Add(double depth) {
  world.interface.CustomWidgetAdd<CoinToast>(InterfaceWidget::Collectibles2, depth);
}

void GameWidgets::BtnMorphAdd(double depth) {
  world.interface.CustomWidgetAdd<MorphToast>(InterfaceWidget::Morph, depth);
}

void GameWidgets::ShowAchievements(std::string_view name) {
  if (auto* toast = world.interface.Find<AchievementToast>()) toast->Show(name);
}

void GameWidgets::ShowMorph() {
  // The total comes from the profile, not from the toast, so the count has to be updated there
  // before this is called. At 0 nothing is shown.
  const int total = world.profile_state.morph.objects_count;
  if (auto* toast = world.interface.Find<MorphToast>(); toast && total > 0) toast->Show(total);
}

void GameWidgets::PuzzleHelpAdd(double depth) {
  world.interface.CustomWidgetAdd<PuzzleHelp>(InterfaceWidget::PuzzleHelp, depth);
}

void GameWidgets::PuzzleHelpShow(std::string_view text, Vec2 position) {
  if (auto* help = world.interface.Find<PuzzleHelp>()) help->Show(text, position);
}

void GameWidgets::PuzzleHelpHide() {
  if (auto* help = world.interface.Find<PuzzleHelp>()) help->Hide();
}

void GameWidgets::PuzzleHelpReload(double time_remain) {
  if (auto* help = world.interface.Find<PuzzleHelp>()) help->Reload(time_remain);
}

double GameWidgets::PuzzleHelpGetTime() const {
  const auto* help = world.interface.Find<PuzzleHelp>();
  // The widget keeps times, while callers deal in fractions: 15 remaining of a full 60 gives 0.25,
  // the form PuzzleHelpReload takes back. Without the widget the answer is 0, the same as a
  // finished recharge.
  return help ? help->GetTimeRemain() / PuzzleHelp::GetTimeFull() : 0;
}

void GameWidgets::ChangeDifficultAdd(double depth) {
  world.interface.CustomWidgetAdd<DifficultyToggle>(InterfaceWidget::ChangeDifficult, depth);
}

void GameWidgets::ChangeDifficultUpdateGameMode(Difficulty mode) {
  if (auto* toggle = world.interface.Find<DifficultyToggle>()) toggle->UpdateGameMode(mode);
}

void GameWidgets::BtnMiniHOAdd(double depth) {
  world.interface.CustomWidgetAdd<ButtonMiniHo>(InterfaceWidget::MiniHO, depth);
}

void GameWidgets::LoupeAdd(double depth) { world.interface.CustomWidgetAdd<Loupe>(InterfaceWidget::Loupe, depth); }

void GameWidgets::LoupeextAdd(double depth) {
  world.interface.CustomWidgetAdd<Loupeext>(InterfaceWidget::Loupeext, depth);
}

void GameWidgets::WidgetPetAdd(double depth) { world.interface.CustomWidgetAdd<Pet>(InterfaceWidget::Pet, depth); }

void GameWidgets::PetFuncUse(Callback func_use) {
  // With no pet on the interface the callback is discarded, so it has to be set after
  // WidgetPetAdd.
  if (auto* pet = world.interface.Find<Pet>()) pet->FuncUse(std::move(func_use));
}

std::optional<std::string> GameWidgets::PetGetHintObj(std::string_view pet) const {
  // GetHintObj needs no instance; the lookup just makes sure that a chapter without a pet gets no
  // hint.
  return world.interface.Find<Pet>() ? Pet::GetHintObj(pet) : std::nullopt;
}

void GameWidgets::SetFreeze(std::string_view room) {
  // A location without a row leaves the current look as it is; it does not thaw the interface. To
  // go back to the normal look a location needs a row with frozen set to false.
  const auto row = std::ranges::find(freeze_table, room, &FreezeRow::room);
  // freeze_state_ starts empty, and an empty optional equals neither true nor false. So the first
  // listed location is applied even when its row says false, and later ones just when the look
  // changes.
  if (row == freeze_table.end() || row->frozen == freeze_state_) return;

  if (auto* bar = world.interface.Find<InventoryBar>()) bar->SetFreeze(row->frozen);
  if (auto* pet = world.interface.Find<Pet>()) pet->SetFreeze(row->frozen);
  if (auto* panel = world.interface.Find<TaskPanel>()) panel->Skin().SetFreeze(row->frozen);
  freeze_state_ = row->frozen;
}

}  // namespace curio
