/*
 * Describes the chapter to the rest of the game as one entry: a factory for the chapter object,
 * the factories of its locations, and tables for exits, hints, map, films and replays. The chapter
 * class itself is small; it names the starting room and supplies the walkthrough and the item
 * module, while the base class does the rest. Rooms, scenes and items are tied together by name
 * strings, so a renamed room has to be changed in each table that mentions it.
 */
#include "levels/level2/level2.h"

#include "levels/kit/story_chapter.h"
#include "levels/level2/ho_ofcarriage/carriage.h"
#include "levels/level2/ho_ofsmallcabinet/small_cabinet.h"
#include "levels/level2/ho_oftrailer/trailer.h"
#include "levels/level2/ho_squirrel/squirrel.h"
#include "levels/level2/items/items.h"
#include "levels/level2/mg_bossfight/boss_fight.h"
#include "levels/level2/mg_ofbarrier/barrier.h"
#include "levels/level2/mg_screen/screen_painting.h"
#include "levels/level2/replays.h"
#include "levels/level2/rm_greenhouse_2/greenhouse_2.h"
#include "levels/level2/rm_grimglade/grimglade.h"
#include "levels/level2/rm_hall_2/hall_2.h"
#include "levels/level2/rm_hidingplace/hiding_place.h"
#include "levels/level2/rm_mansion_2/mansion_2.h"
#include "levels/level2/rm_riverside/riverside.h"
#include "levels/level2/rm_settlement/settlement.h"
#include "levels/level2/rm_settlementgate/settlementgate.h"

namespace curio::level2 {
namespace {

// Names the bare false that ends some rows of the exit table. Rows without it take the default of
// the row type.
constexpr bool DARK = false;

class Level2 : public StoryChapter {
 public:
  // The same room is the first location below and the start room of the jump key, so a new
  // starting room means changing all three places.
  explicit Level2(World& world) : StoryChapter(world, "rm_greenhouse_2") {}

 private:
  // The namespace must stay in the call: without it the name would find this method first, and it
  // would call itself without end.
  std::vector<WalkthroughRow> Walkthrough() const override { return level2::Walkthrough(); }
  // The module is made through the world and handed back by reference, so this class keeps no
  // pointer to it.
  ItemModule& MakeItems() override { return world.Add<Items>(); }
};

}  // namespace

// The locations load in walkthrough order: greenhouse_2, mansion_2, hall_2, riverside, ho_oftrailer, settlementgate,
// mg_ofbarrier, grimglade, ho_squirrel, settlement, ho_ofcarriage, hidingplace, ho_ofsmallcabinet, mg_screen,
// mg_bossfight.
ChapterEntry Entry() {
  // Designated initializers must follow the order in which ChapterEntry declares its fields, so a
  // new field can't go just anywhere. Squirrel, Carriage, ScreenPainting and BossFight are given
  // their STORY variant here, and an edit to such a class must keep its other variants working.
  // The map lists the eight rooms without their rm_ prefix and leaves out the ho_ and mg_ scenes.
  // In the exit and film tables a room may stand in several rows, one for each exit or film; the
  // lamp's match film belongs to level2_inv, the name under which the toy's part steps are exposed
  // too.
  return {
      .name = "level2",
      .make = FactoryOf<Level2>(),
      .locations =
          {
              LocationOf<Greenhouse2>("rm_greenhouse_2"),
              LocationOf<Mansion2>("rm_mansion_2"),
              LocationOf<Hall2>("rm_hall_2"),
              LocationOf<Riverside>("rm_riverside"),
              LocationOf<Trailer>("ho_oftrailer"),
              LocationOf<SettlementGate>("rm_settlementgate"),
              LocationOf<Barrier>("mg_ofbarrier"),
              LocationOf<Grimglade>("rm_grimglade"),
              LocationOf<Squirrel>("ho_squirrel", Squirrel::STORY),
              LocationOf<Settlement>("rm_settlement"),
              LocationOf<Carriage>("ho_ofcarriage", Carriage::STORY),
              LocationOf<HidingPlace>("rm_hidingplace"),
              LocationOf<SmallCabinet>("ho_ofsmallcabinet"),
              LocationOf<ScreenPainting>("mg_screen", ScreenPainting::STORY),
              LocationOf<BossFight>("mg_bossfight", BossFight::STORY),
          },
      .jump = JumpKey{.key = 2, .start_room = "rm_greenhouse_2"},
      .glowing_exits =
          {
              {"ho_ofcarriage", "grm_ofcarriage_settlementgate_focus"},
              {"ho_ofsmallcabinet", "grm_ofsmallcabinet_hidingplace_focus"},
              {"ho_oftrailer", "grm_oftrailer_riverside_focus"},
              {"ho_squirrel", "grm_squirrel_grimglade_focus"},
              {"mg_ofbarrier", "grm_ofbarrier_settlementgate_focus"},
              {"mg_screen", "grm_screen_hidingplace_focus"},
              {"rm_greenhouse_2", "grm_greenhouse_2_riverside_focus", DARK},
              {"rm_greenhouse_2", "grm_greenhouse_2_mansion_2_focus"},
              {"rm_grimglade", "grm_grimglade_settlementgate_focus"},
              {"rm_hall_2", "grm_hall_2_mansion_2_focus"},
              {"rm_hidingplace", "grm_hidingplace_settlement_focus"},
              {"rm_hidingplace", "grm_hidingplace_xiaosroom_focus", DARK},
              {"rm_mansion_2", "grm_mansion_2_greenhouse_2_focus"},
              {"rm_mansion_2", "grm_mansion_2_hall_2_focus"},
              {"rm_riverside", "grm_riverside_greenhouse_2_focus"},
              {"rm_riverside", "grm_riverside_settlementgate_focus", DARK},
              {"rm_settlement", "grm_settlement_settlementgate_focus"},
              {"rm_settlement", "grm_settlement_hidingplace_focus", DARK},
              {"rm_settlementgate", "grm_settlementgate_grimglade_focus", DARK},
              {"rm_settlementgate", "grm_settlementgate_settlement_focus", DARK},
          },
      // Once Marta has been sent away, the scene at the settlement gate comes before anything else.
      .first_hint = FirstHint{.step = "see_glad_sam", .after = "clk_marta_2"},
      .map_screens = {{.number = 2,
                       .places = {"greenhouse_2", "riverside", "settlementgate", "grimglade", "settlement",
                                  "hidingplace", "hall_2", "mansion_2"}}},
      .films =
          {
              {"level2_inv", "vid_bettylamp_2_match"},
              {"rm_greenhouse_2", "vid_greenhouse_2_intro", STRETCHED_FILM},
              {"rm_grimglade", "vid_grimglade_marta", STRETCHED_FILM},
              {"rm_grimglade", "vid_grimglade_attack_arachnid", STRETCHED_FILM},
              {"rm_grimglade", "vid_grimglade_turn_back", STRETCHED_FILM},
              {"rm_grimglade", "vid_bankofsnow_use_elf"},
              {"rm_riverside", "vid_riverside_videodiary", STRETCHED_FILM},
              {"rm_riverside", "vid_riverside_swim", STRETCHED_FILM},
              {"rm_riverside", "vid_coil_2_nipers"},
              {"rm_riverside", "vid_coil_2_sachet"},
              {"rm_settlementgate", "vid_settlementgate_glad_sam", STRETCHED_FILM},
          },
      .replays = Replays(),
      .guide_pages = "assets/levels/level2/guide",
  };
}

}  // namespace curio::level2
