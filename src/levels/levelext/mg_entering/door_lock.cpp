/*
 * Puts the disc lock on screen and turns button presses into moves. A press locks input and
 * animates the turn; when the animation ends, lock_ is changed, the pictures are brought in line
 * with it, and the state is saved unless the lock has opened. The three middle chips lie over the
 * discs and show what each position reads, so they are hidden while a disc turns on its own. Win
 * slides the bolt away, finishes the step and leaves for the mansion.
 */
#include "levels/levelext/mg_entering/door_lock.h"

#include "framework/rules/cursors.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr double TURN = 0.5;
constexpr double GLOW = 0.3;
constexpr double BOLT_SHUT = 965;
constexpr double BOLT_OPEN = 1500;
constexpr double SKIP_REVEAL = 0.25;
constexpr std::string_view IMAGES = "assets/levels/levelext/mg_entering/layers/round";

std::string ImageOf(int image) { return Cat(IMAGES, image); }

}  // namespace

void DoorLock::SetUp() {
  // The scene holds no shortcut; a binding on a missing object does nothing.
  Piece("obj_entering_clk").OnPress([this] {
    Piece("obj_entering_clk").Delete();
    Win();
  });
  for (int disc = 1; disc <= DiscLock::DISCS; ++disc) {
    const ObjectRef button = Piece("spr_entering_button_", disc);
    button.OnPress([this, disc] { RoundClk(disc); });
    world.cursors.HintOver(button, CURSOR_HAND);
  }
  for (const auto& [side, direction] : {std::pair{"left", -1}, std::pair{"right", 1}}) {
    const std::string button = Own("spr_entering_button_turn_", side);
    Object(button)
        .OnPress([this, direction] { CentreClk(direction); })
        .OnHover([this, button] { ButtonEnter(button); }, [this, button] { ButtonLeave(button); });
  }
  // Begin writes a default record but leaves lock_ alone, so a new game has its starting state
  // from here; Restore replaces it with the saved one.
  lock_ = {};
}

void DoorLock::Restore() {
  lock_ = saved_.Load();
  Show();
}

void DoorLock::Show() const {
  for (int disc = 1; disc <= DiscLock::DISCS; ++disc) {
    Disc(disc).Angle(Nth(lock_.ang, disc));
    for (const DiscLock::Chip& chip : Nth(lock_.round_child, disc))
      Chip(disc, chip.sprite).Resource(ImageOf(chip.image));
  }
  for (int position = 1; position <= DiscLock::DISCS; ++position) {
    Middle(position).Resource(ImageOf(lock_.Shown(position)));
  }
  Centre().Angle(lock_.ang.back());
}

void DoorLock::ButtonEnter(const std::string& button) const {
  const ObjectRef glow = Object(button + "_add");
  // The glow is optional: a button without an "_add" object still gets the hand cursor.
  if (glow) glow.AnimateTo(Property::Alpha, 1, GLOW);
  world.cursors.SetCursor(CURSOR_HAND);
}

void DoorLock::ButtonLeave(const std::string& button) const {
  const ObjectRef glow = Object(button + "_add");
  if (glow) glow.AnimateTo(Property::Alpha, 0, GLOW);
  world.cursors.SetCursor(CURSOR_DEFAULT);
}

// The middle chip of the disc's position steps aside while the disc turns beneath it.
void DoorLock::RoundClk(int disc) {
  const int position = lock_.PositionOf(disc);
  // lock_ keeps the old angle until RoundClkEnd. The animation and TurnDisc both step by
  // DiscLock::STEP, so the picture stops where the model will stand.
  const double from = Nth(lock_.ang, disc);
  Middle(position).Alpha(0);
  Play(Lock(true), Sfx("common/audio/levelext/aud_turn_metal_disk_smal"),
       Animate(Own("spr_entering_round", disc), Property::Angle, {{0, from}, {TURN, from - DiscLock::STEP}}),
       [this, disc] { RoundClkEnd(disc); });
}

// The new counting chip's picture is what the middle chip shows now.
void DoorLock::RoundClkEnd(int disc) {
  Play(Lock(false));
  // The turn has to come before the lookup below, which would otherwise find the chip that has
  // just left the middle.
  lock_.TurnDisc(disc);
  const int position = lock_.PositionOf(disc);
  const DiscLock::Chip& counting = lock_.At(disc, Nth(lock_.keys, position));
  Middle(position).Resource(Chip(disc, counting.sprite)->resource).Alpha(1);
  // Winning returns before the save, so the record keeps the state from before the solving turn.
  if (lock_.IsOpen()) return Win();
  saved_.Save(lock_);
}

