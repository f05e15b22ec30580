#pragma once

#include "levels/menu/menu_room.h"
#include "platform/device_bridge.h"

namespace curio::menu {

// The screen that waits for Android's expansion files and then leads to the start-up room. The game settles that
// question before any chapter loads, so nothing enters it.
class ExpansionRoom : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void Init() override;
  void PreOpen() override;
  void Open() override { Note("[Open]"); }
  void PreClose() override;
  void Close() override { Note("[Close]"); }

 private:
  void SubscribeObbDownloadStateChanged();
  void UnsubscribeObbDownloadStateChanged();
  void DownloadStateChanged(const msg::ExpansionStateChanged& state);
  void ShowTextDownloadStateChanged(std::string_view text);

  void SubscribeDownloadIsComplete();
  void UnsubscribeDownloadIsComplete();
  void DownloadIsComplete();

  void SubscribeProgressDownloadObb();
  void UnsubscribeProgressDownloadObb();
  void UpdateProgress(const msg::ExpansionProgress& report);

  void DownloadError();
  void StartAnimHide() { StartAnimHideByLocalObb(); }
  void StartAnimHideByLocalObb();
  void EndAnimHide();

  void StartTimerProgress();
  void StopTimerProgress();
  void UpdateTimerProgress();

  void Note(std::string_view line) const;

  ExpansionState need_download_obb_ = ExpansionState::Ready;
  bool show_ = false;
  double progress_state_ = 0;
  double progress_ = 0;
  std::string str_progress_;
};

}  // namespace curio::menu
