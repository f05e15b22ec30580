/*
 * Lays out the account window each time it opens and answers its buttons by opening other dialogs
 * or changing two pieces of local state: the chosen sex and whether the information popup is open.
 * Open works out positions from the sizes of the texts, so links, underlines and popup follow the
 * width of the wording. Button names reach Press through the base class, and a name it doesn't
 * know does nothing.
 */
#include "port/dialogs/account_dialog.h"

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/rules/touch.h"
#include "platform/format.h"
#include "port/dialogs/birthday_dialog.h"
#include "port/dialogs/password_dialogs.h"
#include "port/dialogs/system_message.h"
#include "port/layout.h"

namespace curio::port {
namespace {

constexpr double NOTICE_DELAY = 0.3;
constexpr double WORD_GAP = 8;
constexpr double ICON_GAP = 20;
constexpr double UNDERLINE_WIDTH = 64;
constexpr Vec2 POPUP_CORNER{41, 46};
constexpr Vec2 POPUP_TEXT_SHIFT{25, 15};

// Takes the line sprite as 64 wide and placed by its centre. With left 100 and width 128, the
// scale becomes 2 and the centre 164.
void Underline(const ObjectRef& line, double left, double width) {
  line.Scale(width / UNDERLINE_WIDTH, line->scale.y).X(left + width / 2);
}

}  // namespace

void AccountDialog::Open(std::string_view, Vec2) {
  const ObjectRef user = Object("txt_dialog_myaccount_name");
  Object("txt_dialog_myaccount_name_temporary").X(user->pos.x + user->size.x + WORD_GAP);
  Object("txt_dialog_myaccount_password").Visible(true);
  Object("txt_dialog_myaccount_birthday").Text("str_myaccount_not_specified");
  HighlightSex();
  LayOutLegalLinks();
  LayOutInformationLink();
  LayOutPopup();
  // Goes through the registry and not through SystemMessage::Post, so the notice skips the queue
  // and replaces a message that is already up.
  world.port.callFuncTimer(NOTICE_DELAY,
                           [this] { world.dialogs.DialogWindowShow(SystemMessage::NAME, "account_info"); });
}

void AccountDialog::Close() {
  // The popup is shut along with the window, so the next opening starts without it.
  SetInformationOpened(false);
  PortDialog::Close();
}

void AccountDialog::Press(std::string_view button) {
  if (button == "password") {
    Note("myaccount -> changePass");
    world.dialogs.DialogWindowShow(PasswordChangeDialog::NAME);
  } else if (button == "mail") {
    Note("myaccount -> change mail");
    TryChangeMail();
  } else if (button == "birthday") {
    Note("myaccount -> changeBDay");
    world.dialogs.DialogWindowShow(BirthdayDialog::NAME);
  } else if (button == "male" || button == "female" || button == "other") {
    TryChangeSex(button);
  } else if (button == "information") {
    TryShowInformation();
  } else if (button == "privacy") {
    world.dialogs.Get<OptionsDialog>().PolicyDown();
  } else if (button == "terms") {
    world.dialogs.Get<OptionsDialog>().TermsDown();
  } else if (button == "close") {
    Note("myaccount -> close");
    Close();
  }
}

// SystemMessage calls this as well, for the retry button of its mail messages.
void AccountDialog::TryChangeMail() const { world.dialogs.DialogWindowShow(SystemMessage::NAME, "mail_changed"); }

void AccountDialog::TryChangeSex(std::string_view choice) {
  // Pressing the current choice again neither logs nor moves the highlight.
  if (choice == current_sex_) return;
  Note(Cat("myaccount -> change Sex, current = ", choice));
  current_sex_ = choice;
  HighlightSex();
}

void AccountDialog::TryShowInformation() {
  Note(information_opened_ ? "myaccount -> Information close" : "myaccount -> Information open");
  SetInformationOpened(!information_opened_);
}

void AccountDialog::HighlightSex() const {
  // current_sex_ is the tail of a button's object name, so each choice that Press accepts needs a
  // button of that name in the scene.
  Object("grd_dialog_myaccount_sex_choice").AttachTo("dialog_myaccount_button_" + current_sex_);
}

void AccountDialog::SetInformationOpened(bool opened) {
  information_opened_ = opened;
  Object("obj_dialog_myaccount_popup").Enabled(opened);
}

// The terms end at the splitter and the privacy policy starts after it.
void AccountDialog::LayOutLegalLinks() const {
  const ObjectRef terms = Object("txt_dialog_myaccount_terms");
  const ObjectRef privacy = Object("txt_dialog_myaccount_privacy");
  const double left = Object("spr_dialog_myaccount_terms_icon")->pos.x + ICON_GAP;
  // The terms are placed by their right edge. With the icon at 100 and terms 80 wide, left is 120,
  // split is 200 and the privacy link starts at 208.
  const double split = left + terms->size.x;
  FitLinkArea(terms.X(split));
  Object("txt_dialog_myaccount_splitter").X(split);
  FitLinkArea(privacy.X(split + WORD_GAP));
  Underline(Object("spr_dialog_myaccount_terms_sub"), left, terms->size.x + privacy->size.x);
}

void AccountDialog::LayOutInformationLink() const {
  const ObjectRef link = Object("txt_dialog_myaccount_information");
  Underline(Object("spr_dialog_myaccount_information_sub"), link->pos.x, link->size.x);
  FitLinkArea(link);
}

// The frame grows up and to the left from the corner that the scene places.
void AccountDialog::LayOutPopup() const {
  const ObjectRef frame = Object("grd_dialog_myaccount_popup");
  const ObjectRef text = Object("txt_dialog_myaccount_popup");
  // The frame's vertices form a four by four grid, numbered row by row. Only the two left columns
  // and two top rows move, and they keep their distance of 41 and 46 so the corner isn't
  // stretched. A text of 200 by 50 puts the outer corner at -400, -100, the second column at -359
  // and the second row at -54.
  const Vec2 top_left = text->size * -2;
  SetVerticesX(frame, {0, 4, 8, 12}, top_left.x);
  SetVerticesX(frame, {1, 5, 9, 13}, top_left.x + POPUP_CORNER.x);
  SetVerticesY(frame, {0, 1, 2, 3}, top_left.y);
  SetVerticesY(frame, {4, 5, 6, 7}, top_left.y + POPUP_CORNER.y);
  text.Pos(frame->pos - text->size + POPUP_TEXT_SHIFT);
}

}  // namespace curio::port
