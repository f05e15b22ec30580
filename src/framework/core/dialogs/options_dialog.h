#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/dialog.h"
#include "framework/core/dialogs/sliders.h"
#include "platform/sound_channel.h"

namespace curio {

// The sound channel that a slider sets; nothing for "gamma".
std::optional<SoundChannel> GetSlideType(std::string_view scroll_name);

// Volumes, brightness and display switches. The form "game" pauses the level and can leave it for the main menu; the
// form "menu" only closes. Closing saves the profile and the settings.
class OptionsDialog : public Dialog {
 public:
  static constexpr std::string_view NAME = "options";

  // What the legal links do, click sound included. The port layer puts its own viewer here.
  struct Pages {
    Callback terms;
    Callback support;
    Callback policy;
  };

  explicit OptionsDialog(World& world);

  void Init() override;
  // The sender "gamemode" only refreshes the labels.
  void Open(std::string_view sender_name, Vec2 pos_beg) override;
  void ButtonMouseDown(std::string_view button, std::string_view param) override;
  void Close() override { CloseBy(in_game_ ? "right" : "center"); }

  // Lights switches from the platform's settings.
  void CheckSet(const std::vector<std::string_view>& t_check_names);

  void TermsDown() const { Call(pages.terms); }
  void SupportDown() const { Call(pages.support); }
  void PolicyDown() const { Call(pages.policy); }

  Pages pages;

 private:
  Callback DevicePage(Callback show);
  void ShowLabels();
  void ShowForm();
  void CloseBy(std::string_view button);
  void HoldGame(bool held);
  bool HoldVideo(bool held);

  bool IsLit(std::string_view check_name) const;
  void CheckDown(std::string_view check_name);

  double SliderValue(std::string_view scroll_name) const;
  void ApplySlider(std::string_view scroll_name, double value);
  void ScrollDrag(const std::string& scroll_name);
  void ScrollDrop(const std::string& scroll_name);
  void ScrollPlaySound(const std::string& scroll_name);
  void ScrollStopSound(const std::string& scroll_name);

  Sliders sliders_;
  std::set<std::string> is_slider_startplay_;  // the sliders whose sample is playing
  bool in_game_ = false;
  bool over_window_ = false;  // opened over a question that waits for its answer
  bool video_held_ = false;
};

}  // namespace curio
