#pragma once

#include <string>
#include <string_view>

#include "port/dialogs/port_dialog.h"

namespace curio::port {

// Three wheels for a date. Each shows three rows and selects the middle one, the row after its scroll position. A front
// end only: the date is neither checked nor kept.
class BirthdayDialog : public PortDialog {
 public:
  static constexpr std::string_view NAME = "birthdaychange";

  explicit BirthdayDialog(World& world) : PortDialog(world, NAME) {}

  void Init() override;
  void Open(std::string_view param, Vec2 pos_beg) override;

 private:
  void Press(std::string_view button) override;
  void TryChangeBirthDay() { Close(); }
  ObjectRef Wheel(std::string_view unit) const;
  void AddRow(std::string_view unit, std::string_view id, std::string_view text) const;
};

}  // namespace curio::port
