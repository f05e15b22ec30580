#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/module.h"
#include "platform/log.h"

namespace curio {

// Shows the debug log on a device. From its first showing to the end of the level, the log goes nowhere else.
class LogWindow : public Module {
 public:
  using Module::Module;
  ~LogWindow() override;

  void Init();
  void CheIOS_LogHide();

 private:
  void CheIOS_LogShow();
  void init_log_switch();
  void Capture(std::string_view line);
  void CheIOS_LogScrollDrag() const;
  void CheIOS_LogScrollDragDrop() const;

  std::optional<Log::Sink> former_sink_;
  std::deque<std::string> entries_;  // the oldest first
  int length_ = 0;                   // of them all, in characters
};

}  // namespace curio
