#include "framework/core/dialogs.h"

#include "framework/core/dialogs/consent_dialog.h"
#include "framework/core/dialogs/custom_mode_dialog.h"
#include "framework/core/dialogs/game_mode_dialog.h"
#include "framework/core/dialogs/message_dialog.h"
#include "framework/core/dialogs/new_profile_dialog.h"
#include "framework/core/dialogs/options_dialog.h"
#include "framework/core/dialogs/play_choice_dialog.h"
#include "framework/core/dialogs/profile_dialog.h"
#include "framework/core/dialogs/screen_mode_notice.h"
#include "framework/interface/hud.h"
#include "framework/rules/audio.h"
#include "framework/rules/control_feedback.h"
#include "platform/format.h"
#include "platform/pointer.h"

namespace curio {
namespace {

std::string WindowOf(std::string_view dlgname) { return Cat("wnd_dialog_", dlgname); }

}  // namespace

void Dialog::Close() { world.dialogs.DialogWindowHide(name); }

void Dialogs::Init() {
  Add<MessageDialog>();
  Add<ConsentDialog>();
  Add<NewProfileDialog>();
  Add<ProfileDialog>();
  Add<PlayChoiceDialog>();
  Add<GameModeDialog>();
  Add<CustomModeDialog>();
  Add<OptionsDialog>();
  Add<ScreenModeNotice>();
  for (const auto& [name, dialog] : entries_) scene.Load(Cat("assets/shared/dialogs/dialog_", name));

  Expose("common.dialog.ButtonMouseDown",
         [this](const std::string& dialog, const std::string& button, const Value& param) {
           ButtonMouseDown(dialog, button, param.IsNull() ? "" : param.ToString());
         });
  Expose("common.DialogWindowShow", [this](const std::string& dialog, const std::optional<std::string>& param,
                                           std::optional<bool> showfromcursor) {
    DialogWindowShow(dialog, param.value_or(""), showfromcursor.value_or(false) ? ShowFrom::Pointer : ShowFrom::Center);
  });
  Expose("common.DialogWindowHide", [this](const std::string& dialog) { DialogWindowHide(dialog); });
  Expose("common.button_click_sound", [this] { button_click_sound(); });
}

Dialog* Dialogs::Find(std::string_view dlgname) const {
  const auto found = entries_.find(dlgname);
  return found == entries_.end() ? nullptr : found->second;
}

Dialog& Dialogs::Require(std::string_view dlgname) const {
  Dialog* dialog = Find(dlgname);
  if (!dialog) throw ScriptError(Cat("there is no dialog '", dlgname, "'"));
  return *dialog;
}

void Dialogs::DialogWindowShow(std::string_view dlgname, std::string_view trgparam, ShowFrom from) {
  Dialog& dialog = Require(dlgname);
  const Vec2 pos_beg = from == ShowFrom::Pointer ? platform.pointer.Pos() : FIELD_CENTER;
  world.hud.WindowShow(WindowOf(dlgname),
                       [&dialog, param = std::string(trgparam), pos_beg] { dialog.Open(param, pos_beg); });
}

void Dialogs::DialogWindowHide(std::string_view dlgname) { world.hud.WindowHide(WindowOf(dlgname)); }

void Dialogs::ShowMessage(std::string_view row, ShowFrom from) { Get<MessageDialog>().Show(row, from); }

void Dialogs::ButtonMouseDown(std::string_view dialog_name, std::string_view dialog_button, std::string_view param) {
  world.feedback.DialogButtonMouseDown(dialog_name, dialog_button);
  Require(dialog_name).ButtonMouseDown(dialog_button, param);
}

void Dialogs::ButtonsSet(std::string_view dialog_name, ButtonRow row) {
  Object(Cat("dialog_", dialog_name, "_button_left")).Enabled(row.left);
  Object(Cat("dialog_", dialog_name, "_button_center")).Enabled(row.center);
  Object(Cat("dialog_", dialog_name, "_button_right")).Enabled(row.right);
}

void Dialogs::button_click_sound() { world.audio.PlaySfx("common/audio/aud_click_menu"); }

}  // namespace curio
