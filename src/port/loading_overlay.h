#pragma once

#include <string_view>

#include "port/port_module.h"

namespace curio::port {

// Covers the game and its dialogs with a spinner while the port layer waits for the device.
class LoadingOverlay : public PortModule {
 public:
  using PortModule::PortModule;

  void Init() override;
  void Show(std::string_view argument) override;
  // Gives input back at once, while it still fades.
  void Hide() override;
};

}  // namespace curio::port
