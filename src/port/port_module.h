#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio::port {

// A part of the port layer. Its root object is "port_" + its kind, and the port route reaches it by that kind.
class PortModule : public Module {
 public:
  using Module::Module;

  virtual void Init() = 0;
  virtual void Show(std::string_view /*argument*/) {}
  virtual void Hide() {}
  virtual void Destroy() {}
};

}  // namespace curio::port
