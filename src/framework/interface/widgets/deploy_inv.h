#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/interface/widget.h"

namespace curio {

namespace msg {
// The view has faded in and takes input. The item is named without its prefix ("fannybag").
struct CloseUpOpened {
  std::string item;
};
struct CloseUpClosed {};
}  // namespace msg

// What an item wants done as its view opens and closes.
struct CloseUpHooks {
  Callback PreOpen;
  Callback Open;
  Callback PreClose;
  Callback Close;
};

// Shows the close-up of a composite item over the whole field. It only shows and hides: open and close it through
// `world.close_ups`, which knows what that means for the game.
class DeployInv : public Widget {
 public:
  explicit DeployInv(World& world) : Widget(world, "int_deploy_inv") {}

  void Init(double z) override;
  void Dismiss() override { Hide(); }

  // Takes the inventory item, "inv_keycase".
  void Show(std::string_view inv_obj);
  void Hide();

  // "deploy_inv_keycase", also during both fades; "" while closed.
  const std::string& GetCurrentName() const { return show_obj_; }
  // Only between the fades.
  bool IsOnScreen() const { return show_; }
  // From the start of the opening until the closing begins.
  bool IsOpenOrOpening() const { return !show_obj_.empty() && !closing_; }

  // Gives an item ("keycase") an empty set of hooks to fill.
  CloseUpHooks& Define(std::string_view item);

 private:
  void BindControls();
  void PlaceCloseButton() const;
  void Fade(double from, double to, Callback on_end);
  void Opened();
  void Closed();
  void StowCloseUp();
  std::string Item() const;
  void RunHook(Callback CloseUpHooks::*hook) const;

  bool show_ = false;
  bool closing_ = false;
  std::string show_obj_;
  std::map<std::string, CloseUpHooks, std::less<>> hooks_;
};

}  // namespace curio
