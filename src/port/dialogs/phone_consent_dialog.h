#pragma once

#include <string_view>

#include "framework/core/dialogs/consent_dialog.h"

namespace curio::port {

// Takes the consent window over from the core. It leaves the frame as it is, and reports the answer.
class PhoneConsentDialog : public ConsentDialog {
 public:
  using ConsentDialog::ConsentDialog;

  void Init() override;
  void Open(std::string_view param, Vec2 pos_beg) override;
  void Accept() override;
  void Close() override { Dialog::Close(); }
};

}  // namespace curio::port
