// An item's own opener starts what its close-up view holds only when the view really opens.

#include <gtest/gtest.h>

#include "runner/test_game.h"

namespace curio {
namespace {

TEST(KitOpener, StartsWhatTheViewHoldsOnlyOnceItHasOpened) {
  TestGame game;
  game.Play(R"(start satchel
               settle
               click inv_satchel
               expect sound common/audio/aud_satchel_before
               expect not sound common/audio/aud_satchel_after
               settle
               expect shown deploy_inv_satchel
               expect sound common/audio/aud_satchel_opened
               expect sound common/audio/aud_satchel_after)");

  // A press on an item while a view is shown closes that view and opens none.
  game.Play(R"(click inv_purse
               settle
               expect not shown deploy_inv_satchel
               expect not shown deploy_inv_purse
               click inv_purse
               settle
               expect shown deploy_inv_purse
               click inv_satchel
               settle
               expect not shown deploy_inv_purse
               expect not shown deploy_inv_satchel
               expect sound common/audio/aud_satchel_before
               expect sound common/audio/aud_satchel_after
               expect not sound common/audio/aud_satchel_opened)");
}

}  // namespace
}  // namespace curio
