#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/dialog.h"
#include "framework/core/profile_state.h"

namespace curio {

// Continues or resets the main story and, once that is won, the bonus chapter.
class PlayChoiceDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "playchoice";

  explicit PlayChoiceDialog(World& world) : Dialog(world, NAME) {}

  void Open(std::string_view param, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;

  // What the message "reset" is asking about.
  std::optional<ProgressType> resetprogress;

 private:
  void FillPanel(ProgressType prg);
  std::string SavedRoom(ProgressType prg, std::string_view chapter) const;
  void Play(ProgressType prg);
  void Reset(ProgressType prg);
};

}  // namespace curio
