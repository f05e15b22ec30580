#include "framework/core/dialogs/profile_dialog.h"

#include <algorithm>

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/new_profile_dialog.h"
#include "framework/core/profiles.h"
#include "platform/format.h"
#include "platform/profile_store.h"
#include "platform/text_layout.h"

namespace curio {

void ProfileDialog::Refresh() {
  SelectCurrentProfile();
  scrolled_ = std::clamp(scrolled_, current - PROFILES_COUNT, current - 1);
  ShowSlots();
  const bool has_room = NameIn(PROFILES_COUNT).empty();
  Object("dialog_profile_button_center").Input(has_room).Tint(has_room ? Color{} : Color{0.5, 0.5, 0.5});
}

void ProfileDialog::SelectProfile(std::string_view profile) {
  const std::vector<std::string> profiles = platform.profiles.List();
  const auto found = std::ranges::find(profiles, profile);
  if (found == profiles.end()) return;
  current = static_cast<int>(found - profiles.begin()) + 1;
  scrolled_ = std::clamp(scrolled_, current - PROFILES_COUNT, current - 1);
  ShowSlots();
}

void ProfileDialog::SelectCurrentProfile() {
  const std::vector<std::string> profiles = platform.profiles.List();
  const auto found = std::ranges::find(profiles, platform.profiles.Current().name);
  if (found != profiles.end()) current = static_cast<int>(found - profiles.begin()) + 1;
}

std::string ProfileDialog::NameIn(int place) const {
  const std::vector<std::string> profiles = platform.profiles.List();
  return place >= 1 && place <= std::ssize(profiles) ? profiles[static_cast<size_t>(place - 1)] : "";
}

void ProfileDialog::ShowSlots() {
  const int below = static_cast<int>(platform.profiles.List().size()) - PROFILES_COUNT;
  scrolled_ = std::clamp(scrolled_, 0, std::max(below, 0));
  for (int slot = 1; slot <= PROFILES_COUNT; ++slot) {
    const std::string profile = NameIn(scrolled_ + slot);
    FitName(Object(Cat("txt_dialog_profile_names_", slot)).RawText(profile).Input(!profile.empty()), slot);
  }
  Object("dialog_profile_button_up").Visible(scrolled_ > 0).Input(scrolled_ > 0);
  Object("dialog_profile_button_down").Visible(scrolled_ < below).Input(scrolled_ < below);
  // The highlight stays on a slot beyond the list, as when no profile is current yet, but not on a place scrolled away.
  const int slot = current - scrolled_;
  const bool in_view = slot >= 1 && (slot <= PROFILES_COUNT || below <= 0);
  const ObjectRef highlight = Object("spr_dialog_profile_current_name").Visible(in_view);
  if (const ObjectRef anchor = Object(Cat("obj_dialog_profile_names_", slot)); in_view && anchor) {
    highlight.Pos(anchor->pos);
  }
}

// A name too wide for its row is set smaller, but no smaller than can be read, and what is still too wide there is
// cut; one with marks piled too high over a letter or too deep under it is set small enough to keep them inside the
// row. The others keep the list's size.
void ProfileDialog::FitName(const ObjectRef& name, int slot) {
  const ObjectRef row = Object(Cat("spr_dialog_profile_names_back_", slot));
  if (!name || !row) return;
  if (!name_size_) name_size_ = name->text.style.font_size;
  const std::string profile = name->text.shown;
  const Vec2 room{row->size.x - 2 * FIELD_PADDING, row->size.y - 2 * FIELD_MARGIN};
  const FittedLine fitted = FitLineInBox(platform.fonts, profile, *name_size_, room, SMALLEST_TYPED);
  if (fitted.font_size != name->text.style.font_size) name.FontSize(fitted.font_size);
  if (fitted.text != profile) name.RawText(fitted.text);
}

void ProfileDialog::Scroll(int by) {
  scrolled_ += by;
  ShowSlots();
}

void ProfileDialog::ButtonMouseDown(std::string_view button, std::string_view param) {
  if (button == "name") NameDown(ParseInt(param).value());
  if (button == "up") Scroll(-1);
  if (button == "down") Scroll(1);
  if (button == "left") OkDown();
  if (button == "center") NewDown();
  if (button == "right") DeleteDown();
}

void ProfileDialog::NameDown(int slot) {
  current = scrolled_ + slot;
  ShowSlots();
}

void ProfileDialog::OkDown() {
  world.profiles.BeforeAnotherGame([this, profile = SelectedName()] {
    Close();
    world.profiles.ProfileSet(profile);
    AskForTheName(profile);
  });
}

// Choosing the profile may have put up a notice, such as one that its game could not be read: the name is asked once
// that has been answered, never over it. By then the answer may have made another profile current.
void ProfileDialog::AskForTheName(const std::string& profile) {
  if (!platform.profiles.HasNumberedName(profile)) return;
  world.dialogs.ShowInTurn(Turn::NoWindowUp, Cat("name ", profile), [this, profile] {
    if (platform.profiles.Current().name != profile || !platform.profiles.HasNumberedName(profile)) return;
    world.dialogs.DialogWindowShow(NewProfileDialog::NAME, "rename");
  });
}

void ProfileDialog::NewDown() {
  world.dialogs.Get<NewProfileDialog>().is_fromdialogprofile = true;
  world.dialogs.DialogWindowShow(NewProfileDialog::NAME, "add", ShowFrom::Pointer);
}

void ProfileDialog::DeleteDown() { world.dialogs.ShowMessage("delprofile", ShowFrom::Pointer); }

}  // namespace curio
