#pragma once

#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

// A toast's two digits, which roll from the previous total to the new one.
class RollingCounter : public WidgetPart {
 public:
  // Takes the name of the toast.
  using WidgetPart::WidgetPart;

  // Shows one less than the total, until Roll.
  void Prepare(int total);
  void Roll();

 private:
  enum class Digit { Units = 1, Tens = 2 };

  static int ValueOf(Digit digit, int number);
  ObjectRef Frame(Digit digit) const;
  void Write(Digit digit, int number) const;
  void RollDigit(Digit digit);

  int total_ = 1;
};

}  // namespace curio
