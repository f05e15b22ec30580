#pragma once

// The two layers that sit on top of the framework and are reached only through these contracts.

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The phone services, made anew at every start.
class PortLayer : public Module {
 public:
  using Module::Module;

  virtual void Init() = 0;
  // ("dialog", "show", name), ("loading", "show"), ("loading", "hide")
  virtual void Route(std::string_view kind, std::string_view action, std::string_view argument) = 0;
};

// The developer build's panel, made anew at the end of every level load. The interface talks to it as a CheaterHook.
class CheatPanel : public Module {
 public:
  using Module::Module;

  virtual void Init() = 0;
  virtual void Destroy() = 0;
};

}  // namespace curio
