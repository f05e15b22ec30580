/*
 * Drives a change of location as a chain of skin animations: Switch picks the style, the location
 * being left gets PreClose and Close, the next one PreOpen and Open, and current_ passes from one
 * to the other in Enter. phase_ decides what a further request does to a running change, and
 * requests_ lets Enter and Open notice that a location asked for another while it was being told.
 * Init must come first, since both styles work through skin_.
 */
#include "framework/core/room_switcher.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/core/room_skin.h"

namespace curio {

void RoomSwitcher::Init() { skin_ = &world.Add<RoomSkin>(); }

void RoomSwitcher::Define(std::string_view object) { Object(object).AttachTo(ROOM_HUB); }

void RoomSwitcher::Switch(std::string_view newroom) {
  newroom_ = newroom;
  if (phase_ == Phase::Hiding) return;  // the fade that is running now leads there
  ++requests_;
  skin_->via_black_screen ? HideWithBlack() : CrossFade();
}

void RoomSwitcher::HideWithBlack() {
  // Coming from Showing, the black may still be partly there, so it keeps its alpha instead of
  // jumping back to 0.
  if (std::exchange(phase_, Phase::Hiding) == Phase::Idle) skin_->PlaceBlack(0);
  if (current_.empty()) return ShowWithBlack();
  Notify(current_, &Location::PreClose);
  Object(current_).Input(false).Active(false);
  skin_->ShowBlack([this] {
    Retire(current_);
    ShowWithBlack();
  });
}

void RoomSwitcher::ShowWithBlack() {
  Autosave();
  skin_->PlaceBlack(1);
  if (!Enter()) return;
  Object(current_).Visible(true).Alpha(1).Active(false).Input(false);
  skin_->HideBlack([this] {
    if (!Open()) return;
    // Asked again after Open, since the location's own handler may have opened or closed a zone.
    Object(current_).Active(!IsUnderAZone());
    skin_->RemoveBlack();
  });
}

void RoomSwitcher::CrossFade() {
  phase_ = Phase::Hiding;
  // A copy, because Enter overwrites current_ at once, while the old location is still hiding and
  // its callback needs the old name.
  if (const std::string leaving = current_; leaving.empty()) {
    Autosave();
  } else {
    Notify(leaving, &Location::PreClose);
    Object(leaving).Input(false).Active(true);
    skin_->Hide(leaving, [this, leaving] {
      Retire(leaving);
      Autosave();
    });
  }
  if (!Enter()) return;
  Object(current_).Input(false).Active(true).Visible(true);
  skin_->Show(current_, [this] { Open(); });
}

bool RoomSwitcher::Enter() {
  // Set before PreOpen is told, so that a Switch made from there starts a new change instead of
  // returning early as in Hiding; it raises requests_, and the answer is false.
  phase_ = Phase::Showing;
  current_ = newroom_;
  const int request = requests_;
  Object(current_).GraphicsLoaded(true).AttachTo(LEVEL_ROOT);
  Notify(current_, &Location::PreOpen);
  return request == requests_;
}

bool RoomSwitcher::Open() {
  phase_ = Phase::Idle;
  const int request = requests_;
  const bool under_a_zone = IsUnderAZone();
  Object(current_).Input(!under_a_zone);
  if (under_a_zone) Object(current_).Active(false);
  // Extracting takes the hook out before it runs, so a hook that registers itself again waits for
  // the following Open.
  if (auto hook = before_open_.extract(current_)) platform.Dispatch(std::move(hook.mapped()));
  Notify(current_, &Location::Open);
  return request == requests_;
}

// Back from a bonus room, a zone of the location may still stand open; the location stays frozen until it closes.
bool RoomSwitcher::IsUnderAZone() const {
  return world.navigation.IsInSubRoom() && world.navigation.GetCurrentRoom() == current_;
}

void RoomSwitcher::Retire(const std::string& room) {
  Notify(room, &Location::Close);
  Object(room).AttachTo(ROOM_HUB).GraphicsLoaded(false).Active(true);
}

void RoomSwitcher::Autosave() {
  if (is_autosave_) world.profiles.Save();
}

// Dispatched on its own, so that a fault in one location cannot leave the player behind a black screen.
void RoomSwitcher::Notify(const std::string& room, Operation operation) {
  Location* location = world.chapter.FindLocation(room);
  if (!location) return;
  platform.Dispatch([this, location, operation] {
    try {
      (location->*operation)();
    } catch (...) {
      const char* named = operation == &Location::PreOpen ? ".PreOpen"
                          : operation == &Location::Open  ? ".Open"
                          : operation == &Location::Close ? ".Close"
                                                          : ".PreClose";
      RethrowInChapter(world, Cat(location->name, named));
    }
  });
}

void RoomSwitcher::SetCurrentRoomActive(bool value) { Object(current_).Active(value); }

void RoomSwitcher::SetCurrentRoomInput(bool value) { Object(current_).Input(value); }

void RoomSwitcher::BeforeNextOpen(std::string_view room, Callback hook) {
  before_open_[std::string(room)] = std::move(hook);
}

}  // namespace curio
