/*
 * Presents a character conversation: a text box from the skin with the character's object attached
 * behind it. Show builds the object's name and fades in, ChangePhrase swaps the text between two
 * animations, and Hide leads to Closed, which detaches the object. Throughout, object_current_
 * tells whether a conversation exists, and pausing and resuming do nothing without one. Clicks are
 * passed on to the conversation rules, which decide what follows.
 */
#include "framework/interface/widgets/dialog_character.h"

#include "framework/core/object_names.h"
#include "framework/core/room_switcher.h"
#include "framework/rules/conversations.h"
#include "framework/rules/touch.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/sound.h"

namespace curio {
namespace {

constexpr double BEHIND_THE_BOX = -1000;

}  // namespace

DialogCharacter::DialogCharacter(World& world)
    : StoryDialog(world, "int_dialog_character"), skin_(world, [this] { SkipClick(); }) {}

void DialogCharacter::Init(double z) { SetUp(skin_, z); }

void DialogCharacter::Show(std::string_view object_name) {
  object_current_ = Cat("dlg_", BareName(world.room.GetCurrent()), "_", object_name);
  closing_ = false;
  // Input stays off until the show animation ends, so the box cannot be skipped while it appears.
  skin_.Root().Input(false);
  Root().Enabled(true);
  skin_.UpdatePrompt();
  FitToLabel("obj_int_dialog_character_continue", "txt_int_dialog_character_continue");
  skin_.ShowAnim([this] { skin_.Root().Input(true); });
  Object(*object_current_).Z(BEHIND_THE_BOX).AttachTo(skin_.Root());
}

void DialogCharacter::Hide() {
  closing_ = true;
  skin_.Root().Input(false);
  skin_.HideAnim([this] { Closed(); });
}

void DialogCharacter::ChangePhrase(std::string_view new_text_id, int phr_num) {
  // The text id is copied into a string because the callback runs later, when the caller's view
  // may no longer be valid.
  skin_.ChangeBeginAnim(phr_num, [this, text_id = std::string(new_text_id)] {
    Object("txt_int_dialog_character").Text(text_id);
    // A change that outlasts a skip must not let the fading box be skipped again.
    skin_.ChangeProcAnim([this] { skin_.Root().Input(!closing_); });
  });
}

void DialogCharacter::SkipClick() {
  world.port.skip_click = true;
  world.conversations.DialogCharacterSkipClick();
}

void DialogCharacter::HideAndPause() {
  if (!object_current_) return;
  Root().Enabled(false);
  platform.sound.PauseAll();
}

void DialogCharacter::ShowAndUnPause() {
  if (!object_current_) return;
  Root().Enabled(true);
  platform.sound.ResumeAll();
}

void DialogCharacter::Closed() {
  Root().Enabled(false);
  // A second call finds the name already reset and stops, so the object is detached and reported
  // once.
  if (!object_current_) return;
  const ObjectRef conversation = Object(*object_current_).Detach();
  if (platform.device.IsMobile()) {
    // Reporting needs the name, so the reset comes last. On mobile the conversation's graphics are
    // also unloaded once it is detached.
    ReportClosed(*object_current_);
    conversation.GraphicsLoaded(false);
  }
  object_current_.reset();
}

}  // namespace curio
