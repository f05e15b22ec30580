/*
 * Describes the bonus chapter to the rest of the program as one table: Entry returns a
 * ChapterEntry with the locations, exits, map, films and replays, together with a factory for the
 * chapter object. That object is small, since it supplies the item module and the walkthrough rows
 * and leaves the rest to StoryChapter. The tables name locations by string, so a location, its
 * exits and its films are tied by spelling alone. Puzzles that take a variant get STORY here.
 */
#include "levels/levelext/levelext.h"

#include "levels/kit/story_chapter.h"
#include "levels/levelext/ho_ofcase/case.h"
#include "levels/levelext/ho_ofminibus/minibus.h"
#include "levels/levelext/ho_ofvan_4/van.h"
#include "levels/levelext/ho_underground/underground.h"
#include "levels/levelext/items/items.h"
#include "levels/levelext/mg_entering/door_lock.h"
#include "levels/levelext/mg_ofchess/chess.h"
#include "levels/levelext/mg_ofcomputer/computer.h"
#include "levels/levelext/mg_water/searchlights.h"
#include "levels/levelext/replays.h"
#include "levels/levelext/rm_cablewaystop_4/cableway_stop.h"
#include "levels/levelext/rm_darkgate/dark_gate.h"
#include "levels/levelext/rm_greenhouse_4/greenhouse.h"
#include "levels/levelext/rm_hall_4/hall.h"
#include "levels/levelext/rm_laboratoty_4/laboratory.h"
#include "levels/levelext/rm_mansion_4/mansion.h"
#include "levels/levelext/rm_orderstaffoffice/office.h"
#include "levels/levelext/rm_xiaosstudy/study.h"

namespace curio::levelext {
namespace {

// Third field of a glowing_exits row, which the other rows leave at its default. The rows that
// carry it lead to a location later in the load order, such as the mansion to the greenhouse; the
// rows without it lead back, such as the greenhouse to the mansion.
constexpr bool DARK = false;

// Sits in the unnamed namespace, so other code reaches it through the factory that Entry hands
// out.
class LevelExt : public StoryChapter {
 public:
  // The room given here is also the first location and the jump's start_room in Entry; the three
  // strings are separate, so a rename has to reach each of them.
  explicit LevelExt(World& world) : StoryChapter(world, "rm_cablewaystop_4") {}

 private:
  // The namespace in front is needed: a bare Walkthrough() would find this member first and call
  // itself without end.
  std::vector<WalkthroughRow> Walkthrough() const override { return levelext::Walkthrough(); }
  // A reference goes back to the caller, so the module has to live in the world and not in this
  // call.
  ItemModule& MakeItems() override { return world.Add<Items>(); }
};

}  // namespace

// The locations load in this order, each puzzle near the location that holds its gate: cablewaystop_4, ho_ofvan_4,
// mansion_4, mg_water, greenhouse_4, hall_4, mg_ofchess, ho_underground, xiaosstudy, mg_ofcomputer, darkgate,
// ho_ofminibus, mg_entering, orderstaffoffice, laboratoty_4, ho_ofcase.
ChapterEntry Entry() {
  // Designated initializers have to follow the order in which ChapterEntry declares its fields, so
  // an added field goes in at its declared place. The map lists the eight rm_ locations without
  // their prefix and leaves out the ho_ and mg_ ones. The spelling laboratoty_4 recurs in the
  // locations, exits and map and must stay alike in all of them.
  return {
      .name = "levelext",
      .make = FactoryOf<LevelExt>(),
      .locations =
          {
              LocationOf<CablewayStop>("rm_cablewaystop_4"),
              LocationOf<Van>("ho_ofvan_4"),
              LocationOf<Mansion>("rm_mansion_4"),
              LocationOf<Searchlights>("mg_water", Searchlights::STORY),
              LocationOf<Greenhouse>("rm_greenhouse_4"),
              LocationOf<Hall>("rm_hall_4"),
              LocationOf<Chess>("mg_ofchess", Chess::STORY),
              LocationOf<Underground>("ho_underground", Underground::STORY),
              LocationOf<Study>("rm_xiaosstudy"),
              LocationOf<Computer>("mg_ofcomputer", Computer::STORY),
              LocationOf<DarkGate>("rm_darkgate"),
              LocationOf<Minibus>("ho_ofminibus"),
              LocationOf<DoorLock>("mg_entering", DoorLock::STORY),
              LocationOf<Office>("rm_orderstaffoffice"),
              LocationOf<Laboratory>("rm_laboratoty_4"),
              LocationOf<Case>("ho_ofcase"),
          },
      .starts = ProgressType::Ext,
      .jump = JumpKey{.key = 4, .start_room = "rm_cablewaystop_4"},
      .music_tracks = 11,
      .glowing_exits =
          {
              {"ho_ofcase", "grm_ofcase_laboratoty_4_focus"},
              {"ho_ofminibus", "grm_ofminibus_darkgate_focus"},
              {"ho_ofvan_4", "grm_ofvan_4_cablewaystop_4_focus"},
              {"ho_underground", "grm_underground_hall_focus"},
              {"mg_entering", "grm_entering_mansion_4_focus"},
              {"mg_ofchess", "grm_ofchess_hall_4_focus"},
              {"mg_ofcomputer", "grm_ofcomputer_xiaosstudy_focus"},
              {"rm_cablewaystop_4", "grm_cablewaystop_4_mansion_4_focus", DARK},
              {"rm_greenhouse_4", "grm_greenhouse_4_mansion_4_focus"},
              {"rm_hall_4", "grm_hall_4_mansion_4_focus"},
              {"rm_hall_4", "grm_hall_4_xiaosstudy_focus", DARK},
              {"rm_hall_4", "grm_hall_4_darkgate_focus", DARK},
              {"rm_laboratoty_4", "grm_laboratoty_4_orderstaffoffice_focus"},
              {"rm_mansion_4", "grm_mansion_4_greenhouse_4_focus", DARK},
              {"rm_xiaosstudy", "grm_xiaosstudy_hall_focus"},
          },
      .map_screens = {{.number = 4,
                       .places = {"cablewaystop_4", "mansion_4", "greenhouse_4", "hall_4", "xiaosstudy", "darkgate",
                                  "orderstaffoffice", "laboratoty_4"},
                       .still_marker = true}},
      .ending = ChapterEnding{.step = "see_outro_4", .placement = "after_outro_ext"},
      .films =
          {
              {"rm_cablewaystop_4", "vid_cablewaystop_4_intro", STRETCHED_FILM},
              {"rm_cablewaystop_4", "vid_burnt_use_bucket_4"},
              {"rm_cablewaystop_4", "vid_thicket_birds_loop"},
              {"rm_cablewaystop_4", "vid_thicket_birds_clk"},
              {"rm_cablewaystop_4", "vid_thicket_birds_use_elf"},
              {"rm_darkgate", "vid_darkgate_displacement", STRETCHED_FILM},
              {"rm_hall_4", "vid_hall_4_teleportation", STRETCHED_FILM},
              {"rm_mansion_4", "vid_mansion_4_mansiontrip", STRETCHED_FILM},
              {"rm_orderstaffoffice", "vid_orderstaffoffice_isolation", STRETCHED_FILM},
              {"rm_orderstaffoffice", "vid_orderstaffoffice_outro", STRETCHED_FILM},
              {"rm_xiaosstudy", "vid_xiaosstudy_videomessage", STRETCHED_FILM},
          },
      .voice_folder = "levelext",
      .replays = Replays(),
      .guide_pages = "assets/levels/levelext/guide",
  };
}

}  // namespace curio::levelext
