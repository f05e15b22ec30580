/*
 * Fades the conversation's phrase out and back in around a change, and picks which prompt stands
 * with it. The two fades are separate calls joined by the caller through on_end.
 */
#include "framework/interface/widgets/dialog_character_skin.h"

#include "framework/rules/conversations.h"

namespace curio {
namespace {

constexpr std::string_view PHRASE = "obj_int_dialog_character";
constexpr double CHANGE_ANIM_TIME = 0.8;  // out, then in

}  // namespace

DialogCharacterSkin::DialogCharacterSkin(World& world, Callback skip)
    : StoryDialogSkin(world,
                      {.widget = "int_dialog_character",
                       .skin = "int_dialog_character_impl",
                       .skip_button = "obj_int_dialog_character_skip",
                       .skip_glow = "spr_int_dialog_character_skip_focus",
                       .skip_pos_x = 938,
                       .show_anim_time = 0.6},
                      std::move(skip)) {}

void DialogCharacterSkin::ChangeBeginAnim(int phr_num, Callback on_end) const {
  // The callback runs before this returns, while for later phrases it waits for the fade.
  if (phr_num == 1) return Call(on_end);
  const ObjectRef phrase = Object(PHRASE);
  // The time shrinks with the alpha that is left, so an interrupted fade keeps its pace: 0.4 s
  // from alpha 1, 0.2 s from 0.5.
  phrase.AnimateTo(Property::Alpha, 0, phrase->alpha * CHANGE_ANIM_TIME / 2, Curve::EaseIn, std::move(on_end));
}

void DialogCharacterSkin::ChangeProcAnim(Callback on_end) const {
  UpdatePrompt();
  const ObjectRef phrase = Object(PHRASE);
  // Scaled by the alpha still missing: from 0.25 it takes 0.75 * 0.4 = 0.3 s.
  phrase.AnimateTo(Property::Alpha, 1, (1 - phrase->alpha) * CHANGE_ANIM_TIME / 2, Curve::EaseOut, std::move(on_end));
}

void DialogCharacterSkin::UpdatePrompt() const {
  Object("txt_int_dialog_character_continue")
      .Text(world.conversations.continue_visible ? "str_int_dialog_character_continue"
                                                 : "str_int_dialog_character_choise_question");
}

}  // namespace curio
