// The chapter's hidden-object scenes, checked for what holds for every search.

#include "levels/searches.h"

namespace curio {
namespace {

// Every StorySearches test runs once for each entry, so one more row gives a search the same
// checks. PrintToStringParamName names the runs after the printed entries, which must therefore
// differ and suit a test name.
INSTANTIATE_TEST_SUITE_P(Level1, StorySearches,
                         testing::ValuesIn(InChapter("level1", "level1",
                                                     {StorySearch{"pantry", "rm_shop", "inv_lighter"},
                                                      StorySearch{"nest", "rm_roof", "inv_shiningbutton"},
                                                      StorySearch{"appetizing", "rm_cablewaystop", "inv_cookingtongs"},
                                                      StorySearch{"backseat", "rm_mansion", "inv_keycard"}})),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace curio
