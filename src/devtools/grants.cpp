/*
 * Builds step names out of a prefix and numbers, and grants each step that the walkthrough has
 * open. A grant first makes the collectible call, then runs the step's event handler.
 */
#include "devtools/grants.h"

#include "devtools/walkthrough.h"
#include "framework/core/profile_state.h"
#include "framework/core/reactions.h"
#include "framework/rules/collectibles.h"
#include "platform/format.h"

namespace curio {
namespace {

using CountByChapter = std::array<int, 4>;
constexpr CountByChapter ITEMS{3, 3, 3, 3};
// The position is the chapter: the first 7 covers steps 1_1 to 1_7, the last 8 covers 4_1 to 4_8.
constexpr CountByChapter MORPHS{7, 6, 6, 8};

void Grant(World& world, const std::string& step, const Callback& take) {
  // Asked anew for each step, after the reactions to the previous grants have run.
  if (!Walkthrough(world).IsOpen(step)) return;
  take();
  world.reactions.CallEventHandler(step);
}

void GrantByChapter(World& world, std::string_view prefix, const CountByChapter& counts,
                    void (Collectibles::*take)(std::string_view), std::string_view except_step) {
  int chapter = 0;
  for (const int count : counts) {
    ++chapter;
    for (int number = 1; number <= count; ++number) {
      const std::string step = Cat(prefix, chapter, "_", number);
      // The exception is compared with the full step name, so the default empty one excludes
      // nothing. Grant calls the lambda before it returns, which makes capturing by reference
      // sound.
      if (step != except_step) Grant(world, step, [&] { (world.collectibles.*take)(step); });
    }
  }
}

}  // namespace

void GrantCollectItems(World& world, std::string_view except_step) {
  GrantByChapter(world, "get_collect_item_", ITEMS, &Collectibles::GetCollectItem, except_step);
}

void GrantCoins(World& world) {
  for (int coin = 1; coin <= COIN_COUNT; ++coin) {
    Grant(world, Cat("get_collect2_obj_", coin), [&] { world.collectibles.GetCollect2(coin); });
  }
}

void GrantMorphItems(World& world, std::string_view except_step) {
  GrantByChapter(world, "get_collect_morph_item_", MORPHS, &Collectibles::GetMorphItem, except_step);
}

}  // namespace curio
