#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "framework/core/zoom_zone.h"
#include "framework/interface/tutorial_arrow.h"

namespace curio {

class CheaterHook;

struct TutorialRequest {
  std::string text_id;
  bool block_input = false;
  Vec2 pos = FIELD_CENTER;
  std::vector<TutorialArrow> arrows;
  bool force = false;  // do not wait for the page that is up: this one is then dropped
};

// How everybody reaches the buttons, dialogs and other widgets. An operation on a widget that the chapter has not added
// does nothing.
class Hud : public Module {
 public:
  using Module::Module;

  void Init();

  // A recharge is given as the fraction of its full time that is still to run.
  void ButtonHintShow();
  void ButtonHintHide();
  void ButtonHintReload(double fraction);
  double ButtonHintGetTime() const;
  void ButtonSkipShow();
  void ButtonSkipHide();
  void ButtonSkipReload(double fraction, double multiplier = 1);
  double ButtonSkipGetTime() const;
  // The rules panel takes the inventory bar's place.
  void ButtonInfoShow();
  void ButtonInfoHide();
  void ButtonResetShow();
  void ButtonResetHide();
  void ButtonLockAdd(double z = 0);

  void BBTShow(std::string_view text_id);
  void BBTHide();
  void DialogShow(std::string_view text_id, Vec2 pos = FIELD_CENTER);
  void DialogHide();
  // For the shown location unless one is named; for "ho_" + item whenever an item's close-up view is open.
  void DialogHoShow(std::string_view ho_name = "");
  // `video` may be "", for a skip button over an animation in the scene. `skip` must call DialogVideoHide.
  void DialogVideoShow(std::string_view video, bool block_input = false, Callback skip = {}, double skip_delay = 0,
                       int frame_count = 0);
  void DialogVideoHide();
  void DialogVideoSubtitleShow(std::string_view text_id);
  void DialogVideoSubtitleHide();
  void DialogCharacterShow(std::string_view object);
  void DialogCharacterHide();
  void PopupShow(std::string_view text_id, std::vector<std::string> params = {});
  void PopupHide();
  // A page asked for while another is up follows once that one has closed.
  void TutorialShow(const TutorialRequest& page);
  void TutorialHide(bool force = false);

  void ShowFrameSubroom(std::string_view zone, FrameKind frame = FrameKind::OverFrame);
  void ConstructFrameSubroom(Vec2 zone_size, std::optional<Vec2> position_button = {});
  void HideFrameSubroom();
  void BlockSubroomClose(bool block);

  // The window's scene file must be loaded. `func` runs once the window is on its way.
  void WindowShow(std::string_view window, Callback func = {}, Vec2 pos_beg = FIELD_CENTER,
                  Vec2 pos_end = FIELD_CENTER);
  void WindowHide(std::string_view window);

  void PanelNotificationAdd(double z = 0);
  void PanelNotificationShow(std::string_view type, std::string_view text_id, std::vector<std::string> params = {});
  void PanelNotificationHide();
  // Without a page, where the guide was left.
  void StrategyGuideShow(std::optional<int> page = {});
  void MapShow();
  void ComplexInvAdd(double z = 0);
  std::string GetCurrentComplexInv() const;
  void ComplexInvShow(std::string_view object);
  void ComplexInvHide();

  void CheaterLock(bool locked);
  void CheaterUpdateRoom(std::string_view room = "");
  void CheaterUpdateSubroom(std::string_view zone = "");
  void CheaterStep();

  // The glow is "spr_" + the sender's name without its prefix + "_focus" unless one is named.
  void ButtonMouseEnterAnim(std::string_view sender, std::string_view focus = "");
  void ButtonMouseLeaveAnim(std::string_view sender, std::string_view focus = "");
  void EnableHoZoom(std::string_view object, bool enabled, bool only_object = false);
  void EnableZoom(bool enabled);

  // By text id: the arrows of a page that is asked for without any. Each entry serves once.
  std::map<std::string, std::vector<TutorialArrow>> tutorial_arrows_show;
  // Null outside the developer build.
  CheaterHook* cheater = nullptr;

 private:
  template <class T>
  T* Find() const;
  void SetInventoryInput(bool input);
  ObjectRef GlowOf(std::string_view sender, std::string_view focus) const;
};

}  // namespace curio
