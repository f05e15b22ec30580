/*
 * Hides the game's widgets for a visit to a bonus room and shows them again afterwards.
 * EnterBonusRm notes in `faded_` which widgets are on screen, fades those out, pauses a
 * conversation and then changes the room. ExitBonusRm undoes this from the same list, so a widget
 * that was hidden before the visit stays hidden after it.
 */
#include "framework/rules/bonus_rooms.h"

#include <algorithm>
#include <utility>

#include "framework/core/navigation.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_character.h"

namespace curio {
namespace {

constexpr double VISIT_FADE_TIME = 0.3;
constexpr std::string_view INVENTORY_SKIN = "obj_int_inventory_impl";

constexpr InterfaceWidget GAME_ONLY_WIDGETS[] = {
    InterfaceWidget::BtnMenu,      InterfaceWidget::BtnHint,      InterfaceWidget::BtnSkip,
    InterfaceWidget::BtnInfo,      InterfaceWidget::BtnReset,     InterfaceWidget::Inventory,
    InterfaceWidget::TaskPanel,    InterfaceWidget::HideNSeek,    InterfaceWidget::BtnMap,
    InterfaceWidget::DialogHo,     InterfaceWidget::Popup,        InterfaceWidget::Window,
    InterfaceWidget::Map,          InterfaceWidget::DeployInv,    InterfaceWidget::DialogHint,
    InterfaceWidget::DialogTask,   InterfaceWidget::Tutorial,     InterfaceWidget::TaskMiniPanel,
    InterfaceWidget::ButtonTask,   InterfaceWidget::BtnGuide,     InterfaceWidget::Collectibles2,
    InterfaceWidget::Collectibles, InterfaceWidget::Achievements, InterfaceWidget::Morph,
    InterfaceWidget::Pet,
};

}  // namespace

void BonusRooms::Init() {
  Expose("common_impl.EnterBonusRm", [this](const std::string& room) { EnterBonusRm(room); });
  Expose("common_impl.ExitBonusRm", [this] { ExitBonusRm(); });
}

void BonusRooms::EnterBonusRm(std::string_view room) {
  // Only the first of several linked visits starts a new list. A second one adds to it, since the
  // widgets hidden by the first would no longer be found on screen.
  if (!std::exchange(visiting_, true)) faded_.clear();
  for (const InterfaceWidget widget : GAME_ONLY_WIDGETS) {
    // What a conversation has faded out stays visible at no alpha, without input: it is not on screen to come back.
    const Node* root = world.interface.WidgetGetParams(widget);
    const bool shown = root && root->visible && (root->alpha > 0 || root->input);
    // A widget still fading out from the first visit can look shown here, hence the check for
    // duplicates.
    if (shown && std::ranges::find(faded_, widget) == faded_.end()) faded_.push_back(widget);
  }
  SetWidgetsPresent(false);
  if (auto* conversation = world.interface.Find<DialogCharacter>()) conversation->HideAndPause();
  world.navigation.GotoRoom(room, Visit::Unrecorded);
}

void BonusRooms::ExitBonusRm() {
  // This must run before the list is cleared, because it walks that list. One exit ends the whole
  // chain of visits, as `visiting_` is a flag and not a count.
  SetWidgetsPresent(true);
  faded_.clear();
  visiting_ = false;
  if (auto* conversation = world.interface.Find<DialogCharacter>()) conversation->ShowAndUnPause();
}

void BonusRooms::SetWidgetsPresent(bool present) {
  for (const InterfaceWidget widget : faded_) {
    world.interface.WidgetSetVisible(widget, present, Fade::Yes, VISIT_FADE_TIME);
    world.interface.WidgetSetInput(widget, present);
  }
  // The bar's object is switched directly, without a fade and whether or not the list holds the
  // inventory widget.
  if (const ObjectRef bar = Object(INVENTORY_SKIN)) bar.Visible(present).Input(present);
}

}  // namespace curio
