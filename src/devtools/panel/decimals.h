#pragma once

#include <cmath>
#include <string>

#include "platform/format.h"

namespace curio {

// WithDecimals(59.94, 1) is "59.9".
inline std::string WithDecimals(double number, int decimals) {
  const long long unit = std::llround(std::pow(10, decimals));
  const long long scaled = std::llround(std::abs(number) * static_cast<double>(unit));
  return Cat(number < 0 && scaled > 0 ? "-" : "", scaled / unit, ".", PadNumber(scaled % unit, decimals));
}

}  // namespace curio
