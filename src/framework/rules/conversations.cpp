// Starting, advancing and ending a conversation. conversation_choices.cpp has the phrases that do more than wait.

#include "framework/rules/conversations.h"

#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "framework/core/profile_state.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_character.h"
#include "framework/rules/audio.h"
#include "framework/rules/interface_toggle.h"
#include "framework/rules/locks.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double SPEAKER_SCALE = 1.05;
constexpr double SPEAKER_Z = 10;
constexpr Color LISTENER_TINT{0.4, 0.4, 0.4};

}  // namespace

void Conversations::Init() {
  Expose("common_impl.DialogCharacterSkipClick", [this] { DialogCharacterSkipClick(); });
  Expose("common_impl.DialogCharacterType_attach_end", [this] { DialogCharacterType_attach_end(); });
}

void Conversations::DialogCharacterStart(std::string_view name, std::vector<Phrase> phrases, Callback func_end,
                                         std::string_view fade_object) {
  // The list and the stem come first, since Row, Stage and Part, used further down, depend on
  // them.
  phrases_ = std::move(phrases);
  stem_ = Cat(BareName(world.room.GetCurrent()), "_", name);
  func_end_ = std::move(func_end);
  fade_object_ = fade_object;
  running_ = true;
  for (Phrase& phrase : phrases_) {
    int id = 0;
    // Numbered before any choice is taken, so the ids keep the original positions when the list
    // shrinks.
    for (Choice& choice : phrase.versions) choice.id = ++id;
  }

  world.interface_toggle.InterfaceSetVisible(false);
  FadeLocked(Stage(), 0, 1);
  world.audio.VolumeFadingOn();
  world.hud.DialogCharacterShow(name);
  DialogCharacterShowPhrase();
  Object(fade_object_).Animate(Property::Alpha, {{0, 1}, {FADE_TIME, 0}});
}

void Conversations::DialogCharacterShow(std::string_view name) {
  // A number left from the last conversation would make the first phrase stop the wrong voice.
  current_phrase_ = 1;
  if (auto* box = world.interface.Find<DialogCharacter>()) box->Show(name);
}

void Conversations::DialogCharacterShowPhrase(int number) {
  // A phrase's own function may come back to go on after the player has skipped.
  if (!running_) return;
  // Running past the list is the normal end: after the last of five phrases, Following gives 6 and
  // the conversation closes.
  if (std::cmp_greater(number, phrases_.size())) return DialogCharacterHide();

  // A copy, because the functions called below may start another conversation and replace the list
  // while this phrase is still in use.
  const Phrase phrase = Row(number);
  // Stops the voice of the phrase being left, so it has to come before current_phrase_ changes.
  world.audio.StopAudio(AudioType::Voc, Voice(current_phrase_));
  current_phrase_ = number;
  DialogCharacterStopAllVid(false);
  switch (phrase.type) {
    case PhraseType::Continue: DialogCharacterType_continue(number); break;
    case PhraseType::Question: DialogCharacterType_question(number); break;
    case PhraseType::Answer: DialogCharacterType_answer(number); break;
    case PhraseType::Attach: DialogCharacterType_attach(number); break;
  }
  // An attach phrase has no text or voice of its own, and its func_start waits for the item's
  // fade.
  if (phrase.type != PhraseType::Attach) {
    Speak(number);
    Call(phrase.func_start);
  }
  DialogCharacterChangeCharacters(phrase.character);
}

void Conversations::Speak(int number) {
  if (auto* box = world.interface.Find<DialogCharacter>()) box->ChangePhrase(Cat("str_", stem_, "_", number), number);
  world.audio.PlayVoc(Voice(number));
  Object(Cat("vid_", stem_, "_", number)).Visible(true).Play();
}

void Conversations::DialogCharacterType_continue(int number) {
  continue_visible = true;
  // The following number is not checked here; DialogCharacterShowPhrase takes one past the end as
  // the signal to close.
  const Callback go_on = [this, following = Following(number)] { DialogCharacterShowPhrase(following); };
  AwaitPress([this, go_on, func_fin = Row(number).func_fin] {
    if (!func_fin) return go_on();
    // Takes the handler away so that a second press cannot start func_fin again while the
    // conversation waits for go_on.
    PressArea().OnPress({});
    func_fin(go_on);
  });
}

void Conversations::DialogCharacterChangeCharacters(std::string_view character) {
  if (character.empty() || character == current_character_) return;
  // Empty for the first speaker of a conversation, who has nobody to replace.
  const ObjectRef previous = current_character_.empty() ? ObjectRef{} : Part(current_character_);
  current_character_ = character;
  // The first phrase settles this for the whole conversation; the flag on later ones is not read.
  if (Row(1).only_one) {
    ShowAlone(previous, Part(character));
  } else {
    ShowInGroup(previous, Part(character));
  }
}

