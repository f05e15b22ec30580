#include "levels/level1/level1.h"

#include "levels/kit/story_chapter.h"
#include "levels/level1/items/items.h"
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
              // mg_switchboardroom

              LocationOf<Shop>("rm_shop"),

              // ho_pantry

              // rm_roof

              // ho_nest

              // rm_cablewaystop

              // ho_appetizing

              // mg_activation

              // rm_mansion

              // ho_backseat

              // rm_hall

              // mg_stashroom

              // rm_greenhouse, rm_demo
          }};
}

}  // namespace curio::level1
