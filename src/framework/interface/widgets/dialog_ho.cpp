/*
 * Opens the panel of a solved search by growing one part of it while the body fades in, and closes
 * it by the reverse. A press on the button, the picture or the surroundings takes one path: the
 * widget hides, then sends its event with the name that Show stored. The skin holds the animations
 * and the press handlers, and the widget holds the name.
 */
#include "framework/interface/widgets/dialog_ho.h"

#include <utility>

#include "framework/core/chapter_loader.h"
#include "framework/core/events.h"
#include "framework/core/location.h"
#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/interface.h"
#include "framework/rules/cursors.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view BODY = "obj_int_dialog_ho_impl";
constexpr std::string_view GROWING_PART = "obj_int_dialog_ho_root";
constexpr std::string_view BUTTON = "obj_int_dialog_ho_button";
constexpr std::string_view PICTURE_AREA = "obj_int_dialog_ho_focus";
constexpr std::string_view SURROUNDINGS = "obj_int_dialog_ho_exit";
constexpr std::string_view TRUMPETS[] = {"anm_int_dialog_ho_trumpet_1", "anm_int_dialog_ho_trumpet_2"};
constexpr double SHOW_ANIM_TIME = 0.6;

}  // namespace

DialogHoSkin::DialogHoSkin(World& world, Callback press)
    : WidgetSkin(world, "int_dialog_ho_impl"), press_(std::move(press)) {}

void DialogHoSkin::Init() {
  BindDialogButton(BUTTON, press_, "int_dialog_ho_button");
  // Z -1 keeps the surroundings behind the rest of the body, so that they do not cover the button
  // and the picture.
  world.cursors.ShowOver(Object(SURROUNDINGS).AttachTo(BODY).Z(-1), CURSOR_DOWN);
  world.cursors.ShowOver(Object(PICTURE_AREA), CURSOR_GET);
  BindPresses();
}

void DialogHoSkin::BindPresses() const {
  for (const std::string_view area : {BUTTON, SURROUNDINGS, PICTURE_AREA}) Object(area).OnPress(press_);
}

void DialogHoSkin::ShowAnim(Callback on_end) const {
  world.interface.AddIntToList("int_dialog_ho");
  PlaySfx("common/audio/aud_ho_win");
  // The trumpets rest on their first frame until the growth ends, and start only after on_end has
  // run.
  for (const std::string_view trumpet : TRUMPETS) Object(trumpet).Playing(false).Frame(0);
  Object(GROWING_PART).Scale(0).AnimateTo(Property::Scale, 1, SHOW_ANIM_TIME, Curve::EaseOut, [this, on_end] {
    Call(on_end);
    for (const std::string_view trumpet : TRUMPETS) Object(trumpet).Playing(true);
  });
  // Alpha stays 0 for the first 0.3 s and rises to 1 by 0.6 s, so the panel is already partly
  // grown when it appears.
  Object(BODY).Animate(Property::Alpha, Eased(Curve::EaseOut, {{0, 0}, {SHOW_ANIM_TIME / 2, 0}, {SHOW_ANIM_TIME, 1}}));
}

void DialogHoSkin::HideAnim(Callback on_end) const {
  world.interface.RemoveIntFromList();
  PlaySfx("common/audio/aud_get_inv_sfx");
  Object(GROWING_PART).Scale(1).AnimateTo(Property::Scale, 0, SHOW_ANIM_TIME, Curve::EaseIn, std::move(on_end));
  // The body is invisible after 0.3 s, but on_end waits for the shrinking, which takes the full
  // 0.6 s.
  Object(BODY).Animate(Property::Alpha, Eased(Curve::EaseIn, {{0, 1}, {SHOW_ANIM_TIME / 2, 0}, {SHOW_ANIM_TIME, 0}}));
  // The location is told as the closing starts, not when it ends. Without a location for the
  // current room this step is skipped.
  if (Location* location = world.chapter.FindLocation(world.room.GetCurrent())) location->CompleteAnimFunc();
}

DialogHo::DialogHo(World& world) : Widget(world, "int_dialog_ho"), skin_(world, [this] { MouseDown(); }) {}

void DialogHo::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
}

void DialogHo::Show(std::string_view ho_name) {
  Object(Cat("spr_", BareName(ho_name), "_win")).AttachTo("obj_int_dialog_ho").Active(true).Visible(true).Input(false);
  ho_name_ = ho_name;
  // It can be clicked away while it still opens.
  skin_.ShowAnim(BeginShow(Object(BODY).Input(true)));
}

void DialogHo::Hide() {
  // The surroundings have no handler while the panel closes. The end callback binds all three
  // areas again for the next Show.
  Object(SURROUNDINGS).OnPress({});
  skin_.HideAnim(BeginHide(Object(BODY), [this] { skin_.BindPresses(); }));
}

void DialogHo::MouseDown() {
  Hide();
  // The exchange empties the name as it is sent. Hide comes first, so the location's
  // CompleteAnimFunc has been called before the event goes out.
  Send(msg::Event_DialogHo_Hide{.ho_name = std::exchange(ho_name_, std::nullopt)});
}

}  // namespace curio
