/*
 * Sets up a chapter's composite items and keeps their close-up views in step with the game mode.
 * Init calls the chapter's Declare, which fills the views, badges and puzzles through AddView and
 * PuzzleIn; what follows in Init relies on those lists.
 */
#include "levels/kit/composite_items.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/rules/effects.h"
#include "framework/rules/touch.h"
#include "platform/format.h"

namespace curio {

void CompositeItems::Init() {
  world.reactions.AddSubscriber("update_game_mode_inv_deploy", [this] { UpdateGameMode(); });
  // Must come before the check below, which would otherwise find no views.
  Declare();
  // A chapter that borrows another's items, as a test's may, plays only those that its own walkthrough lists.
  if (world.chapter.Level() == chapter_) {
    for (const ItemView& view : views_) view.CheckSteps();
  }
  world.port.InventoryPopupInit(chapter_ + "_inv_hub");
  world.port.VideoResizeInRoom(chapter_ + "_inv");
  world.port.fixUI();
}

ItemView& CompositeItems::AddView(const std::string& item, std::string icon_folder) {
  if (icon_folder.empty()) icon_folder = Cat("assets/levels/", chapter_, "/inv_deploy/inv_", item, "/inv/");
  badges_.push_back(Cat("inv_", item, "_plus"));
  // The views are kept in a deque, so the reference returned here stays valid while more are
  // added.
  return views_.emplace_back(world, *this, chapter_ + "_inv", item, std::move(icon_folder));
}

void CompositeItems::PuzzleIn(const ItemView& view, PlacedPuzzle& puzzle) {
  puzzle.place_open = view.IsOpen();
  const Action restore = puzzle.RestoreUnlessWon();
  const auto react = [this, restore] { restore.Run(world); };
  // A load reaches the board twice: once at once, and again in the view or in the place named by
  // `restore_in`.
  world.reactions.AddSubscriber(puzzle.WinStep(), react);
  world.reactions.AddSubscriber(puzzle.WinStep(), react,
                                puzzle.restore_in.empty() ? view.InventoryItem() : puzzle.restore_in);
  puzzles_.Add(puzzle);
}

bool CompositeItems::ShowsSparkles() const { return world.profile_state.gamemode != GameMode::Custom; }

// Runs whenever the mode's event is raised, so a change of mode takes effect on views already set
// up.
void CompositeItems::UpdateGameMode() {
  const std::string holder = chapter_ + "_inv_deploy";
  world.effects.TurnChildGfx({holder}, holder, ShowsSparkles());
  for (const std::string& badge : badges_) Object(badge).Visible(!world.profile_state.CustomOff(&CustomMode::plus_inv));
}

}  // namespace curio
