#pragma once

#include <string>
#include <string_view>

#include "framework/core/dialog.h"

namespace curio {

// What a chapter knows of the advertisement that the port layer registers at every start:
//
//   world.dialogs.Get<Promotion>().linktype = "endgame";
//   world.game.PortRoute("dialog", "show", Promotion::NAME);
class Promotion : public Dialog {
 public:
  static constexpr std::string_view NAME = "promodwy";

  explicit Promotion(World& world) : Dialog(world, NAME) {}

  std::string linktype = "empty";  // a key of the configuration table "dwy_crosspromo"
  Callback func_after;             // runs at the next closing only
};

}  // namespace curio
