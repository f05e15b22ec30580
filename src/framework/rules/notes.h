#pragma once

#include <set>
#include <string>
#include <string_view>

#include "framework/core/module.h"

namespace curio {

enum class NoteAction { Open, Close };

// Small notes that open into a readable view. A note "spr_window_note" has a shadow "spr_window_note_shadow" and a
// large view "spr_window_note_big", which the scene file puts at its reading position.
class Notes : public Module {
 public:
  using Module::Module;

  void Init();

  void NoteScale(NoteAction action, std::string_view note);
  // At once and in silence. A note that was never opened is left alone.
  void NoteScaleClose(std::string_view note);
  // Closes the open note if it lies in this zone or view, which is closing: left open it would refuse every drop.
  void CloseNoteInside(std::string_view place);

  bool NoteIsClose() const { return open_note_.empty(); }

 private:
  void Open(const std::string& note);
  void Close(const std::string& note);
  ObjectRef LargeView(std::string_view note) const;
  void FadeSmallNote(std::string_view note, double from, double to);

  std::set<std::string, std::less<>> handled_;
  std::string open_note_;
  std::string opening_note_;  // until its view has grown
  bool closes_once_open_ = false;
  Vec2 start_;  // of the note opened last, for its large view to fly back to
};

}  // namespace curio
