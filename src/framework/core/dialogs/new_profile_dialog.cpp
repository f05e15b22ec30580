#include "framework/core/dialogs/new_profile_dialog.h"

#include <algorithm>

#include "framework/core/dialogs.h"
#include "framework/core/dialogs/profile_dialog.h"
#include "framework/core/profiles.h"
#include "framework/core/trace.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/profile_names.h"
#include "platform/profile_store.h"

namespace curio {
namespace {

constexpr std::string_view FIELD = "ted_dialog_addprofile";
constexpr size_t MAX_NAME_BYTES = 10;
constexpr int EVENT_DIALOG_OPENED = 4;
constexpr int EVENT_PROFILE_CREATED = 5;

}  // namespace

void NewProfileDialog::Init() {
  Expose("common.dialog.addprofile.ButtonTap", [this](const std::string& word) { ButtonTap(word); });
  Expose("common.dialog.addprofile.BackspaceTap", [this] { BackspaceTap(); });
}

void NewProfileDialog::Open(std::string_view command, Vec2) {
  world.trace.LogTrace(Cat("addprofile command = ", command));
  Object("wnd_dialog_addprofile_keyboard").Enabled(true).Alpha(1);
  // A profile found again under a numbered name gets its name in this dialog too, from the profile dialog's OK.
  renamed_ = command == "rename" ? platform.profiles.Current().name : "";
  // Until the first key, from the keyboard on screen or a real one, which replaces it.
  platform.keyboard.Suggest(Object(FIELD).RawText(renamed_.empty() ? DefaultName() : renamed_).Visible(true));
  if (world.port.inDevices()) platform.bridge.ReportEvent(EVENT_DIALOG_OPENED);
  can_cancel_ = command == "add" || command == "rename";
  world.dialogs.ButtonsSet(name, {.left = can_cancel_, .center = !can_cancel_, .right = can_cancel_});
}

void NewProfileDialog::BackKeyPressed() {
  if (can_cancel_) Close();
}

void NewProfileDialog::ButtonMouseDown(std::string_view button, std::string_view) {
  if (button == "left" || button == "center") Down();
  if (button == "right") Close();
}

void NewProfileDialog::Down() {
  const std::string profile = ProfileNameTrim(Typed());
  if (ComparableName(profile).empty()) return world.dialogs.ShowMessage("emptyfield", ShowFrom::Pointer);
  if (HasHiddenCharacters(profile)) return world.dialogs.ShowMessage("badname", ShowFrom::Pointer);
  if (!renamed_.empty()) return Rename(profile);
  const auto is_taken = [&](const std::string& listed) { return ComparableName(listed) == ComparableName(profile); };
  if (std::ranges::any_of(platform.profiles.List(), is_taken)) {
    return world.dialogs.ShowMessage("existprofile", ShowFrom::Pointer);
  }
  world.profiles.BeforeAnotherGame([this, profile] { Create(profile); });
}

void NewProfileDialog::Create(const std::string& profile) {
  // A name that the list shows free is turned away where the disk fails to tell which numbers are free, which the
  // player is told once, or where a player that cannot be read now holds it.
  if (!platform.profiles.Add(profile)) {
    const bool unread = platform.profiles.Failures().TakeReadNotice();
    return world.dialogs.ShowMessage(unread ? "notadded" : "existprofile", ShowFrom::Pointer);
  }

  const std::vector<std::string> profiles = platform.profiles.List();
  auto& profile_dialog = world.dialogs.Get<ProfileDialog>();
  profile_dialog.current = static_cast<int>(profiles.size());
  world.profiles.ProfileSet(profiles.back(), true);
  if (std::exchange(is_fromdialogprofile, false)) profile_dialog.Refresh();
  if (world.port.inDevices()) platform.bridge.ReportEvent(EVENT_PROFILE_CREATED, profile);
  Close();
}

void NewProfileDialog::Rename(const std::string& profile) {
  if (!platform.profiles.Rename(renamed_, profile)) return world.dialogs.ShowMessage("existprofile", ShowFrom::Pointer);
  world.dialogs.Get<ProfileDialog>().Refresh();
  Close();
  // The list with the name may not have been saved.
  world.profiles.TellOfFailedSave();
}

void NewProfileDialog::ButtonTap(std::string_view word) {
  std::string text = PressKey(word);
  if (text.size() < MAX_NAME_BYTES) text += text.empty() ? ToUpper(word) : word;
  Object(FIELD).RawText(text);
}

void NewProfileDialog::BackspaceTap() {
  std::string text = PressKey("backspace");
  Utf8EraseBack(text);
  Object(FIELD).RawText(text);
}

std::string NewProfileDialog::PressKey(std::string_view key) {
  world.dialogs.button_click_sound();
  ButtonFadeOn(Cat("wnd_dialog_addprofile_", key));
  return platform.keyboard.TakeSuggestion() ? "" : Typed();
}

void NewProfileDialog::ButtonFadeOn(std::string_view key_object) {
  Object(key_object).Animate(Property::Tint, {{0, 1}, {0.15, 0.6}, {0.3, 1}});
}

std::string NewProfileDialog::DefaultName() const {
  const std::string language = world.port.ios_lang();
  if (language == "fr") return "JOUEUR";
  if (language == "de") return "SPIELER";
  return "PLAYER";
}

std::string NewProfileDialog::Typed() const { return Object(FIELD)->text.text; }

}  // namespace curio
