#include "app/modules.h"

namespace curio {

ModuleTable GameModules() {
  ModuleTable modules;
  return modules;
}

}  // namespace curio
