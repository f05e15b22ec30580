/*
 * Fills three scroll wheels with day, month and year rows once, in Init, so reopening the window
 * adds no duplicates. Open only scrolls the year wheel and sizes the frame and buttons. Both
 * buttons end in Close.
 */
#include "port/dialogs/birthday_dialog.h"

#include "platform/format.h"
#include "port/buttons.h"
#include "port/layout.h"

namespace curio::port {
namespace {

constexpr Vec2 FRAME_SIZE{600, 420};
constexpr int DAYS = 31;
constexpr int MONTHS = 12;
constexpr int START_YEAR = 1890;
// The last year offered. The number of rows and the opening scroll position both follow from it.
constexpr int CURRENT_YEAR = 2021;
constexpr std::string_view BLANK = " ";

}  // namespace

// The blank rows let a wheel's first and last value reach the middle.
void BirthdayDialog::Init() {
  // The base Init exposes the button handler that the scene calls.
  PortDialog::Init();
  AddRow("day", "0", BLANK);
  for (int day = 1; day <= DAYS; ++day) AddRow("day", Cat(day), Cat(day));
  AddRow("day", "x", BLANK);

  AddRow("month", "0", BLANK);
  for (int month = 1; month <= MONTHS; ++month) AddRow("month", Cat(month), PadNumber(month, 2));
  AddRow("month", "x", BLANK);

  for (int year = START_YEAR; year <= CURRENT_YEAR; ++year) AddRow("year", Cat(year), Cat(year));
  AddRow("year", "0", BLANK);
}

void BirthdayDialog::Open(std::string_view, Vec2) {
  // Year row i holds 1890 + i. The scroll position is 2021 - 1890 - 1 = 130, so the middle row is
  // 131, which is 2021.
  Wheel("year").Scroll(CURRENT_YEAR - START_YEAR - 1);
  SetDecoratedDialogBackSize(scene, "dialog_birthdaychange", FRAME_SIZE);
  SetButtonPairWidth(scene, "dialog_birthdaychange_button_cancel", "dialog_birthdaychange_button_change");
}

void BirthdayDialog::Press(std::string_view button) {
  if (button == "change") {
    Note("birthdaychange -> change age");
    TryChangeBirthDay();
  } else if (button == "cancel") {
    Note("birthdaychange -> cancel");
    Close();
  }
}

ObjectRef BirthdayDialog::Wheel(std::string_view unit) const { return Object(Cat("scc_dialog_birthdaychange_", unit)); }

void BirthdayDialog::AddRow(std::string_view unit, std::string_view id, std::string_view text) const {
  const ObjectRef wheel = Wheel(unit);
  // A row's place comes from the number of rows before it, so rows must be added in display order.
  // The cast comes before the subtraction because an unsigned 0 - 1 would wrap; an empty wheel
  // gives -scroll_step.
  const double y = (static_cast<double>(wheel->children.size()) - 1) * wheel->scroll_step;
  Object("txt_dialog_birthdaychange_scc").Clone(Cat('_', unit, '_', id)).RawText(text).Y(y).AttachTo(wheel);
}

}  // namespace curio::port
