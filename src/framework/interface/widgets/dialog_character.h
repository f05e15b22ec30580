#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/interface/widgets/dialog_character_skin.h"

namespace curio {

// The box in which a conversation is shown, a phrase at a time. The conversation itself is the rules' affair: they
// bind the click on "obj_int_dialog_character_input".
class DialogCharacter : public StoryDialog {
 public:
  explicit DialogCharacter(World& world);

  void Init(double z) override;

  // Lifts the scene "dlg_<shown location>_<object_name>" into the box.
  void Show(std::string_view object_name);
  void Hide();
  // Phrase 1 replaces the text without a fade-out.
  void ChangePhrase(std::string_view new_text_id, int phr_num);
  void SkipClick() override;

  // Suspend and resume an open conversation, with all sounds, around a visit to a bonus room.
  void HideAndPause();
  void ShowAndUnPause();

 private:
  void Closed();

  DialogCharacterSkin skin_;
  std::optional<std::string> object_current_;
  bool closing_ = false;
};

}  // namespace curio
