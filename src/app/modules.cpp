#include "app/modules.h"

#include "levels/level1/level1.h"
#include "levels/levelscr/levelscr.h"
#include "levels/menu/menu.h"
#include "port/layer.h"

namespace curio {

ModuleTable GameModules() {
  ModuleTable modules;
  modules.Add(MenuEntry());
  modules.Add(level1::Entry());
  modules.Add(LevelScrEntry());
  modules.port = FactoryOf<port::Layer>();
  return modules;
}

}  // namespace curio
