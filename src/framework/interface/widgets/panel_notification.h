#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "framework/interface/widget.h"

namespace curio {

struct NotificationData {
  std::string text;  // a text id
  std::vector<std::string> params;
};

class PanelNotificationSkin : public WidgetSkin {
 public:
  static constexpr double DELAY_TIME = 4;

  PanelNotificationSkin(World& world, Callback press);

  void Init() override;
  void SetExtended(std::string_view type, const NotificationData& data) const;
  void ShowAnim(Callback on_end) const;
  void HideAnim(Callback on_end) const;

 private:
  Callback press_;
};

// Slides notifications in from the left edge, one at a time and in the order of their coming.
class PanelNotification : public Widget {
 public:
  explicit PanelNotification(World& world);

  void Init(double z) override;
  // The type is "achievement" or "coin".
  void Show(std::string_view notification_type, NotificationData notification_data);
  // Only a notification that has slid in fully can be hidden.
  void Hide();
  void MouseDown();

 private:
  struct Notification {
    std::string type;
    NotificationData data;
  };

  void ShowNext();
  void SlidIn();
  void SlidOut();
  ObjectRef Content() const;

  PanelNotificationSkin skin_;
  Presence state_ = Presence::Hidden;
  std::string current_type_;
  std::deque<Notification> queue_;
};

}  // namespace curio
