#include "runner/fixtures.h"

#include <stdexcept>

#include "platform/assets.h"
#include "platform/platform.h"
#include "platform/strings.h"

namespace curio {
namespace fixture {
#define FIXTURE(name) ChapterEntry name();
#include "fixtures.inc"
#undef FIXTURE
}  // namespace fixture

namespace {

void AddFixture(ModuleTable& modules, Platform& platform, const std::string& name, ChapterEntry chapter) {
  // Its entry would take the place of the game's chapter, and its folder would lie over the chapter's assets, so that
  // no test reached the chapter itself. A build made without the chapter has it all the same.
  if (modules.FindChapter(name) || modules.Lacks(name)) {
    throw std::logic_error("the game's chapter '" + name + "' has the name of the test fixture tests/fixtures/" + name +
                           ", which would take its place in every test: give the chapter a name that tests/fixtures "
                           "does not hold");
  }
  platform.assets.Mount("assets/levels/" + name, "tests/fixtures/" + name);
  // Its texts load only with it, so that they hide no text that another level lacks, and over the game's: nothing of
  // the game plays with it, and a chapter added later cannot know the fixture's ids.
  chapter.make = [make = chapter.make, texts = "assets/levels/" + name + "/strings.xml"](World& world) -> Chapter& {
    if (world.platform.assets.Exists(texts)) world.platform.strings.LoadOver(texts);
    return make(world);
  };
  modules.Add(std::move(chapter));
  modules.test_chapters.insert(name);
}

}  // namespace

void AddFixtures(ModuleTable& modules, Platform& platform) {
#define FIXTURE(name) AddFixture(modules, platform, #name, fixture::name());
#include "fixtures.inc"
#undef FIXTURE
}

}  // namespace curio
