/*
 * Switches input catching through the input flag of overlay objects. A named overlay is cloned
 * from the main one at its first CustomShow and then kept, so later calls only flip its flag.
 */
#include "framework/interface/widgets/lock_overlay.h"

#include <algorithm>

#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view MAIN_OVERLAY = "obj_int_lock";

std::string OverlayName(std::string_view lock) { return Cat(MAIN_OVERLAY, "_", lock); }

}  // namespace

void LockOverlay::Show() { Object(MAIN_OVERLAY).Input(true); }

void LockOverlay::Hide() { Object(MAIN_OVERLAY).Input(false); }

void LockOverlay::CustomShow(std::string_view name) {
  ObjectRef overlay = Object(OverlayName(name));
  if (!overlay) overlay = Object(MAIN_OVERLAY).CloneAs(OverlayName(name)).AttachTo(Root());
  overlay.Input(true);
}

void LockOverlay::CustomHide(std::string_view name) {
  if (const ObjectRef overlay = Object(OverlayName(name))) overlay.Input(false);
}

// Looks only at the root's direct children, which is why clones are attached there. Without a root
// the answer is false.
bool LockOverlay::IsShown() const {
  const ObjectRef root = Root();
  return root && std::ranges::any_of(root->children, [](const Node* overlay) { return overlay->input; });
}

}  // namespace curio
