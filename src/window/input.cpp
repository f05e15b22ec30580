/*
 * Turns SDL events into calls on the platform's pointer, keyboard, display and message bus, with
 * motion and button positions mapped into game space first. Handle is the one way in and sorts
 * events by type. A change of focus and a click while paused meet in SetFocus, which lets through
 * only a real change and then has Pause or Resume run. Those two share held_sounds_: what the one
 * holds, the other releases. Presses and releases also leave lines in buttons_, which grows until
 * TakeButtons empties it.
 */
#include "window/input.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/scene.h"
#include "platform/sound.h"

namespace curio {
namespace {

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, KEY_BACKSPACE},
    {SDLK_TAB, KEY_TAB},
    {SDLK_RETURN, KEY_ENTER},
    {SDLK_KP_ENTER, KEY_ENTER},
    {SDLK_ESCAPE, KEY_ESCAPE},
    {SDLK_AC_BACK, KEY_ESCAPE},
    {SDLK_SPACE, KEY_SPACE},
    {SDLK_LEFT, KEY_LEFT},
    {SDLK_UP, KEY_UP},
    {SDLK_RIGHT, KEY_RIGHT},
    {SDLK_DOWN, KEY_DOWN},
    {SDLK_BACKQUOTE, KEY_TILDE},
    {SDLK_LSHIFT, KEY_SHIFT},
    {SDLK_RSHIFT, KEY_SHIFT},
    {SDLK_LALT, KEY_ALT},
    {SDLK_RALT, KEY_ALT},
    {SDLK_PAUSE, KEY_PAUSE},
    {SDLK_PAGEUP, KEY_PAGE_UP},
    {SDLK_PAGEDOWN, KEY_PAGE_DOWN},
    {SDLK_END, KEY_END},
    {SDLK_HOME, KEY_HOME},
    {SDLK_DELETE, KEY_DELETE},
    {SDLK_KP_0, KEY_PAD_0},
    {SDLK_KP_PLUS, KEY_PAD_PLUS},
    {SDLK_KP_MINUS, KEY_PAD_MINUS},
    {SDLK_NUMLOCKCLEAR, KEY_NUM_LOCK},
    {SDLK_SCROLLLOCK, KEY_SCROLL_LOCK},
    {SDLK_EQUALS, KEY_EQUALS},
    {SDLK_MINUS, KEY_MINUS},
};

std::optional<int> VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return KEY_F1 + (key - SDLK_F1);
  // SDL's pad digits run from 1 to 9 with 0 after them, so 0 cannot join this range and has its
  // own entry in the table.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KEY_PAD_0 + 1 + (key - SDLK_KP_1);
  for (const auto& [named, code] : NAMED_KEYS) {
    if (key == named) return code;
  }
  return std::nullopt;
}

}  // namespace

void Input::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: platform_.pointer.Move(to_game_(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
    case SDL_MOUSEWHEEL: platform_.pointer.Wheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT: platform_.keyboard.Type(event.text.text); break;
    case SDL_QUIT: platform_.display.RequestQuit(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) platform_.Dispatch([this] { platform_.display.AskToQuit(); });
      // With the button down the pointer stays, so that a drag can go on past the window's edge.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !platform_.pointer.IsDown()) platform_.pointer.Leave();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
      break;
  }
}

// The first finger on a touch screen arrives as the left button.
void Input::HandleButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  // The click that ends a pause goes no further: it reaches neither the pointer nor the log.
  if (paused_ && button.state == SDL_PRESSED) return SetFocus(true);
  const Vec2 pos = to_game_(button.x, button.y);
  const std::string at = Cat(" at ", std::floor(pos.x), " ", std::floor(pos.y));
  if (button.state == SDL_PRESSED) {
    const ObjectRef under = platform_.scene.HitTest(pos);
    buttons_.push_back(Cat("The press", at, " is on ", under ? under->name : "nothing"));
    return platform_.pointer.Press(pos);
  }
  buttons_.push_back(Cat("The release", at, " is taken"));
  platform_.pointer.Release(pos);
  // SDL gives this id to mouse events made from touches. A lifted finger hovers nowhere, so the
  // pointer leaves, but only after the release has been handled at its position.
  if (button.which == SDL_TOUCH_MOUSEID) platform_.pointer.Leave();
}

void Input::HandleKey(const SDL_KeyboardEvent& key) {
  const std::optional<int> code = VirtualKey(key.keysym.sym);
  // A held key counts once, except for backspace, which goes on deleting. Repeated characters come
  // through SDL_TEXTINPUT instead.
  if (!code || (key.repeat && code != KEY_BACKSPACE)) return;
  platform_.keyboard.PressKey(*code, key.keysym.mod & KMOD_LALT);
}

void Input::SetFocus(bool focused) {
  // Stores the new state and stops if it is the old one. After a click has ended the pause, a late
  // focus event thus changes nothing, and neither does a first gain of focus at the start.
  if (std::exchange(paused_, !focused) == !focused) return;
  platform_.Dispatch([this] { paused_ ? Pause() : Resume(); });
}

// On a phone the game pauses itself; on a desktop it is only asked to show that it is paused.
void Input::Pause() {
  platform_.bus.Send(msg::ApplicationPaused{});
  if (platform_.device.IsMobile()) return;
  held_sounds_ = platform_.sound.Hold();
  platform_.bus.Send(msg::PauseShow{});
}

void Input::Resume() {
  // Mirrors the early return in Pause: on a phone no sounds were held and no PauseShow was sent.
  // The exchange empties the list, so no sound is released twice.
  if (!platform_.device.IsMobile()) {
    platform_.sound.Release(std::exchange(held_sounds_, {}));
    platform_.bus.Send(msg::PauseHide{});
  }
  platform_.bus.Send(msg::ApplicationResumed{});
  platform_.bus.Send(msg::ApplicationUnpaused{});
}

}  // namespace curio
