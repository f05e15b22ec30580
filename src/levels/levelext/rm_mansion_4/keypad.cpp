/*
 * Runs the lock's keypad between the screen, the entry and the save. A key press checks the three
 * steps that make the keypad work, shows the digit, hands it to entry_ and follows the answer:
 * move the marker, reset, or run on_opened_. An accepted press that does not open the lock ends by
 * saving the entry, which Restore later lays out again. ElectrolockInit has to run first, since it
 * binds the keys and stores the opening action.
 */
#include "levels/levelext/rm_mansion_4/keypad.h"

#include <algorithm>

#include "framework/rules/audio.h"
#include "framework/rules/cursors.h"
#include "framework/rules/narration.h"
#include "framework/rules/steps.h"
#include "levels/kit/actions.h"
#include "levels/kit/saved_field.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

constexpr const char* EMPTY_SLOT = "_";
const SavedField<bool> HAS_RECORD{"win_electrolock", "mmg"};

}  // namespace

void ElectrolockKeypad::ElectrolockInit(Action on_opened) {
  on_opened_ = std::move(on_opened);
  entry_.Clear();
  for (int digit = 0; digit <= 9; ++digit) {
    world.cursors.HintOver(Key(digit).OnPress([this, digit] { ElectrolockKeyClick(digit); }), CURSOR_HAND);
  }
  // The lamp over the keypad breathes from the load on, for as long as it is there.
  Pulse(Object("spr_electrolock_light"), {.period = 1, .to = 0.6});
}

void ElectrolockKeypad::PreOpen() const {
  MarkNextKey();
  // The default record has mmg true, so it is saved once and a later opening keeps a half-typed
  // entry.
  if (!HAS_RECORD.Read(world)) saved_.Save({});
}

void ElectrolockKeypad::Restore() {
  const std::optional<KeypadRecord> saved = saved_.Read();
  if (!saved) return;
  entry_.cur_key = saved->cur_key;
  entry_.state = saved->state;
  for (int slot = 1; slot <= Electrolock::SLOTS; ++slot) ShowSlot(slot, Nth(entry_.state, slot));
}

void ElectrolockKeypad::ElectrolockKeyClick(int key) {
  if (!world.steps.AreAllDone({"use_number_4_1", "use_number_4_7", "use_inkdeveloper"})) {
    return world.narration.ShowBbt("bbt_electrolock_mmg_key");
  }
  world.audio.PlaySfx("common/audio/levelext/aud_clk_button4");
  // Read before Press moves the count: with cur_key 2, a 9 belongs to slot 2, while cur_key is 3
  // afterwards.
  const int slot = entry_.cur_key;
  if (slot >= 1 && slot <= Electrolock::SLOTS) Object(Cat("txt_electrolock_mmg_txt_", slot)).RawText(Cat(key));
  switch (entry_.Press(key)) {
    case Electrolock::Entry::Next: MarkNextKey(); break;
    case Electrolock::Entry::Cleared: ElectrolockReset(); break;
    case Electrolock::Entry::Opens: return on_opened_.Run(world);
  }
  Save();
}

// A wrong code is cleared without a sound: the slots are simply empty again.
void ElectrolockKeypad::ElectrolockReset() {
  entry_.Clear();
  MarkNextKey();
  Save();
  for (int slot = 1; slot <= Electrolock::SLOTS; ++slot) ShowSlot(slot, 0);
}

void ElectrolockKeypad::MarkNextKey() const {
  // The marker follows CODE, not what was typed: after a 5 in slot 1 it still goes to key 9.
  const int slot = std::clamp(entry_.cur_key, 1, Electrolock::SLOTS);
  Object("obj_electrolock_mmg_hint").Pos(Key(Nth(Electrolock::CODE, slot))->pos);
}

void ElectrolockKeypad::ShowSlot(int slot, int digit) const {
  Object(Cat("txt_electrolock_mmg_txt_", slot)).RawText(digit == 0 ? EMPTY_SLOT : Cat(digit));
}

ObjectRef ElectrolockKeypad::Key(int digit) const { return Object(Cat("obj_electrolock_mmg_key", digit)); }

}  // namespace curio::levelext
