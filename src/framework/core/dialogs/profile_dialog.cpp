#include "framework/core/dialogs/profile_dialog.h"

#include <algorithm>

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/new_profile_dialog.h"
#include "framework/core/profiles.h"
#include "platform/format.h"
#include "platform/profile_store.h"

namespace curio {

void ProfileDialog::Refresh() {
  for (int slot = 1; slot <= PROFILES_COUNT; ++slot) {
    const std::string profile = NameIn(slot);
    Object(Cat("txt_dialog_profile_names_", slot)).RawText(profile).Input(!profile.empty());
  }
  SelectCurrentProfile();
  NameDown(current);
  const bool has_room = NameIn(PROFILES_COUNT).empty();
  Object("dialog_profile_button_center").Input(has_room).Tint(has_room ? Color{} : Color{0.5, 0.5, 0.5});
}

void ProfileDialog::SelectCurrentProfile() {
  const std::vector<std::string> profiles = platform.profiles.List();
  const auto found = std::ranges::find(profiles, platform.profiles.Current().name);
  if (found != profiles.end()) current = static_cast<int>(found - profiles.begin()) + 1;
}

std::string ProfileDialog::NameIn(int slot) const {
  const std::vector<std::string> profiles = platform.profiles.List();
  return slot >= 1 && slot <= std::ssize(profiles) ? profiles[static_cast<size_t>(slot - 1)] : "";
}

void ProfileDialog::ButtonMouseDown(std::string_view button, std::string_view param) {
  if (button == "name") NameDown(ParseInt(param).value());
  if (button == "left") OkDown();
  if (button == "center") NewDown();
  if (button == "right") DeleteDown();
}

void ProfileDialog::NameDown(int place_number) {
  current = place_number;
  if (const ObjectRef slot = Object(Cat("obj_dialog_profile_names_", current))) {
    Object("spr_dialog_profile_current_name").Pos(slot->pos);
  }
}

void ProfileDialog::OkDown() {
  Close();
  const std::string profile = SelectedName();
  world.profiles.ProfileSet(profile);
  if (platform.profiles.HasNumberedName(profile)) world.dialogs.DialogWindowShow(NewProfileDialog::NAME, "rename");
}

void ProfileDialog::NewDown() {
  world.dialogs.Get<NewProfileDialog>().is_fromdialogprofile = true;
  world.dialogs.DialogWindowShow(NewProfileDialog::NAME, "add", ShowFrom::Pointer);
}

void ProfileDialog::DeleteDown() { world.dialogs.ShowMessage("delprofile", ShowFrom::Pointer); }

}  // namespace curio