void DoorLock::CentreClk(int direction) {
  const double from = lock_.ang.back();
  Play(Lock(true), Sfx("common/audio/levelext/aud_turn_metal_disk_large"),
       Animate(Own("obj_entering_centre"), Property::Angle, {{0, from}, {TURN, from + DiscLock::STEP * direction}}),
       [this, direction] {
         lock_.TurnCentre(direction);
         // After a third step one way the animation ends near 6.28 while the model is back at 0;
         // setting the angle here makes the two agree.
         Centre().Angle(lock_.ang.back());
         Play(Lock(false));
         Mix();
       });
}

// Each disc's counting chip takes the picture of the position that it has come to. A centre turn never wins.
void DoorLock::Mix() {
  // TurnCentre has already handed the images on inside lock_; this does the same for the pictures,
  // and must run after it because it looks discs up by their new positions.
  for (int position = 1; position <= DiscLock::DISCS; ++position) {
    const int disc = Nth(lock_.round_chips, position);
    const DiscLock::Chip& counting = lock_.At(disc, Nth(lock_.keys, position));
    Chip(disc, counting.sprite).Resource(Middle(position)->resource);
  }
  saved_.Save(lock_);
}

// A centre at exactly 0 would have nothing to turn, so the story variant starts it from 6.28,
// about one full circle. Other angles turn straight back, such as 4.19 to 0 after two steps.
double DoorLock::StartOfTurnHome() const {
  const double centre = lock_.ang.back();
  return centre == 0 && variant_.reset_full_circle ? 6.28 : centre;
}

void DoorLock::Reset(std::string_view how) {
  if (IsFullReset(how)) {
    Piece("spr_entering_door_lock").X(BOLT_SHUT);
    lock_ = {};
    Centre().Angle(0);
    for (int disc = 1; disc <= DiscLock::DISCS; ++disc) Disc(disc).Angle(Nth(DiscLock::HOME_ANGLES, disc));
    return;
  }
  Action discs;
  for (int disc = 1; disc <= DiscLock::DISCS; ++disc) {
    Middle(disc).Alpha(0);
    // A disc's angle is the sum of its turns, so all of them unwind at once: after four turns disc
    // 1 runs from -8.37 to 0 in the same half second.
    discs += Meanwhile(
        Animate(Own("spr_entering_round", disc), Property::Angle,
                Eased(Curve::EaseInOut, {{0, Nth(lock_.ang, disc)}, {TURN, Nth(DiscLock::HOME_ANGLES, disc)}})));
  }
  Play(Lock(true), discs,
       Animate(Own("obj_entering_centre"), Property::Angle,
               Eased(Curve::EaseInOut, {{0, StartOfTurnHome()}, {TURN, 0}})),
       [this] {
         Play(Lock(false));
         for (int position = 1; position <= DiscLock::DISCS; ++position) Middle(position).Alpha(1);
         lock_ = {};
         // Saved before Restore, which loads the record again; the other way round the old state
         // would come back.
         saved_.Save(lock_);
         Restore();
       });
}

// The story turns everything home and shows the discs solved before the bolt goes; nothing is saved.
void DoorLock::Skip(std::string_view) {
  if (!variant_.skip_turns_home) return Win();
  Action discs;
  for (int disc = 1; disc <= DiscLock::DISCS; ++disc) {
    Middle(disc).Alpha(0);
    discs += Meanwhile(
        Animate(Own("spr_entering_round", disc), Property::Angle,
                Eased(Curve::EaseInOut, {{0, Nth(lock_.ang, disc)}, {TURN, Nth(DiscLock::HOME_ANGLES, disc)}})),
        Opaque(Own("spr_entering_round4_part", disc)));
  }
  const Action reveal = [this] {
    // These discs fit CODE only when each is at its own position: disc 1 has image 3 at BOT, the
    // key of position 1, and CODE begins with 3.
    lock_.round_child = DiscLock::SOLVED_DISCS;
    for (int position = 1; position <= DiscLock::DISCS; ++position) {
      Middle(position).Resource(ImageOf(Nth(DiscLock::CODE, position)));
    }
    for (int disc = 1; disc <= DiscLock::DISCS; ++disc) {
      for (const DiscLock::Chip& chip : Nth(lock_.round_child, disc))
        Chip(disc, chip.sprite).Resource(ImageOf(chip.image));
    }
  };
  // The last key holds the centre at 0 for another half second, so the solved discs can be seen
  // before Win starts.
  Play(Lock(true), discs, After(SKIP_REVEAL, reveal),
       Animate(Own("obj_entering_centre"), Property::Angle,
               Eased(Curve::EaseInOut, {{0, StartOfTurnHome()}, {TURN, 0}, {2 * TURN, 0}})),
       Lock(false), [this] { Win(); });
}

void DoorLock::Win() {
  Play(Lock(true), Animate(Own("spr_entering_door_lock"), Property::X, {{0, BOLT_SHUT}, {TURN, BOLT_OPEN}}),
       [this] { WinEnd(); });
}

void DoorLock::WinEnd() {
  Play(Lock(false), HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_mansion_4"));
}

}  // namespace curio::levelext