void Conversations::ShowAlone(const ObjectRef& previous, const ObjectRef& speaker) {
  if (previous) previous.Alpha(0);
  speaker.Alpha(1).Active(true);
}

void Conversations::ShowInGroup(const ObjectRef& previous, const ObjectRef& speaker) {
  // Starts at the present scale, so a speaker replaced in mid-growth shrinks without a jump.
  if (previous) previous.Z(1).Animate(Property::Scale, {{0, previous->scale.x}, {FADE_TIME, 1}});
  // Dims the whole group first; the speaker's tint is cleared afterwards and would be lost in the
  // reverse order.
  for (const ObjectRef& character : Part("characters").Children()) character.Tint(LISTENER_TINT);
  speaker.Z(SPEAKER_Z).Tint({}).Animate(Property::Scale, {{0, 1}, {FADE_TIME, SPEAKER_SCALE}});
}

// Walks three levels, from characters through poses to lips, and stops the "vid" objects. With
// keep_visible, those in view stay and hidden ones remain hidden.
void Conversations::DialogCharacterStopAllVid(bool keep_visible) {
  for (const ObjectRef& character : Part("characters").Children()) {
    for (const ObjectRef& pose : character.Children()) {
      for (const ObjectRef& lips : pose.Children()) {
        if (HasPrefix(lips->name, "vid")) lips.Playing(false).Visible(keep_visible && lips->visible);
      }
    }
  }
}

void Conversations::DialogCharacterHide() {
  // Clears the flag and tests its old value in one step, so a skip during the closing fade does
  // not end the conversation twice.
  if (!std::exchange(running_, false)) return;
  world.audio.StopAllVoc();
  world.audio.VolumeFadingOff();
  world.hud.DialogCharacterHide();
  // Otherwise a next conversation opening with the same character would take it for the present
  // speaker and not show it.
  current_character_.clear();
  PressArea().Input(false);
  PutChoicesAway();
  FadeLocked(Stage(), 1, 0, [this] { Finish(); });
  Object(fade_object_).Animate(Property::Alpha, {{0, 0}, {FADE_TIME, 1}});
}

void Conversations::Finish() {
  world.interface_toggle.InterfaceSetVisible(true);
  Call(func_end_);
  if (const ObjectRef stage = Stage()) stage.Detach();
  if (const ObjectRef item = Part("mmg")) item.Detach();
  // An attach phrase fades this panel to 0, so it is restored for the next conversation.
  TextPanel().Alpha(1);
}

void Conversations::DialogCharacterSkipClick() {
  DialogCharacterHide();
  // Runs after the hide with the videos kept in view, so the faces stay whole while the stage
  // fades out.
  DialogCharacterStopAllVid(true);
}

Phrase& Conversations::Row(int number) {
  // Phrases count from 1 and the vector from 0. Zero matters too: it is the default of an answer's
  // parent and of a choice's phrase.
  if (number < 1 || std::cmp_greater(number, phrases_.size())) {
    throw ScriptError(Cat("the conversation '", stem_, "' has no phrase ", number));
  }
  return phrases_[static_cast<size_t>(number - 1)];
}

ObjectRef Conversations::Stage() const { return Object("dlg_" + stem_); }

ObjectRef Conversations::Part(std::string_view tail) const { return Object(Cat("obj_", stem_, "_", tail)); }

// Voice files leave out the first word of the location's name. They lie in the folder that the chapter of the
// progress in play names, if it names one.
std::string Conversations::Voice(int number) const {
  const ChapterEntry* chapter = world.game.modules.FindChapter(world.profile_state.Progress().common.chapter);
  const std::string folder = chapter && !chapter->voice_folder.empty() ? chapter->voice_folder + "/" : "";
  // With the stem "shop_local", phrase 3 and the folder "one" this is
  // "common/audio/one/aud_local_3_voc".
  return Cat("common/audio/", folder, "aud_", BareName(stem_), "_", number, "_voc");
}

void Conversations::FadeLocked(const ObjectRef& object, double from, double to, Callback then) {
  // Holds the lock for the length of the fade and releases it before `then`, which may start a
  // locked fade of its own.
  world.locks.Lock(true);
  object.Animate(Property::Alpha, {{0, from}, {FADE_TIME, to}}, [this, then = std::move(then)] {
    world.locks.Lock(false);
    Call(then);
  });
}

}  // namespace curio
