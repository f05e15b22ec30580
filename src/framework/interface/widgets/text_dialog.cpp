/*
 * Shows a short message in a frame fitted to its text and closes it on a press. TextDialog decides
 * when to show and hide, while its skin measures the text, builds the frame and runs the fades. A
 * press travels back from the skin through the callback given at construction, to MouseDown and so
 * to Hide.
 */
#include "framework/interface/widgets/text_dialog.h"

#include "framework/interface/frames.h"
#include "framework/interface/interface.h"

namespace curio {
namespace {

constexpr std::string_view BOX = "obj_int_dialog_impl";
constexpr FrameCells GRID_CELLS{.corner = {109, 109}, .mid = {2, 2}};
constexpr FrameLimits GRID_LIMITS{.w = {.border = 50, .min = 220, .max = 600},
                                  .h = {.border = 50, .min = 220, .max = 500}};
constexpr double SHOW_ANIM_TIME = 0.3;

}  // namespace

TextDialogSkin::TextDialogSkin(World& world, Callback press)
    : WidgetSkin(world, "int_dialog_impl"), press_(std::move(press)) {}

void TextDialogSkin::Init() { Object("obj_dialog_transpanent").OnPress(press_); }

void TextDialogSkin::SetText(std::string_view text_id) const {
  // The size is read after the new text is set, so the frame fits this message and not the one
  // before.
  const Vec2 text_size = Object("txt_int_dialog").Text(text_id)->size;
  FrameGridSet(scene, "int_dialog", GetParamsForGrid(GRID_LIMITS, text_size), GRID_CELLS);
}

void TextDialogSkin::ShowAnim(Callback on_end) const {
  // HideAnim takes the entry off the list without naming it, so each ShowAnim needs one HideAnim
  // to match.
  world.interface.AddIntToList("int_dialog");
  Object(BOX).Alpha(0).AnimateTo(Property::Alpha, 1, SHOW_ANIM_TIME, Curve::EaseOut, std::move(on_end));
}

void TextDialogSkin::HideAnim(Callback on_end) const {
  world.interface.RemoveIntFromList();
  // A box closed while still fading in jumps to full opacity first, so the fade out has its full
  // range.
  Object(BOX).Alpha(1).AnimateTo(Property::Alpha, 0, SHOW_ANIM_TIME, Curve::EaseOut, std::move(on_end));
}

TextDialog::TextDialog(World& world) : Widget(world, "int_dialog"), skin_(world, [this] { MouseDown(); }) {}

void TextDialog::Init(double z) {
  LoadImplementation(skin_);
  Attach(z);
}

void TextDialog::Show(std::string_view dialog_text, Vec2 pos) {
  skin_.SetText(dialog_text);
  Root().Pos(pos);
  // With the skin at the widget's origin, the position given to the root alone decides where the
  // box appears.
  skin_.Root().Pos(0, 0);
  // It can be clicked away while it still fades in.
  skin_.ShowAnim(BeginShow(Object(BOX).Input(true)));
}

void TextDialog::Hide() { skin_.HideAnim(BeginHide(Object(BOX))); }

}  // namespace curio
