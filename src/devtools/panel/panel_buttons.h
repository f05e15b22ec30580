#pragma once

#include <string_view>

#include "devtools/panel/panel_part.h"
#include "devtools/panel/progress_list.h"
#include "devtools/panel/room_list.h"

namespace curio {

class Console;

// The panel's bar: it opens the three lists, one at a time, and has the options for button height, video and sound.
class PanelButtons : public PanelPart {
 public:
  struct Options {
    bool mode = true;
    bool skip = true;
    bool sound = true;
  };

  PanelButtons(World& world, StepExecutor& executor, Console& console);

  void InitButtons();
  void HeightChange() const;
  // Greys the disabled ones, which still work.
  void ControlButtons(const Options& options) const;
  // The menu has neither rooms nor steps to list.
  void OfferLists() const;

  void SkipVideo() const;

 private:
  void ButtonDown(std::string_view selected);
  void Fill(std::string_view list);
  void Close();
  ObjectRef List(std::string_view list) const;
  void ChangeMode();
  void SoundOnOff();

  StepExecutor& executor_;
  Console& console_;
  RoomList rooms_;
  ProgressList progress_;
  bool is_ipad_ = false;  // tall buttons, for fingers
  bool sound_is_on_ = true;
};

}  // namespace curio
