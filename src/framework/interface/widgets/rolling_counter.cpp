/*
 * Rolls a two-digit number up by one, each digit in its own frame object. Prepare stores the total
 * and writes the number before it; Roll then animates the digits that differ and writes the new
 * ones midway. Prepare has to come first, because Roll reads the total it stored.
 */
#include "framework/interface/widgets/rolling_counter.h"

#include "platform/format.h"

namespace curio {
namespace {

constexpr Playback RELATIVE{.relative = true};

}  // namespace

void RollingCounter::Prepare(int total) {
  total_ = total;
  for (const Digit digit : {Digit::Units, Digit::Tens}) {
    // A roll that is cut short must not leave its frame displaced or flat.
    Frame(digit).StopAnimation(Property::Y).StopAnimation(Property::ScaleY).Y(0).Scale(1);
    Write(digit, total_ - 1);
  }
}

void RollingCounter::Roll() {
  // From 19 to 20 the tens change from 1 to 2 and roll too; from 20 to 21 only the units do.
  if (ValueOf(Digit::Tens, total_) != ValueOf(Digit::Tens, total_ - 1)) RollDigit(Digit::Tens);
  RollDigit(Digit::Units);
}

int RollingCounter::ValueOf(Digit digit, int number) { return (digit == Digit::Tens ? number / 10 : number) % 10; }

ObjectRef RollingCounter::Frame(Digit digit) const {
  return Object(Cat("obj_", Name(), "_frame_", static_cast<int>(digit)));
}

void RollingCounter::Write(Digit digit, int number) const {
  Object(Cat("txt_", Name(), digit == Digit::Tens ? "_num_coins_scores" : "_num_coins_unit"))
      .RawText(Cat(ValueOf(digit, number)));
}

void RollingCounter::RollDigit(Digit digit) {
  PlaySfx("common/audio/aud_change_nomber");
  const auto drop_in = [this, digit] {
    Write(digit, total_);
    Frame(digit)
        .Y(0)
        .Animate(Property::Y, {{0, -50}, {0.1, 0}, {0.2, 5}, {0.3, 0}}, RELATIVE)
        .Animate(Property::ScaleY, {{0, 0}, {0.1, 1}, {0.2, 1.7}, {0.3, 1}});
  };
  // The frame is flat from 0.1 s on, and drop_in follows when this animation ends, so the digit is
  // replaced while it can't be seen.
  Frame(digit)
      .Animate(Property::Y, Eased(Curve::EaseInOut, {{0, 50}, {0.15, 0}, {0.25, 0}}), RELATIVE)
      .Animate(Property::ScaleY, Eased(Curve::EaseInOut, {{0, 1}, {0.1, 0}, {0.25, 0}}), drop_in);
  Object(Cat("spr_", Name(), "_roll_", static_cast<int>(digit)))
      .Animate(Property::Alpha, Eased(Curve::EaseInOut, {{0, 0}, {0.1, 1}, {0.4, 1}, {0.5, 0}}));
}

}  // namespace curio
