/*
 * Builds the table the game is assembled from: the entries of the menu and the chapters, and a
 * factory for the port layer. DeveloperModules adds to the table returned here.
 */
#include "app/modules.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/levelext/levelext.h"
#include "levels/levelscr/levelscr.h"
#include "levels/menu/menu.h"
#include "port/layer.h"

namespace curio {

ModuleTable GameModules() {
  ModuleTable modules;
  modules.Add(MenuEntry());
  modules.Add(level1::Entry());
  modules.Add(level2::Entry());
  modules.Add(level3::Entry());
  modules.Add(levelext::Entry());
  modules.Add(LevelScrEntry());
  modules.port = FactoryOf<port::Layer>();
  return modules;
}

}  // namespace curio
