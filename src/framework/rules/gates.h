#pragma once

#include <string>
#include <string_view>

#include "framework/core/module.h"
#include "framework/core/zoom_zone.h"
#include "framework/rules/cursors.h"

namespace curio {

// What scene files bind to gates: the way into a location, scene, puzzle or zone, and the answer to the pointer.
// Places go by their names without prefix.
class Gates : public Module {
 public:
  using Module::Module;

  void Init();

  void GotoRm(std::string_view name) { Enter("rm_", name); }
  void GotoHo(std::string_view name) { Enter("ho_", name); }
  void GotoMg(std::string_view name) { Enter("mg_", name); }
  void GotoZz(std::string_view name, FrameKind frame = FrameKind::OverFrame);
  // Goes where the gate's name says: "gzz_street_bicycle", lying in "rm_street", opens "zz_bicycle".
  void PassGate(std::string_view gate);

  // The tooltip may be empty.
  void GateMouseEnter(CursorId cursor, std::string_view tooltip, std::string_view gate);
  void GateMouseLeave(std::string_view gate);

  // The tooltip with the text "pop_" + name.
  void PopupShow(std::string_view name);
  void PopupHide();

  void PanelNotification_Click(std::string_view type);

 private:
  void Enter(std::string_view prefix, std::string_view name);
  std::string Destination(std::string_view gate) const;
  ObjectRef FocusOf(std::string_view gate) const;
};

}  // namespace curio
