#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "framework/core/dialog.h"

namespace curio::port {

// The port's short messages: a title, a text and up to three buttons. Posted ones wait their turn; one shown through
// the registry takes the place of whatever message is up.
class SystemMessage : public Dialog {
 public:
  static constexpr std::string_view NAME = "system";

  explicit SystemMessage(World& world) : Dialog(world, NAME) {}

  static bool IsKind(std::string_view kind) { return FindRow(kind) != nullptr; }
  void Post(std::string_view kind);

  void Open(std::string_view kind, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view position, std::string_view param) override;
  // The next waiting message follows.
  void Close() override;

 private:
  struct Button;
  struct Row;

  static const Row* FindRow(std::string_view kind);
  void ShowButton(std::string_view position, const Button& button);
  void NoteAndClose(std::string_view choice);

  void SkipUpdate() { Close(); }
  void Update();
  void AnotherUser_Retry();
  void LoginCurrentAccount() { NoteAndClose("LoginCurrentAccount"); }
  void LoginNewAccount() { NoteAndClose("LoginNewAccount"); }
  void ResumeSaveContent() { NoteAndClose("ContentSaveError"); }
  void TryChangeMailAgain();
  void LoadData();
  void DeleteData();
  void TrySignErrorOk();
  void AccountInfoAccept();

  void ReConnect();
  void OnConnectionRestored() { EndReconnection("connectrestored"); }
  void OnConnectionError() { EndReconnection("serverexit"); }
  void EndReconnection(std::string_view outcome);

  const Row* current_ = nullptr;
  std::deque<std::string> system_dialog_queue_;
  bool system_is_show_ = false;  // a posted message is up, or its successor is due
};

}  // namespace curio::port
