#include "framework/rules/close_ups.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/game.h"
#include "framework/core/item_module.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/deploy_mini_ho.h"
#include "framework/rules/audio.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/mini_games.h"
#include "framework/rules/steps.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view VIEW_PREFIX = "deploy_inv_";
constexpr double HUM_FADE_TIME = 1;

}  // namespace

void CloseUps::Init() {
  Expose("common_impl.ShowDeployInv", [this](const std::string& inventory_item) { ShowDeployInv(inventory_item); });
  Expose("common_impl.HideDeployInv", [this] { HideDeployInv(); });
}

std::string CloseUps::ShownItem() const {
  const std::string view = world.game_widgets.GetCurrentInv();
  return view.starts_with(VIEW_PREFIX) ? view.substr(VIEW_PREFIX.size()) : "";
}

bool CloseUps::ShowDeployInv(std::string_view inventory_item) {
  if (!ShownItem().empty()) {
    HideDeployInv();
    return false;
  }
  world.hint_effects.DeleteHintFx();
  world.reactions.CallRoomEventHandlers(inventory_item);
  world.game_widgets.DeployInvShow(inventory_item);
  world.navigation.CloseSubRoomAll();
  world.game_widgets.DialogHintHide();
  return true;
}

void CloseUps::HideDeployInv() {
  const std::string item = ShownItem();
  if (item.empty()) return;
  // The back key frees the input while a finished search's win comes; that win is given in the view, and closes it.
  if (const auto* list = world.interface.Find<DeployMiniHo>(); list && list->IsEnding()) return;

  StopHums(item);
  // From here on the view counts as closed, so a reward that closes it again does nothing.
  world.game_widgets.DeployInvHide();

  const bool is_puzzle = world.steps.Find("win_" + item) != nullptr;
  if (is_puzzle) world.mini_games.MiniGameHide(item);
  if (world.steps.Find("win_mini_ho_" + item)) {
    if (auto* list = world.interface.Find<DeployMiniHo>()) list->Hide();
    return;  // the search gives its own reward
  }
  if (!is_puzzle) LeavePuzzlesNamedAfter(item);
  HandOutRewards(item);
}

// As with films, whichever chapter lists the hum: an item module may be played outside its own chapter.
void CloseUps::StopHums(std::string_view item) {
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    for (const ItemHum& hum : chapter.item_hums) {
      if (hum.item == item) world.audio.StopAudio(AudioType::Env, hum.sound, HUM_FADE_TIME);
    }
  }
}

void CloseUps::LeavePuzzlesNamedAfter(std::string_view item) {
  if (!world.chapter.game) return;
  const std::string win_item = Cat("win_", item);
  for (const std::string& step : world.chapter.game->progress_names) {
    if (Contains(step, win_item)) world.mini_games.MiniGameHide(BareName(step));
  }
}

void CloseUps::HandOutRewards(std::string_view item) {
  const ItemModule* items = world.chapter.Items();
  if (!items) return;
  for (const DeployInventoryRow& row : items->deploy_inventory) {
    if (row.item != item || row.reward_step.empty()) continue;
    if (world.steps.AreAllDone(row.inside_steps) && !world.steps.IsEventDone(row.reward_step)) Call(row.give_reward);
  }
}

}  // namespace curio
