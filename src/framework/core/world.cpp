/*
 * Builds and owns the modules of a level. The constructor makes each service through Add, which
 * hands it the world and keeps it in modules_, and binds the matching reference member; further
 * modules may join the same list later, as the skins do from their owners' Init. Teardown pops the
 * list from the back, so a module goes before the services made ahead of it, and Drop takes a
 * single one out early.
 */
#include "framework/core/world.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/game_modes.h"
#include "framework/core/main_menu.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/core/screen.h"
#include "framework/core/start_checks.h"
#include "framework/core/trace.h"
#include "framework/core/zone_presenter.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/interface/objectives.h"
#include "framework/interface/task_list.h"
#include "framework/rules/achievements.h"
#include "framework/rules/audio.h"
#include "framework/rules/back_key.h"
#include "framework/rules/bonus_rooms.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/collectibles.h"
#include "framework/rules/control_feedback.h"
#include "framework/rules/conversations.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "framework/rules/effects.h"
#include "framework/rules/gates.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/hints.h"
#include "framework/rules/interface_toggle.h"
#include "framework/rules/locks.h"
#include "framework/rules/map_rules.h"
#include "framework/rules/mini_games.h"
#include "framework/rules/narration.h"
#include "framework/rules/notes.h"
#include "framework/rules/puzzle_buttons.h"
#include "framework/rules/rules.h"
#include "framework/rules/searches.h"
#include "framework/rules/steps.h"
#include "framework/rules/touch.h"
#include "framework/rules/tutorial.h"

namespace curio {

// Members are initialised in the order the header declares them, whatever the order here, so keep
// the two alike. modules_ stands first in the class because Add already pushes into it for the
// first service. While a module is being constructed, the references to later ones are not bound
// yet, so its constructor must not use them. The references survive growth of the list, which
// moves the owning pointers and not the modules.
World::World(Game& game, Platform& platform, ProfileState& profile_state)
    : game(game),
      platform(platform),
      profile_state(profile_state),
      trace(Add<Trace>()),
      screen(Add<Screen>()),
      reactions(Add<Reactions>()),
      chapter(Add<ChapterLoader>()),
      profiles(Add<Profiles>()),
      main_menu(Add<MainMenu>()),
      game_modes(Add<GameModes>()),
      start_checks(Add<StartChecks>()),
      navigation(Add<Navigation>()),
      room(Add<RoomSwitcher>()),
      subroom(Add<ZonePresenter>()),
      dialogs(Add<Dialogs>()),
      interface(Add<Interface>()),
      inventory(Add<Inventory>()),
      task_list(Add<TaskList>()),
      hud(Add<Hud>()),
      game_widgets(Add<GameWidgets>()),
      objectives(Add<Objectives>()),
      rules(Add<Rules>()),
      steps(Add<Steps>()),
      cursors(Add<Cursors>()),
      feedback(Add<ControlFeedback>()),
      bonus_rooms(Add<BonusRooms>()),
      hints(Add<Hints>()),
      hint_effects(Add<HintEffects>()),
      puzzle_buttons(Add<PuzzleButtons>()),
      delays(Add<Delays>()),
      mini_games(Add<MiniGames>()),
      searches(Add<Searches>()),
      close_ups(Add<CloseUps>()),
      map(Add<MapRules>()),
      gates(Add<Gates>()),
      locks(Add<Locks>()),
      notes(Add<Notes>()),
      narration(Add<Narration>()),
      tutorial(Add<Tutorial>()),
      conversations(Add<Conversations>()),
      achievements(Add<Achievements>()),
      collectibles(Add<Collectibles>()),
      effects(Add<Effects>()),
      audio(Add<Audio>()),
      interface_toggle(Add<InterfaceToggle>()),
      port(Add<Touch>()),
      back_key(Add<BackKey>()) {}

// Matched by address, and nothing happens if the module is not in the list. The argument refers to
// a dead object afterwards, so dropping one of the named services would leave its member dangling.
void World::Drop(const Module& module) {
  std::erase_if(modules_, [&](const std::unique_ptr<Module>& it) { return it.get() == &module; });
}

// Latest first: chapters and widgets may still use the services as they go.
World::~World() {
  while (!modules_.empty()) modules_.pop_back();
}

}  // namespace curio
