#pragma once

#include <string>
#include <string_view>

#include "framework/core/world.h"
#include "platform/message_bus.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/script_table.h"

namespace curio {

// The base of everything that lives in a world: services, widgets, dialogs, locations. A constructor only stores
// things, since the other modules may not exist yet; the work begins in Init. The platform drops every handler and
// callback of a level together with its modules, so a lambda may capture `this`.
class Module {
 public:
  explicit Module(World& world) : world(world), platform(world.platform), scene(platform.scene) {}
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  virtual ~Module() { platform.bus.UnsubscribeAll(this); }

 protected:
  ObjectRef Object(std::string_view name) const { return scene.Find(name); }

  template <class... Names>
  void Delete(const Names&... names) const {
    (Object(names).Delete(), ...);
  }

  template <class Message, class Handler>
  void Subscribe(Handler handler) {
    platform.bus.Subscribe<Message>(this, std::move(handler));
  }

  template <class Message>
  void Unsubscribe() {
    platform.bus.Unsubscribe<Message>(this);
  }

  template <class Message>
  void Send(const Message& message) const {
    platform.bus.Send(message);
  }

  // Lets scene bindings and the console call an operation, under its full name ("common_impl.ShowDeployInv").
  template <class Function>
  void Expose(std::string name, Function operation) {
    platform.scripts.Define(std::move(name), std::move(operation));
  }

  World& world;
  Platform& platform;
  Scene& scene;
};

}  // namespace curio
