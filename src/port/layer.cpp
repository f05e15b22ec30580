#include "port/layer.h"

#include "platform/device.h"
#include "platform/messages.h"

namespace curio::port {

Layer::~Layer() {
  loading.Destroy();
  dialog.Destroy();
  root.Destroy();
}

void Layer::Init() {
  scene.Load("assets/levels/common/port/port_common");
  queries.Init();
  root.Init();
  dialog.Init();
  loading.Init();

  Expose("port.Route",
         [this](const std::string& kind, const std::string& action, const std::optional<std::string>& argument) {
           Route(kind, action, argument.value_or(""));
         });
  // The intro sends this. A phone has the port's consent window and text viewer from its first screen on.
  if (platform.device.IsMobile()) Subscribe<msg::LevelLoaded>([this] { dialog.JustInit(); });
}

void Layer::Route(std::string_view kind, std::string_view action, std::string_view argument) {
  PortModule* module = ModuleOf(kind);
  if (!module) return;
  if (action == "show") module->Show(argument);
  if (action == "hide") module->Hide();
}

PortModule* Layer::ModuleOf(std::string_view kind) {
  if (kind == "dialog") return &dialog;
  if (kind == "loading") return &loading;
  return nullptr;
}

}  // namespace curio::port
