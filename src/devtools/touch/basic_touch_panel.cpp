/*
 * Adds an example handler to the shared panel set-up and answers it through the back-key module.
 */
#include "devtools/touch/basic_touch_panel.h"

#include "framework/rules/back_key.h"

namespace curio {

void BasicTouchPanel::Init() {
  TouchPanel::Init();
  Expose("cheater_ios.CheIOS_example", [this] { RunExample(); });
}

void BasicTouchPanel::RunExample() { world.back_key.AndroidBackPressed(); }

}  // namespace curio
