/*
 * Lists the bonus chapter's replayable scenes and puzzles for the replay selector, pairing each
 * class with the name of its screen.
 */
#include "levels/levelext/replays.h"

#include "levels/levelext/ho_ofcase/case.h"
#include "levels/levelext/ho_ofminibus/minibus.h"
#include "levels/levelext/ho_ofvan_4/van.h"
#include "levels/levelext/ho_underground/underground.h"
#include "levels/levelext/mg_entering/door_lock.h"
#include "levels/levelext/mg_ofchess/chess.h"
#include "levels/levelext/mg_ofcomputer/computer.h"
#include "levels/levelext/mg_water/searchlights.h"

namespace curio::levelext {

std::vector<LocationEntry> Replays() {
  // A second argument gives the puzzle its replay variant. For the searchlights that means a
  // shorter flash when the figure is caught: the red overlay ends at 0.8 seconds, where the
  // story's ends at 1.1.
  return {
      // Hidden-object scenes, in alphabetical order.
      LocationOf<Case>("ho_ofcase_scr"),
      LocationOf<Minibus>("ho_ofminibus_scr"),
      LocationOf<Van>("ho_ofvan_scr"),
      LocationOf<Underground>("ho_underground_scr", Underground::REPLAY),

      // Mini-games, in alphabetical order.
      LocationOf<DoorLock>("mg_entering_scr", DoorLock::REPLAY),
      LocationOf<Chess>("mg_ofchess_scr", Chess::REPLAY),
      LocationOf<Computer>("mg_ofcomputer_scr", Computer::REPLAY),
      LocationOf<Searchlights>("mg_water_scr", Searchlights::REPLAY),
  };
}

}  // namespace curio::levelext
