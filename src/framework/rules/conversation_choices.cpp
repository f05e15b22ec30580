// The phrases that offer choices on a sliding panel, and those that hand an item over.

#include <algorithm>

#include "framework/interface/frames.h"
#include "framework/interface/widgets/dialog_character_skin.h"
#include "framework/rules/audio.h"
#include "framework/rules/conversations.h"
#include "framework/rules/locks.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view PANEL = "grd_int_dialog_character_choise";
constexpr std::string_view ICON_FOLDER = "assets/interface/resources/dialog_character/icons/";
constexpr int SLOT_COUNT = 3;
constexpr double SLIDE_TIME = 0.5;
// X positions of the panel, which is moved aside as well as made deaf to input when it is not in
// use.
constexpr double OUT_OF_VIEW = DialogCharacterSkin::HIDE_CHOISE_POS_X;
constexpr double IN_VIEW = DialogCharacterSkin::SHOW_CHOISE_POS_X;
constexpr double ITEM_Z = 101;

// Slots count from 1.
std::string SlotName(int slot) { return Cat("spr_int_dialog_character_choise_", slot); }

// Spreads the slots evenly around 0. Three slots lie at -98, 0 and 98, two at -60 and 60, and a
// single one at 0.
double SlotY(int slot, int count) {
  const double spacing = count == 2 ? 120 : 98;
  return (slot - (count + 1) / 2.0) * spacing;
}

// The height of the texts counts only beyond two choices: three texts of 40 each give 120 + 300 =
// 420.
double PanelHeight(int count, double texts_height) {
  if (count == 1) return 206;
  if (count == 2) return 308;
  return texts_height + 300;
}

Keys Slide(double from, double to) { return Eased(Curve::EaseInOut, {{0, from}, {SLIDE_TIME, to}}); }

}  // namespace

void Conversations::DialogCharacterType_question(int number) {
  continue_visible = false;
  DialogCharacterShowDialogQuestions(number, Row(number).versions, Row(number).time);
}

// Offers the parent question's remaining choices again. The one that led here was already erased
// by DialogCharacterChoiceClk, and the wait is the answer's own time, not the question's.
void Conversations::DialogCharacterType_answer(int number) {
  continue_visible = false;
  const Phrase& answer = Row(number);
  const Phrase& question = Row(answer.parent);
  if (!question.versions.empty())
    return DialogCharacterShowDialogQuestions(answer.parent, question.versions, answer.time);

  // Once its choices are all taken, a question may lead to an answer that offers choices of its own.
  const int following = Following(answer.parent);
  // Row throws for a number outside the list, so a question whose choices can run out needs a
  // phrase to follow it.
  const Phrase& next = Row(following);
  if (next.type == PhraseType::Answer) {
    DialogCharacterShowDialogQuestions(next.parent, next.versions, answer.time);
  } else {
    AwaitPress([this, following] { DialogCharacterShowPhrase(following); });
  }
}

void Conversations::DialogCharacterShowDialogQuestions(int question, const std::vector<Choice>& choices, double time) {
  const int count = static_cast<int>(choices.size());
  double texts_height = 0;
  // Stays on the last filled slot, so that the clearing loop begins at the first unused one: with
  // two choices it clears only slot 3.
  int slot = 0;
  for (const Choice& choice : choices) {
    texts_height += FillChoiceSlot(++slot, question, choice);
    Object(SlotName(slot)).Y(SlotY(slot, count));
  }
  while (++slot <= SLOT_COUNT) Object(SlotName(slot)).Alpha(0).Input(false);
  FrameGridSet(scene, "int_dialog_character_choise",
               {DialogCharacterSkin::GRID_FIXED_W, PanelHeight(count, texts_height)}, DialogCharacterSkin::GRID_CELLS);

  // A press cuts the wait short: the slide replaces this animation, and its end callback with it.
  const Callback slide_in = [this] { DialogCharacterDialogQuestionsAnim(); };
  AwaitPress(slide_in);
  // The slide is part of the given time: with 2 seconds it starts after 1.5 and ends at 2. Times
  // under 0.5 start it at once.
  const double wait = std::max(0.0, time - SLIDE_TIME);
  // Both keys hold the same position, so this animation is only a timer for the slide. Input stays
  // off until the panel has arrived.
  Object(PANEL).Input(false).Animate(Property::X, {{0, OUT_OF_VIEW}, {wait, OUT_OF_VIEW}}, slide_in);
}

