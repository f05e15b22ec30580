/*
 * Describes the chapter as data: its locations, the first room, the exits, the map, the films and
 * the replays, all returned in one ChapterEntry. Level1 is made through the entry's factory and
 * supplies the two things that need code, the walkthrough rows and the item module. Room names are
 * plain strings repeated across the tables, so a renamed location has to change in every table
 * that uses it.
 */
#include "levels/level1/level1.h"

#include "levels/kit/hand_over.h"
#include "levels/kit/story_chapter.h"
#include "levels/level1/ho_appetizing/appetizing.h"
#include "levels/level1/ho_backseat/backseat.h"
#include "levels/level1/ho_nest/nest.h"
#include "levels/level1/ho_pantry/pantry.h"
#include "levels/level1/items/items.h"
#include "levels/level1/mg_activation/activation.h"
#include "levels/level1/mg_stashroom/stash_room.h"
#include "levels/level1/mg_switchboardroom/switchboard_room.h"
#include "levels/level1/replays.h"
#include "levels/level1/rm_cablewaystop/cableway_stop.h"
#include "levels/level1/rm_greenhouse/greenhouse.h"
#include "levels/level1/rm_hall/hall.h"
#include "levels/level1/rm_mansion/mansion.h"
#include "levels/level1/rm_roof/roof.h"
#include "levels/level1/rm_shop/shop.h"
#include "levels/level1/rm_street/street.h"

namespace curio::level1 {
namespace {

// Third value of a glowing_exits row. The rows that carry it lead onward, as from street to shop;
// the ways back leave the value out and take the default.
constexpr bool DARK = false;

class Level1 : public StoryChapter {
 public:
  // The street is the room given to the base class, and the jump entry below names it as well.
  explicit Level1(World& world) : StoryChapter(world, "rm_street") {}

 private:
  // The level1:: qualifier is needed: inside the class the bare name finds this member, which
  // would call itself without end.
  std::vector<WalkthroughRow> Walkthrough() const override { return level1::Walkthrough(); }
  // The items become a module of the world through Add, and the caller gets a reference to them.
  ItemModule& MakeItems() override { return world.Add<Items>(); }
};

}  // namespace

// Designated initializers must keep the order in which ChapterEntry declares its members, so a new
// one cannot be put just anywhere. The places under map_screens drop the rm_ prefix that the
// locations carry. Activation gets STORY here, which suspends the drag gesture; its REPLAY variant
// does not. One room may have several rows in glowing_exits and films: rm_roof has one exit back
// to the shop and one, marked DARK, to the cable-way stop. The last location, rm_demo, is a
// HandOver that names level2 and rm_greenhouse_2.
ChapterEntry Entry() {
  return {
      .name = "level1",
      .make = FactoryOf<Level1>(),
      .locations =
          {
              LocationOf<Street>("rm_street"),
              LocationOf<SwitchboardRoom>("mg_switchboardroom"),
              LocationOf<Shop>("rm_shop"),
              LocationOf<Pantry>("ho_pantry", Pantry::STORY),
              LocationOf<Roof>("rm_roof"),
              LocationOf<Nest>("ho_nest", Nest::STORY),
              LocationOf<CablewayStop>("rm_cablewaystop"),
              LocationOf<Appetizing>("ho_appetizing", Appetizing::STORY),
              LocationOf<Activation>("mg_activation", Activation::STORY),
              LocationOf<Mansion>("rm_mansion"),
              LocationOf<Backseat>("ho_backseat"),
              LocationOf<Hall>("rm_hall"),
              LocationOf<StashRoom>("mg_stashroom", StashRoom::STORY),
              LocationOf<Greenhouse>("rm_greenhouse"),
              LocationOf<HandOver>("rm_demo", "level2", "rm_greenhouse_2"),
          },
      .starts = ProgressType::Std,
      .jump = JumpKey{.key = 1, .start_room = "rm_street"},
      .glowing_exits =
          {
              {"ho_appetizing", "grm_appetizing_cablewaystop_focus"},
              {"ho_backseat", "grm_backseat_mansion_focus"},
              {"ho_nest", "grm_nest_roof_focus"},
              {"ho_pantry", "grm_pantry_shop_focus"},
              {"mg_activation", "grm_activation_cablewaystop_focus"},
              {"mg_stashroom", "grm_stashroom_hall_focus"},
              {"mg_switchboardroom", "grm_switchboardroom_street_focus"},
              {"rm_cablewaystop", "grm_cablewaystop_roof_focus"},
              {"rm_cablewaystop", "grm_cablewaystop_mansion_focus", DARK},
              {"rm_greenhouse", "grm_greenhouse_mansion_focus"},
              {"rm_hall", "grm_hall_mansion_focus"},
              {"rm_mansion", "grm_mansion_greenhouse_focus", DARK},
              {"rm_roof", "grm_roof_shop_focus"},
              {"rm_roof", "grm_roof_cablewaystop_focus", DARK},
              {"rm_shop", "grm_shop_street_focus"},
              {"rm_shop", "grm_shop_roof_focus", DARK},
              {"rm_street", "grm_street_shop_focus", DARK},
          },
      .keeps_map_cover = true,
      .map_screens = {{.number = 1,
                       .places = {"street", "shop", "roof", "cablewaystop", "mansion", "hall", "greenhouse"},
                       .scrolls = true}},
      .films =
          {
              {"level1_inv", "vid_petards_use_lighter"},
              {"level1_inv", "vid_lantern_use_hex"},
              {"rm_cablewaystop", "vid_cablewaystop_giantcreature", STRETCHED_FILM},
              {"rm_demo", "vid_demo_water"},
              {"rm_demo", "vid_demo_light"},
              {"rm_greenhouse", "vid_greenhouse_outro", STRETCHED_FILM},
              {"rm_mansion", "vid_mansion_triptomansion", STRETCHED_FILM},
              {"rm_mansion", "vid_mansion_exile", STRETCHED_FILM},
              {"rm_mansion", "vid_mansion_dishonest_attack", STRETCHED_FILM},
              {"rm_shop", "vid_shop_expulsion", STRETCHED_FILM},
              {"rm_street", "vid_intro_elf"},
              {"rm_street", "vid_street_attack", STRETCHED_FILM},
              {"rm_street", "vid_street_intro", STRETCHED_FILM},
              {"rm_street", "vid_street_continue", STRETCHED_FILM},
              {"rm_street", "vid_phonebooth_use_screwdriver"},
          },
      // Asked in the street; the elf's places in every chapter after it go by the answer.
      .companion_choice = "get_elf_1",
      .replays = Replays(),
      .guide_pages = "assets/levels/level1/guide",
  };
}

}  // namespace curio::level1
