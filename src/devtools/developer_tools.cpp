/*
 * Adds the cheat panel on every device, and on a mobile one at most one tap panel.
 */
#include "devtools/developer_tools.h"

#include "devtools/panel/cheater.h"
#include "devtools/touch/basic_touch_panel.h"
#include "devtools/touch/port_touch_panel.h"
#include "platform/configuration.h"
#include "platform/device.h"

namespace curio {

void DeveloperTools::Init() {
  cheater_ = &world.Add<Cheater>();
  cheater_->Init();

  if (!platform.device.IsMobile()) return;
  // A value other than the two below adds no tap panel.
  const std::string variant = platform.configuration.Text("touch_cheat_panel");
  if (variant == "port") world.Add<PortTouchPanel>().Init();
  if (variant == "basic") world.Add<BasicTouchPanel>().Init();
}

// Needs Init to have run, since that sets the pointer.
void DeveloperTools::Destroy() { cheater_->Destroy(); }

}  // namespace curio
