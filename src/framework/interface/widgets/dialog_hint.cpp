#include "framework/interface/widgets/dialog_hint.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/interface/interface.h"
#include "framework/interface/place_names.h"
#include "framework/rules/cursors.h"
#include "framework/rules/hint_effects.h"
#include "framework/rules/hints.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr std::string_view DIALOG = "obj_int_dialog_hint_impl";
constexpr std::string_view PICTURE_AREA = "obj_int_dialog_hint_teleport";
constexpr std::string_view TRAVEL_BUTTON = "obj_int_dialog_hint_teleport_button";
constexpr std::string_view TITLE = "txt_int_dialog_hint_room_name";
constexpr double TITLE_MARGIN = 20;  // from each side of the panel

Keys DialogFade(double from, double to) { return Eased(Curve::EaseOut, {{0, from}, {SHOW_ANIM_TIME, to}}); }

}  // namespace

void DialogHint::Init(double z) {
  Attach(z);
  title_size_.Take(Object(TITLE));
  world.cursors.ShowOver(Object(PICTURE_AREA), CURSOR_HAND);
  BindButton(TRAVEL_BUTTON, {}, {.glow = "spr_int_dialog_hint_teleport_focus"});
}

void DialogHint::Show(std::string_view room) {
  world.interface.AddIntToList(Name());
  const ProfileState& profile = world.profile_state;
  const std::string& chapter = profile.Progress(world.chapter.current.value_or(profile.currentprogress)).common.chapter;
  Object("spr_int_dialog_hint").Visible(true).Resource(Cat("assets/levels/", chapter, "/", room, "/miniback"));
  // A place without a title of its own, such as a chapter's hand-over, gets a plain one rather than a bare text id.
  const std::string title = "pop_" + BareName(room);
  const ObjectRef caption = Object(TITLE).Text(platform.strings.Has(title) ? title : "str_int_dialog_hint_elsewhere");
  if (const ObjectRef panel = Object("spr_int_dialog_hint_back")) {
    FitPlaceName(platform.fonts, caption, title_size_.font_size, panel->DrawnArea().w - 2 * TITLE_MARGIN);
  }

  const auto travel = [this, room = std::string(room)] { MouseDown(room); };
  Object(PICTURE_AREA).OnPress(travel);
  Object(TRAVEL_BUTTON).OnPress(travel);

  PlaySfx("common/audio/aud_open_zz");
  Object(DIALOG).Enabled(true).Pos(FIELD_CENTER).Animate(Property::Alpha, DialogFade(0, 1));
}

// A close-up that opens hides this dialog, open or not, after the view has joined the list of overlays: so the
// dialog takes out its own entry, not the top one.
void DialogHint::Hide() {
  world.interface.RemoveIntFromList(Name());
  const ObjectRef dialog = Object(DIALOG);
  dialog.Animate(Property::Alpha, DialogFade(1, 0), BeginHide(dialog, [this] {
                   world.hints.dialog.reset();
                   world.hint_effects.DeleteHintFx();
                 }));
}

void DialogHint::MouseDown(std::string_view dialog_room) {
  world.navigation.GotoRoom(dialog_room);
  Hide();
  world.hints.dialog.reset();
  PlaySfx("common/audio/aud_teleport");
}

}  // namespace curio
