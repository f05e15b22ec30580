#pragma once

#include <string_view>

#include "framework/core/module.h"
#include "framework/rules/cursors.h"

namespace curio {

// What scene files bind to gates: the way into a location, scene, puzzle or zone, and the answer to the pointer.
// Places go by their names without prefix.
class Gates : public Module {
 public:
  using Module::Module;

  void Init();

  void GotoRm(std::string_view name, bool fade = true) { Enter("rm_", name, fade); }
  void GotoHo(std::string_view name, bool fade = true) { Enter("ho_", name, fade); }
  void GotoMg(std::string_view name, bool fade = true) { Enter("mg_", name, fade); }
  // The frame is "over_frame", "under_frame" or "not_frame".
  void GotoZz(std::string_view name, std::string_view frame = "over_frame");

  // The tooltip may be empty.
  void GateMouseEnter(CursorId cursor, std::string_view tooltip, std::string_view gate);
  void GateMouseLeave(std::string_view gate);

  // The tooltip with the text "pop_" + name.
  void PopupShow(std::string_view name);
  void PopupHide();

  void PanelNotification_Click(std::string_view type);

 private:
  void Enter(std::string_view prefix, std::string_view name, bool fade);
  ObjectRef FocusOf(std::string_view gate) const;
};

}  // namespace curio
