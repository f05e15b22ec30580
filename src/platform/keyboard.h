#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/object.h"

namespace curio {

class Platform;

// Virtual-key codes. Letters and digits are their upper-case characters; F1 to F12 follow each other, as do the
// digits of the numeric pad.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_SHIFT = 16;
inline constexpr int KEY_ALT = 18;
inline constexpr int KEY_PAUSE = 19;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_PAGE_UP = 33;
inline constexpr int KEY_PAGE_DOWN = 34;
inline constexpr int KEY_END = 35;
inline constexpr int KEY_HOME = 36;
inline constexpr int KEY_LEFT = 37;
inline constexpr int KEY_UP = 38;
inline constexpr int KEY_RIGHT = 39;
inline constexpr int KEY_DOWN = 40;
inline constexpr int KEY_DELETE = 46;
inline constexpr int KEY_PAD_0 = 96;
inline constexpr int KEY_PAD_PLUS = 107;
inline constexpr int KEY_PAD_MINUS = 109;
inline constexpr int KEY_F1 = 112;
inline constexpr int KEY_F12 = 123;
inline constexpr int KEY_NUM_LOCK = 144;
inline constexpr int KEY_SCROLL_LOCK = 145;
inline constexpr int KEY_EQUALS = 187;
inline constexpr int KEY_MINUS = 189;
inline constexpr int KEY_TILDE = 192;

// Keys and typing. A focused text field takes all but Pause and the function keys; the developer build hears the rest
// as messages.
class Keyboard {
 public:
  explicit Keyboard(Platform& platform) : platform_(platform) {}

  // On Android, Escape is the back key.
  void PressKey(int code, bool alt = false);
  void Type(std::string_view text);

  // A press on a text field focuses it too. A field counts as focused only while it is on screen and takes input.
  void Focus(const ObjectRef& field);
  // Focuses a field whose text is only a suggestion: the first key that edits it, typed or a backspace, replaces it
  // whole. A press on the field leaves the suggestion standing.
  void Suggest(const ObjectRef& field);
  // For a key of the game's own that edits the field: true when the suggestion still stood, which it no longer does.
  bool TakeSuggestion() { return std::exchange(suggested_, false); }
  ObjectRef Focused() const;

 private:
  // The text to edit: none while a suggestion stands, which the edit then ends.
  std::string EditedText(const ObjectRef& field);

  Platform& platform_;
  ObjectRef field_;
  bool suggested_ = false;
  // The last character that a field had no room for, with the one that it would have joined, while that field holds
  // what it held then.
  std::string refused_;
  ObjectRef refused_in_;
  std::string refused_after_;
};

}  // namespace curio
