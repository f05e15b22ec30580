#pragma once

namespace curio {

enum class PerformanceMode { Full, Reduced };

}  // namespace curio
