/*
 * Loads the pointer images into the display and switches between them for C++ callers and scripts.
 * LoadStandardCursors passes on the table row by row, and a row's index doubles as its CursorId,
 * so the table and the enum must keep the same order. SetCursor first asks the profile whether the
 * game mode allows hints, then goes through SetDirectly, which alone sets the image.
 */
#include "framework/rules/cursors.h"

#include <array>

#include "framework/core/profile_state.h"
#include "platform/display.h"
#include "platform/format.h"

namespace curio {
namespace {

struct StandardCursor {
  std::string_view role;
  std::string_view path;
  SystemCursor system;
};

// In the order of CursorId.
constexpr std::array<StandardCursor, CURSOR_DIALOG_CHARACTER + 1> STANDARD_CURSORS{{
    {"null", "", SystemCursor::None},
    {"default", "assets/cursors/cursor", SystemCursor::Arrow},
    {"loupe", "assets/cursors/cursor_loupe", SystemCursor::FourWay},
    {"get", "assets/cursors/cursor_get", SystemCursor::Hand},
    {"hand", "assets/cursors/cursor_hand", SystemCursor::Hand},
    {"use", "assets/cursors/cursor_use", SystemCursor::Hand},
    {"down", "assets/cursors/cursor_down", SystemCursor::UpArrow},
    {"up", "assets/cursors/cursor_up", SystemCursor::UpArrow},
    {"left", "assets/cursors/cursor_left", SystemCursor::UpArrow},
    {"right", "assets/cursors/cursor_right", SystemCursor::UpArrow},
    {"dialog_character", "assets/cursors/cursor_dialog_character", SystemCursor::Help},
}};

}  // namespace

void Cursors::LoadStandardCursors() {
  for (const StandardCursor& cursor : STANDARD_CURSORS) CursorLoad(cursor.path, cursor.system);
  // Two script names with different rules: this one respects the game mode, the plain "SetCursor"
  // below does not.
  Expose("common_impl.SetCursor", [this](const std::string& role) { SetCursor(Named(role)); });
  Expose("SetCursor", [this](const std::string& role) { SetDirectly(Named(role)); });
}

void Cursors::CursorLoad(std::string_view path, SystemCursor system) {
  platform.display.LoadCursor(std::string(path), system);
}

void Cursors::SetCursor(CursorId id) {
  if (world.profile_state.Allows(&CustomMode::cursor)) SetDirectly(id);
}

void Cursors::SetDirectly(CursorId id) { platform.display.SetCursor(id); }

void Cursors::HintOver(const ObjectRef& object, CursorId id) {
  // Enter and leave both go through the mode check, so where hints are withheld neither changes
  // the pointer.
  object.OnHover([this, id] { SetCursor(id); }, [this] { SetCursor(CURSOR_DEFAULT); });
}

void Cursors::ShowOver(const ObjectRef& object, CursorId id) {
  object.OnHover([this, id] { SetDirectly(id); }, [this] { SetDirectly(CURSOR_DEFAULT); });
}

CursorId Cursors::Named(std::string_view role) {
  for (size_t id = 0; id < STANDARD_CURSORS.size(); ++id) {
    // The index is the id: "loupe" is found at 2, which is CURSOR_LOUPE.
    if (STANDARD_CURSORS[id].role == role) return static_cast<CursorId>(id);
  }
  throw ScriptError(Cat("no pointer image is called '", role, "'"));
}

}  // namespace curio
