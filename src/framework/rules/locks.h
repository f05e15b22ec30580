#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// Overlays that catch all input. They are not counted: the last call decides.
class Locks : public Module {
 public:
  using Module::Module;

  void Init();

  void Lock(bool locked);
  // Each name has an overlay of its own, independent of the others and of the general one.
  void CustomLock(bool locked, std::string_view name);
};

}  // namespace curio
