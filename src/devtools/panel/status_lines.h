#pragma once

#include <string_view>

#include "framework/core/module.h"

namespace curio {

// The panel's read-outs: versions, frame rate, location, zone and input lock. They keep up while it is hidden.
class StatusLines : public Module {
 public:
  using Module::Module;

  void Init();
  void Destroy();

  void ShowRoom(std::string_view room) const;
  // Once the zone has had time to open or close.
  void StartUpdateSubroom(std::string_view zone) const;
  void SetLock(bool locked) const;

 private:
  void ShowVersion() const;
  void ShowFPS(bool on) const;
  void UpdateSubroom(std::string_view zone) const;
};

}  // namespace curio
