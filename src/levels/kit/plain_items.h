#pragma once

#include "framework/core/item_module.h"

namespace curio {

// The item module of a chapter whose items need no code: what they do is in the scene file, mod_NAME_inv, and in the
// steps that use them.
class PlainItems : public ItemModule {
 public:
  using ItemModule::ItemModule;

  void Init() override;
};

}  // namespace curio
