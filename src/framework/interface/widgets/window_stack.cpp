/*
 * Keeps the open windows as a list of names and animates them as they come and go. Show and Hide
 * change the list at once while the animations run on, so a callback at an animation's end has to
 * look at the list again before it gives a window input. The back key enters through GetIntShown,
 * which tries the windows first and then the other overlays.
 */
#include "framework/interface/widgets/window_stack.h"

#include <algorithm>

#include "framework/core/chapter_loader.h"
#include "framework/core/dialog.h"
#include "framework/core/dialogs.h"
#include "framework/core/events.h"
#include "framework/core/location.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/map_screen.h"
#include "framework/interface/widgets/strategy_guide.h"
#include "framework/interface/widgets/tutorial_box.h"
#include "framework/rules/close_ups.h"
#include "framework/rules/hints.h"
#include "framework/rules/rules.h"
#include "platform/deferred.h"

namespace curio {
namespace {

constexpr std::string_view HUB = "int_window_hub";
constexpr std::string_view BLACKBACK = "spr_int_window_blackback";
constexpr std::string_view DIALOG_PREFIX = "wnd_dialog_";
constexpr std::string_view BONUS_ROOMS[] = {"rm_collectibles", "rm_collectibles2", "rm_achievements"};

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double BLACKBACK_ALPHA = 0.6;
constexpr double SHADE_RGB = 0.5;

Keys Between(KeyValue from, KeyValue to) { return {{0, from}, {SHOW_ANIM_TIME, to}}; }

}  // namespace

void WindowStack::Init(double z) { scene.Create(Kind::Group, HUB, INTERFACE_HUB).Z(z); }

void WindowStack::Show(std::string_view window_name, Callback func, Vec2 window_pos_beg, Vec2 window_pos_end) {
  world.interface.AddIntToList(Name());
  // A window that is already open is neither opened again nor brought to the top, but the caller's
  // function still runs.
  if (const std::string name(window_name); !std::ranges::count(stack_, name)) {
    if (stack_.empty()) {
      ShowBlackBack();
    } else {
      // The covered window loses its input at once; Hide gives it back when the window returns to
      // the top.
      Object(stack_.back()).Input(false).Animate(Property::Tint, Between(1, SHADE_RGB));
    }
    stack_.push_back(name);
    Open(name, window_pos_beg, window_pos_end);
  }
  Call(std::move(func));
}

void WindowStack::Hide(std::string_view window_name) {
  world.interface.RemoveIntFromList();
  if (stack_.empty()) return;
  // The name is copied because erasing it from the list would leave a reference to the last entry
  // dangling.
  const std::string name = window_name.empty() ? stack_.back() : std::string(window_name);
  // This has to be settled before the erase, which changes what the last entry is.
  const bool was_on_top = name == stack_.back();
  if (std::erase(stack_, name) == 0) return;

  if (stack_.empty()) {
    HideBlackBack();
  } else if (was_on_top) {
    // With A, B and C open, closing C lightens B. Closing B instead leaves C on top with its
    // input, and A stays shaded until its turn comes.
    Object(stack_.back()).Animate(Property::Tint, Between(SHADE_RGB, 1), InputOnIfOnTop(stack_.back()));
  }
  Close(name);
  // What waits for a free screen looks again once the handler that closed the window is done with it.
  platform.deferred.Post([&bus = platform.bus] { bus.Send(msg::WindowClosed{}); });
}

// By the end of an animation its window may have been covered or closed.
Callback WindowStack::InputOnIfOnTop(const std::string& name) {
  // If B opens over A before A has finished opening, A's animation ends with B on top, so A stays
  // without input.
  return [this, name] { Object(name).Input(!stack_.empty() && stack_.back() == name); };
}

void WindowStack::Open(const std::string& name, Vec2 from, Vec2 to) {
  // Close sends the window back to where it came from, and relies on this entry being there.
  homes_[name] = from;
  PlaySfx("common/audio/aud_dialogwindow_open");
  // A window closed while covered keeps its shade, so the tint animation is stopped and the tint
  // reset. The window stays invisible for the first half of the time, while it is still small, and
  // fades in over the second. Input waits for the end of the move.
  Object(name)
      .Input(false)
      .AttachTo(HUB)
      .StopAnimation(Property::Tint)
      .Tint({})
      .Animate(Property::Pos, Between(from, to), InputOnIfOnTop(name))
      .Animate(Property::Scale, Between(0, 1))
      .Animate(Property::Alpha, Eased(Curve::EaseOut, {{0, 0}, {SHOW_ANIM_TIME / 2, 0}, {SHOW_ANIM_TIME, 1}}));
}

void WindowStack::Close(const std::string& name) {
  PlaySfx("common/audio/aud_dialogwindow_close");
  const ObjectRef window = Object(name);
  // The move starts from wherever the window is now. It fades out in the first half, Open's timing
  // reversed, and leaves the hub only when the move is over.
  window.Input(false)
      .AnimateTo(Property::Pos, homes_.at(name), SHOW_ANIM_TIME, [window] { window.Detach(); })
      .Animate(Property::Scale, Between(1, 0))
      .Animate(Property::Alpha, Eased(Curve::EaseIn, {{0, 1}, {SHOW_ANIM_TIME / 2, 0}, {SHOW_ANIM_TIME, 0}}));
}

void WindowStack::ShowBlackBack() {
  Object(BLACKBACK).Enabled(true).AttachTo(HUB).Animate(Property::Alpha, Between(0, BLACKBACK_ALPHA));
}

void WindowStack::HideBlackBack() {
  const ObjectRef back = Object(BLACKBACK);
  // The darkening stays attached until it has faded, or it would vanish at a stroke.
  back.Animate(Property::Alpha, Between(BLACKBACK_ALPHA, 0), [back] { back.Enabled(false).Detach(); });
}

bool WindowStack::GetIntShown() {
  if (!stack_.empty()) {
    CloseTopWindow();
    return true;
  }
  // Outside a game only the guide can be open besides windows, as far as this key is concerned.
  if (!world.chapter.game) return CloseGuide();
  auto* tutorial = world.interface.Find<TutorialBox>();
  // The order matters: GetTutorialActive answers the page as it asks, so it must run only when no
  // overlay took the key.
  return CloseOverlay() || (tutorial && tutorial->GetTutorialActive());
}

void WindowStack::CloseTopBeforeProfiles() {
  if (const Dialog* dialog = TopDialog(); dialog && dialog->TakesBackKeyBeforeProfiles()) CloseTopWindow();
}

Dialog* WindowStack::TopDialog() const {
  if (stack_.empty() || !stack_.back().starts_with(DIALOG_PREFIX)) return nullptr;
  // A window named "wnd_dialog_quit" belongs to the dialog "quit". Windows without the prefix have
  // no dialog, and CloseTopWindow hides them directly.
  return world.dialogs.Find(stack_.back().substr(DIALOG_PREFIX.size()));
}

void WindowStack::CloseTopWindow() {
  const std::string top = stack_.back();
  Dialog* dialog = TopDialog();
  dialog ? dialog->BackKeyPressed() : Hide(top);
  // A dialog handles the key itself and may stay open, so the level resumes only if the list is
  // really empty.
  if (stack_.empty()) scene.PauseLevel(false);
}

// Closes one overlay per key press, the first that applies. CloseGuide tests and closes in one
// step, which is why its branch returns by itself.
bool WindowStack::CloseOverlay() {
  if (!world.game_widgets.GetCurrentInv().empty()) {
    world.close_ups.HideDeployInv();  // through the rules, which also leave the item's puzzle
  } else if (CloseGuide()) {
    return true;
  } else if (world.rules.is_in_map) {
    LeaveMap();
  } else if (world.hints.dialog) {
    world.game_widgets.DialogHintHide();
  } else {
    return false;
  }
  return true;
}

bool WindowStack::CloseGuide() {
  auto* guide = world.interface.Find<StrategyGuide>();
  if (!guide || !guide->isActive()) return false;
  guide->Hide();
  return true;
}

void WindowStack::LeaveMap() {
  const std::string room = world.room.GetCurrent();
  // Bonus rooms are closed as locations; from elsewhere the map screen is what has to close.
  if (std::ranges::count(BONUS_ROOMS, room)) {
    if (Location* bonus_room = world.chapter.FindLocation(room)) bonus_room->Hide();
  } else if (auto* map = world.interface.Find<MapScreen>()) {
    map->Close();
  }
}

}  // namespace curio
