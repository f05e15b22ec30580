/*
 * Describes chapter 3 to the rest of the game. Entry returns one table with the chapter's factory,
 * its locations and the data tied to them: exits, map, films, hums and replays. The factory makes
 * a Level3, which names the room to start in and supplies the walkthrough and the item module. The
 * parts of the table are joined by plain strings, so a renamed location has to be changed in each
 * list that mentions it.
 */
#include "levels/level3/level3.h"

#include "levels/kit/story_chapter.h"
#include "levels/level3/ho_ofbarn/barn.h"
#include "levels/level3/ho_pickuptruck/pickup_truck.h"
#include "levels/level3/ho_reasonofinvasion/reason_of_invasion.h"
#include "levels/level3/ho_wonderpond/wonder_pond.h"
#include "levels/level3/items/items.h"
#include "levels/level3/mg_fieldremoval/field_removal.h"
#include "levels/level3/mg_fightwithvillain/villain_fight.h"
#include "levels/level3/mg_navigation/navigation.h"
#include "levels/level3/replays.h"
#include "levels/level3/rm_backyard_3/backyard.h"
#include "levels/level3/rm_carparkbybar/car_park.h"
#include "levels/level3/rm_entrancehall/entrance_hall.h"
#include "levels/level3/rm_home/home.h"
#include "levels/level3/rm_workshop_3/workshop_3.h"
#include "levels/level3/rm_xiaosnewroom/xiaos_new_room.h"
#include "levels/level3/rm_xiaosroom/xiaos_room.h"

namespace curio::level3 {
namespace {

// Third value of a glowing_exits row. Three of the twelve rows set it; the others leave it out and
// take the default. It belongs to the exit, not the room: of the two rows for rm_entrancehall,
// just the one towards the workshop is dark.
constexpr bool DARK = false;

// Local to this file; Entry passes it on through FactoryOf, so other code never needs the type.
class Level3 : public StoryChapter {
 public:
  // The same room is named again as start_room of the jump key in Entry, so a new first room has
  // to be entered in both places.
  explicit Level3(World& world) : StoryChapter(world, "rm_xiaosroom") {}

 private:
  // The qualifier is needed: a plain Walkthrough() would find this member first and call itself
  // without end.
  std::vector<WalkthroughRow> Walkthrough() const override { return level3::Walkthrough(); }
  // The world creates the module and Level3 hands on the reference, without keeping a pointer of
  // its own.
  ItemModule& MakeItems() override { return world.Add<Items>(); }
};

}  // namespace

// The locations load in walkthrough order: xiaosroom, ho_reasonofinvasion, mg_fieldremoval, backyard_3, ho_ofbarn,
// carparkbybar, mg_navigation, home, ho_wonderpond, entrancehall, ho_pickuptruck, workshop_3, mg_fightwithvillain,
// xiaosnewroom.
ChapterEntry Entry() {
  // Designated initializers have to stay in the order in which the struct declares its members. A
  // location given a STORY variant passes it to its constructor after the name, as FieldRemoval
  // shows. The map lists the seven rooms without their rm_ prefix and leaves out the ho_ and mg_
  // scenes.
  return {
      .name = "level3",
      .make = FactoryOf<Level3>(),
      .locations =
          {
              LocationOf<XiaosRoom>("rm_xiaosroom"),
              LocationOf<ReasonOfInvasion>("ho_reasonofinvasion"),
              LocationOf<FieldRemoval>("mg_fieldremoval", FieldRemoval::STORY),
              LocationOf<Backyard>("rm_backyard_3"),
              LocationOf<Barn>("ho_ofbarn", Barn::STORY),
              LocationOf<CarPark>("rm_carparkbybar"),
              LocationOf<NavigationGame>("mg_navigation", NavigationGame::STORY),
              LocationOf<Home>("rm_home"),
              LocationOf<WonderPond>("ho_wonderpond", WonderPond::STORY),
              LocationOf<EntranceHall>("rm_entrancehall"),
              LocationOf<PickupTruck>("ho_pickuptruck", PickupTruck::STORY),
              LocationOf<Workshop3>("rm_workshop_3"),
              LocationOf<VillainFight>("mg_fightwithvillain", VillainFight::STORY),
              LocationOf<XiaosNewRoom>("rm_xiaosnewroom"),
          },
      .jump = JumpKey{.key = 3, .start_room = "rm_xiaosroom"},
      .music_tracks = 10,
      .glowing_exits =
          {
              {"ho_ofbarn", "grm_ofbarn_backyard_3_focus"},
              {"ho_pickuptruck", "grm_pickuptruck_home_focus"},
              {"ho_reasonofinvasion", "grm_reasonofinvasion_xiaosroom_focus"},
              {"ho_wonderpond", "grm_wonderpond_home_focus"},
              {"mg_fieldremoval", "grm_fieldremoval_xiaosroom_focus"},
              {"mg_navigation", "grm_navigation_carparkbybar_focus"},
              {"rm_backyard_3", "grm_backyard_3_xiaosroom_focus"},
              {"rm_carparkbybar", "grm_carparkbybar_home_focus", DARK},
              {"rm_entrancehall", "grm_entrancehall_home_focus"},
              {"rm_entrancehall", "grm_entrancehall_workshop_3_focus", DARK},
              {"rm_workshop_3", "grm_workshop_3_entrancehall_focus"},
              {"rm_xiaosroom", "grm_xiaosroom_backyard_3_focus", DARK},
          },
      // The city lies on two views of its screen.
      .map_screens = {{.number = 3,
                       .places = {"xiaosroom", "backyard_3", "carparkbybar", "home", "entrancehall", "workshop_3",
                                  "xiaosnewroom"},
                       .arrows = {{"spr_map_screen_3_arrow_1", 2}, {"spr_map_screen_3_arrow_2", 1}}}},
      .ending = ChapterEnding{.step = "see_outro_3", .placement = "after_outro_std"},
      .films =
          {
              {"ho_wonderpond", "vid_wonderpond_water"},
              {"rm_backyard_3", "vid_pieceofice_ice_shining"},
              {"rm_carparkbybar", "vid_carparkbybar_triptohouse", STRETCHED_FILM},
              {"rm_carparkbybar", "vid_carparkbybar_spacetime_movement", STRETCHED_FILM},
              {"rm_home", "vid_tembrol_3_workingelectropruner"},
              {"rm_workshop_3", "vid_workshop_3_meeting", STRETCHED_FILM},
              {"rm_xiaosnewroom", "vid_xiaosnewroom_outro", STRETCHED_FILM},
              {"rm_xiaosnewroom", "vid_xiaosnewroom_thanks", STRETCHED_FILM},
              {"rm_xiaosroom", "vid_xiaosroom_enterroom", STRETCHED_FILM},
              {"ho_wonderpond_scr", "vid_wonderpond_scr_water"},  // its replay
          },
      .item_hums = {{"electropruner", ELECTROPRUNER_HUM}},
      .replays = Replays(),
      .guide_pages = "assets/levels/level3/guide",
  };
}

}  // namespace curio::level3
