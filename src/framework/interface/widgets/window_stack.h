#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widget.h"

namespace curio {

class Dialog;

// Shows modal windows one above the other. The first darkens the screen; each further one shades the one below.
class WindowStack : public Widget {
 public:
  explicit WindowStack(World& world) : Widget(world, "int_window") {}

  void Init(double z) override;
  void Dismiss() override { Hide(); }

  void Show(std::string_view window_name, Callback func, Vec2 window_pos_beg, Vec2 window_pos_end);
  // Without a name, the top window.
  void Hide(std::string_view window_name = "");
  bool IsEmpty() const { return stack_.empty(); }
  int Count() const { return static_cast<int>(stack_.size()); }
  const std::vector<std::string>& Windows() const { return stack_; }  // bottom first

  // The back key: closes the top window or else another overlay, and answers whether there was one.
  bool GetIntShown();
  // The back key before the first profile: closes the top window only where its dialog takes the key then.
  void CloseTopBeforeProfiles();

 private:
  void Open(const std::string& name, Vec2 from, Vec2 to);
  void Close(const std::string& name);
  Callback InputOnIfOnTop(const std::string& name);
  void ShowBlackBack();
  void HideBlackBack();
  Dialog* TopDialog() const;
  void CloseTopWindow();
  bool CloseOverlay();
  bool CloseGuide();
  void LeaveMap();

  std::vector<std::string> stack_;  // bottom first
  std::map<std::string, Vec2> homes_;
};

}  // namespace curio
