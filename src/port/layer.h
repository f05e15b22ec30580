#pragma once

#include <string_view>

#include "framework/core/extensions.h"
#include "port/dialog_host.h"
#include "port/loading_overlay.h"
#include "port/queries.h"
#include "port/root.h"

namespace curio::port {

// Brings the phone services up, in every level and on every platform, and passes the route's requests on to them.
class Layer : public PortLayer {
 public:
  explicit Layer(World& world) : PortLayer(world), queries(world), root(world), dialog(world), loading(world) {}
  ~Layer() override;

  void Init() override;
  void Route(std::string_view kind, std::string_view action, std::string_view argument) override;

  Queries queries;
  Root root;
  DialogHost dialog;
  LoadingOverlay loading;

 private:
  PortModule* ModuleOf(std::string_view kind);
};

}  // namespace curio::port
