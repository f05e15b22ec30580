#pragma once

#include <string_view>

#include "framework/core/dialog.h"

namespace curio {

// The personal-data consent that phones ask for before the logos. The intro room opens its window.
class ConsentDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "gdpr";

  explicit ConsentDialog(World& world) : Dialog(world, NAME) {}

  void Open(std::string_view command, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  void Close() override;
  // The intro waits for the answer, so the window must stay.
  void BackKeyPressed() override {}

  virtual void Accept();
};

}  // namespace curio
