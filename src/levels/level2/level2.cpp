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

class Level2 : public StoryChapter {
 public:
  explicit Level2(World& world) : StoryChapter(world, ProgressType::Std, "rm_greenhouse_2") {}

 private:
  std::vector<WalkthroughRow> Walkthrough() const override { return level2::Walkthrough(); }
  ItemModule& MakeItems() override { return world.Add<Items>(); }
};

}  // namespace

// The locations load in walkthrough order: greenhouse_2, mansion_2, hall_2, riverside, ho_oftrailer, settlementgate,
// mg_ofbarrier, grimglade, ho_squirrel, settlement, ho_ofcarriage, hidingplace, ho_ofsmallcabinet, mg_screen,
// mg_bossfight.
ChapterEntry Entry() {
  return {"level2",
          FactoryOf<Level2>(),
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
          }};
}

}  // namespace curio::level2
