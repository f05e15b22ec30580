#pragma once

namespace curio {

// How long a subscription or a script entry lasts.
enum class Lifetime { Level, Application };

}  // namespace curio
