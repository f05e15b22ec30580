/*
 * Starts from the game's own table and puts the developer tools in its cheater slot.
 */
#include "app/developer_modules.h"

#include "app/modules.h"
#include "devtools/developer_tools.h"

namespace curio {

ModuleTable DeveloperModules() {
  ModuleTable modules = GameModules();
  modules.cheater = FactoryOf<DeveloperTools>();
  return modules;
}

}  // namespace curio
