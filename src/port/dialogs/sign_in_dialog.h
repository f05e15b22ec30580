#pragma once

#include <string_view>

#include "platform/device_messages.h"
#include "port/dialogs/port_dialog.h"

namespace curio::port {

// Starts a sign-in with a name and password or with an external account. The device does the rest, and its answer
// decides whether the dialog comes back.
class SignInDialog : public PortDialog {
 public:
  static constexpr std::string_view NAME = "signin";

  explicit SignInDialog(World& world) : PortDialog(world, NAME) {}

  void Open(std::string_view param, Vec2 pos_beg) override;
  void Close() override { Dialog::Close(); }

  void Handle_CallBackInfo(const msg::SignInResult& answer) const;

 private:
  void Press(std::string_view button) override;
  void TrySignIn(std::string_view kind, std::string_view described_as);
  bool LacksAppleAccounts() const;
};

}  // namespace curio::port
