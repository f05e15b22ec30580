#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/dialog.h"
#include "framework/core/dialogs.h"
#include "framework/core/profile_state.h"

namespace curio {

struct DialogButton {
  std::string text;  // the caption is "str_common_" + this
  Callback func;
};

// A button that is left out is hidden.
struct DialogButtonRow {
  std::optional<DialogButton> left = {};
  std::optional<DialogButton> center = {};
  std::optional<DialogButton> right = {};
  bool needs_answer = false;  // the game waits for a button, so the back key does not simply close the message

  // "left", "center" or "right"; null for a hidden one.
  const DialogButton* At(std::string_view position) const;
};

// The message box: the text "str_dialog_common_" + a row's name, and that row's buttons.
class MessageDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "common";

  explicit MessageDialog(World& world) : Dialog(world, NAME) {}

  void Init() override;
  void Open(std::string_view dialog_type, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  void Close() override;
  void BackKeyPressed() override;
  // The notices of the saves that the launch could not take (another game's, one that cannot be read or locked): their
  // answer decides whether the game runs at all, also before the first profile.
  bool TakesBackKeyBeforeProfiles() const override;

  // Add a row, or replace one. `yes` must close the dialog itself.
  void AddRow(std::string_view row, DialogButtonRow buttons);
  void AddNotice(std::string_view row);
  void AddQuestion(std::string_view row, Callback yes);

  const std::string& Current() const { return current_; }
  // Shows the row, or, while another is up, once that one has been answered: no message takes the place of another.
  void Show(std::string_view row, ShowFrom from);
  // Shows the row as Show does, and runs `read` once the player has answered it, by its button or the back key: a row
  // taken down unanswered, as by the end of the level, runs nothing.
  void Tell(std::string_view row, Callback read);
  // Asks whether to let a game that cannot be saved go; `go_on` runs on a yes.
  void AskBeforeLosingTheGame(Callback go_on);
  // Asks whether to quit though what waits to be saved cannot be written; `quit` runs on a yes. It takes the place of
  // the question whether to quit, which led to it.
  void AskBeforeQuitting(Callback quit);

 private:
  bool IsUp() const;
  const DialogButtonRow& Row(std::string_view row) const;
  void ShowText();
  void ShowButton(std::string_view position, const DialogButton* button);

  // What the rows' buttons do.
  void NoAudio();
  void Corrupt();
  void PlayOnWithoutSaving();
  void DelProfile();
  void Reset();
  void FinishStd() { Finish(ProgressType::Std); }
  void FinishExt() { Finish(ProgressType::Ext); }
  void PerfModeOff();
  void ThxPlaying() { Close(); }
  void Quit();
  void Accept() { LeaveAfterError(); }
  void Reject() { LeaveAfterError(); }
  void ElfUse() { AnswerCompanion(true); }
  void ElfNotUse() { AnswerCompanion(false); }
  void LoadData();
  void DeleteData();

  void Finish(ProgressType type);
  void LeaveAfterError();
  void AnswerCompanion(bool use_elf);

  std::map<std::string, DialogButtonRow, std::less<>> buttons_;
  std::string current_;
  Callback lose_the_game_;  // what the question of a game that cannot be saved goes on with
  Callback quit_anyway_;    // what the question of a close that cannot save goes on with
  std::map<std::string, Callback, std::less<>> on_read_;  // by row
};

}  // namespace curio
