#pragma once

#include <string_view>
#include <vector>

#include "port/port_module.h"
#include "port/reminders.h"

namespace curio::port {

inline constexpr std::string_view PORT_ROOT = "port_common";

// The top of the port layer, above every widget but the pause screen. It also tells the device which reminders to
// schedule.
class Root : public PortModule {
 public:
  using PortModule::PortModule;

  void Init() override;

  // Has the platform run its start-up checks, and calls `func_after` once it is through.
  void CheckConnections(Callback func_after);
  bool IsGameStarted() const { return is_game_started_; }

  bool GetInput() const;
  bool GetVisible() const;
  void InputOn() const { Object(PORT_ROOT).Input(true); }
  void InputOff() const { Object(PORT_ROOT).Input(false); }
  void VisibleOn() const { Object(PORT_ROOT).Active(true).Alpha(1).Visible(true); }
  void VisibleOff() const { Object(PORT_ROOT).Active(false).Alpha(0).Visible(false); }

 private:
  void Register(ReminderHandler handler) { handlers_.push_back(handler); }
  void OnSendNotifications() const;
  void OnLoadingComplete();

  std::vector<ReminderHandler> handlers_;
  Callback func_after_;
  bool is_game_started_ = false;
};

}  // namespace curio::port
