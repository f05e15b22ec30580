#pragma once

namespace curio {

// Whether a zoom zone's frame is drawn over its content, under it or not at all.
enum class FrameKind { OverFrame, UnderFrame, NotFrame };

}  // namespace curio
