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
#include "levels/level1/rm_cablewaystop/cableway_stop.h"
#include "levels/level1/rm_greenhouse/greenhouse.h"
#include "levels/level1/rm_hall/hall.h"
#include "levels/level1/rm_mansion/mansion.h"
#include "levels/level1/rm_roof/roof.h"
#include "levels/level1/rm_shop/shop.h"
#include "levels/level1/rm_street/street.h"

namespace curio::level1 {
namespace {

class Level1 : public StoryChapter {
 public:
  explicit Level1(World& world) : StoryChapter(world, ProgressType::Std, "rm_street") {}

 private:
  std::vector<WalkthroughRow> Walkthrough() const override { return level1::Walkthrough(); }
  ItemModule& MakeItems() override { return world.Add<Items>(); }
};

}  // namespace

ChapterEntry Entry() {
  return {"level1",
          FactoryOf<Level1>(),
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
          }};
}

}  // namespace curio::level1
