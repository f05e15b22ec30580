#pragma once

#include "framework/core/module.h"

namespace curio {

enum class SystemCursor;

// The pointer images, in the order in which the platform is given them.
enum CursorId {
  CURSOR_NULL,  // no pointer is drawn
  CURSOR_DEFAULT,
  CURSOR_LOUPE,
  CURSOR_GET,
  CURSOR_HAND,
  CURSOR_USE,
  CURSOR_DOWN,
  CURSOR_UP,
  CURSOR_LEFT,
  CURSOR_RIGHT,
  CURSOR_DIALOG_CHARACTER,
};

// Changes the pointer's image. Over things of the scene the image is a hint, which the harder game modes withhold.
class Cursors : public Module {
 public:
  using Module::Module;

  void LoadStandardCursors();

  // For scene objects: does nothing in hardcore mode, or in custom mode with pointer hints off.
  void SetCursor(CursorId id);
  // For controls and gates: whatever the game mode.
  void SetDirectly(CursorId id);

  // Bind the object's enter and leave handlers to show the image over it, in the one way or the other.
  void HintOver(const ObjectRef& object, CursorId id);
  void ShowOver(const ObjectRef& object, CursorId id);

  // Script text names an image by its role: "hand", "loupe", "down". An unknown role is a script error.
  static CursorId Named(std::string_view role);

 private:
  void CursorLoad(std::string_view path, SystemCursor system);
};

}  // namespace curio
