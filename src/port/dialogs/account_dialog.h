#pragma once

#include <string>
#include <string_view>

#include "port/dialogs/port_dialog.h"

namespace curio::port {

// "My account": the way to the password and birthday dialogs and to the legal texts. A front end only.
class AccountDialog : public PortDialog {
 public:
  static constexpr std::string_view NAME = "myaccount";

  explicit AccountDialog(World& world) : PortDialog(world, NAME) {}

  void Open(std::string_view param, Vec2 pos_beg) override;
  void Close() override;

  void TryChangeMail() const;

 private:
  void Press(std::string_view button) override;
  void TryChangeSex(std::string_view choice);
  void TryShowInformation();

  void HighlightSex() const;
  void SetInformationOpened(bool opened);
  void LayOutLegalLinks() const;
  void LayOutInformationLink() const;
  void LayOutPopup() const;

  std::string current_sex_ = "male";
  bool information_opened_ = false;
};

}  // namespace curio::port
