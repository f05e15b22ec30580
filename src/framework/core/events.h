#pragma once

// The game's own messages. Widgets send these in place of calling the rules; the core passes them on.

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace curio {

enum class GameMode;

// An object that a hint points at, and where it is in game space.
struct HoHintTarget {
  std::string obj_name;
  Vec2 pos;
};

}  // namespace curio

namespace curio::msg {

struct Event_ButtonGuide_Click {};
struct Event_ButtonHint_Click {
  bool hint_state = false;  // charged
};
struct Event_ButtonInfo_Click {};
struct Event_ButtonReset_Click {};
struct Event_ButtonSkip_Click {
  bool skip_ready = false;
};
struct Event_ButtonLock_Click {};
struct Event_ButtonMap_Click {};
struct Event_ButtonMenu_Click {};
struct Event_FrameSubroom_Click {};
struct Event_Tutorial_Click {
  std::string button_id;
};
struct Event_HoHint_NoObjects {};
struct Event_DialogHo_Show {
  std::optional<std::string> ho_name;
};
struct Event_DialogHo_Hide {
  std::optional<std::string> ho_name;
};
struct Event_PanelNotification_Click {
  std::string notification_type;
};

struct Command_Effect_ShowHoHint {
  std::vector<HoHintTarget> hint;  // empty when the sender found no target
};
struct Command_TaskPanel_IncreaseZ {};
struct Command_TaskPanel_DecreaseZ {};
struct Command_Inventory_IncreaseZ {};
struct Command_Inventory_DecreaseZ {};

// The window stack closed a window; sent once the handler that closed it has returned.
struct WindowClosed {};

struct GameModeChanged {
  GameMode mode;  // with the custom mode sent as casual
  GameMode realmode;
};

}  // namespace curio::msg