// Answers the height of the slot's text.
double Conversations::FillChoiceSlot(int slot, int question, const Choice& choice) {
  const std::string name = SlotName(slot);
  if (!choice.icon.empty()) {
    Object(name + "_picture").Resource(Cat(ICON_FOLDER, choice.icon)).Alpha(1);
    Object(name + "_picture_focus").Resource(Cat(ICON_FOLDER, choice.icon, "_focus"));
  }
  // Captures the answer's number, not the choice itself, which the press erases from its list.
  Object(name).Alpha(1).Input(true).OnPress(
      [this, answer = choice.phrase, question] { DialogCharacterChoiceClk(answer, question); });
  const ObjectRef text = Object(Cat("txt_int_dialog_character_choise_", slot));
  // For the stem "shop_local", question 3 and id 2 the text is "str_shop_local_3_question_2". The
  // id was given at the start, so a choice keeps its text when it moves to another slot.
  return text.Text(Cat("str_", stem_, "_", question, "_question_", choice.id))->size.y;
}

void Conversations::DialogCharacterDialogQuestionsAnim() {
  world.locks.Lock(true);
  world.audio.PlaySfx("common/audio/aud_answers_open");
  Object(PANEL).Animate(Property::X, Slide(OUT_OF_VIEW, IN_VIEW), [this] {
    world.locks.Lock(false);
    Object(PANEL).Input(true);
    // Drops the handler that cuts the wait short, or a later press beside the choices would play
    // the slide again.
    PressArea().OnPress({});
  });
}

void Conversations::DialogCharacterChoiceClk(int answer, int question) {
  world.audio.StopAllVoc();
  std::vector<Choice>& choices = Row(question).versions;
  // Erased before the answer is shown, because DialogCharacterType_answer tests whether the list
  // is empty. A choice that is not in this question's list erases nothing.
  if (const auto taken = std::ranges::find(choices, answer, &Choice::phrase); taken != choices.end()) {
    choices.erase(taken);
  }
  world.locks.Lock(true);
  world.audio.PlaySfx("common/audio/aud_answers_close");
  Object(PANEL).Animate(Property::X, Slide(IN_VIEW, OUT_OF_VIEW), [this, answer] {
    world.locks.Lock(false);
    // Must come before the next phrase, which may fill the slots and start the panel's wait at
    // once; clearing afterwards would undo both.
    PutChoicesAway();
    DialogCharacterShowPhrase(answer);
  });
}

void Conversations::PutChoicesAway() {
  // Stopping the animation also cancels a waiting slide, so the panel does not open after a skip.
  Object(PANEL).StopAnimation(Property::X).X(OUT_OF_VIEW).Input(false);
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) Object(SlotName(slot)).Alpha(0).Input(false);
}

void Conversations::DialogCharacterType_attach(int number) {
  world.audio.PlaySfx("common/audio/aud_interactive_begin");
  const ObjectRef item = Part("mmg").Input(true).Z(ITEM_Z).AttachTo("int_dialog_character_impl");
  // The handler is bound now but stays out of reach until DialogCharacterType_attach_end turns
  // input on.
  PressArea().Input(false).OnPress([this, number] { LeaveAttachPhrase(number); });
  // The phrase's func_start runs when the item has faded in. DialogCharacterShowPhrase therefore
  // leaves it out for this type.
  FadeLocked(item, 0, 1, Row(number).func_start);
  TextPanel().Animate(Property::Alpha, {{0, 1}, {FADE_TIME, 0}});
}

void Conversations::DialogCharacterType_attach_end() { PressArea().Input(true); }

void Conversations::LeaveAttachPhrase(int number) {
  FadeLocked(Part("mmg"), 1, 0, [this, number] {
    // Undoes the AttachTo of DialogCharacterType_attach once the item is out of sight, before the
    // next phrase begins.
    Part("mmg").Detach();
    DialogCharacterShowPhrase(Following(number));
  });
}

}  // namespace curio
