#include "app/developer_modules.h"

#include "app/modules.h"

namespace curio {

ModuleTable DeveloperModules() {
  ModuleTable modules = GameModules();
  return modules;
}

}  // namespace curio
