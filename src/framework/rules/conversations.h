#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"

namespace curio {

enum class PhraseType {
  Continue,  // waits for a press
  Question,  // offers its choices until all are taken
  Answer,    // follows a choice, then brings the remaining ones back
  Attach,    // shows an item for the player to handle
};

struct Choice {
  std::string icon{};
  int phrase = 0;  // the answer that it leads to
  int id = 0;      // numbers its text; given when the conversation starts
};

// One phrase of a conversation. Phrases are numbered from 1, in list order.
struct Phrase {
  PhraseType type = PhraseType::Continue;
  std::string character{};  // empty: the speaker stays
  bool only_one = false;    // of the first phrase: show the speaker alone, not the whole group
  std::optional<int> next{};
  int parent = 0;  // of an answer: its question
  std::vector<Choice> versions{};
  double time = 2;  // until the choices are in view
  Callback func_start{};
  // Takes the press in place of the conversation, which waits until the function handed over is called.
  std::function<void(Callback go_on)> func_fin{};
};

// Runs a talking scene phrase by phrase in the conversation box. docs/scenes.md lists the objects and texts it expects.
class Conversations : public Module {
 public:
  using Module::Module;

  void Init();

  // `func_end` runs after the last phrase and after a skip. `fade_object` is faded out meanwhile.
  void DialogCharacterStart(std::string_view name, std::vector<Phrase> phrases, Callback func_end = {},
                            std::string_view fade_object = {});
  // Called back by the interface: opens the box.
  void DialogCharacterShow(std::string_view name);
  void DialogCharacterChangeCharacters(std::string_view character);
  void DialogCharacterStopAllVid(bool keep_visible);
  void DialogCharacterHide();
  bool IsRunning() const { return running_; }
  void DialogCharacterSkipClick();
  // The item of an attach phrase has been handled: a press now moves on.
  void DialogCharacterType_attach_end();

  // Whether the phrase waits for a press rather than for a choice.
  bool continue_visible = false;

 private:
  static constexpr double FADE_TIME = 0.3;

  Phrase& Row(int number);
  int Following(int number) { return Row(number).next.value_or(number + 1); }
  // One of the conversation's own objects: Part("talk") is "obj_shop_local_talk".
  ObjectRef Part(std::string_view tail) const;
  std::string Voice(int number) const;
  ObjectRef Stage() const;
  ObjectRef PressArea() const { return Object("obj_int_dialog_character_input"); }
  ObjectRef TextPanel() const { return Object("obj_int_dialog_character"); }
  void AwaitPress(Callback handler) { PressArea().Input(true).OnPress(std::move(handler)); }
  void FadeLocked(const ObjectRef& object, double from, double to, Callback then = {});

  void DialogCharacterShowPhrase(int number = 1);
  void Speak(int number);
  void ShowAlone(const ObjectRef& previous, const ObjectRef& speaker);
  void ShowInGroup(const ObjectRef& previous, const ObjectRef& speaker);
  void Finish();

  void DialogCharacterType_continue(int number);
  void DialogCharacterType_question(int number);
  void DialogCharacterType_answer(int number);
  void DialogCharacterType_attach(int number);
  void LeaveAttachPhrase(int number);

  void DialogCharacterShowDialogQuestions(int question, const std::vector<Choice>& choices, double time = 1);
  void PutChoicesAway();
  double FillChoiceSlot(int slot, int question, const Choice& choice);
  void DialogCharacterDialogQuestionsAnim();
  void DialogCharacterChoiceClk(int answer, int question);

  std::vector<Phrase> phrases_;
  std::string stem_;  // the location's name and the conversation's: "shop_local"
  Callback func_end_;
  std::string fade_object_;
  bool running_ = false;
  int current_phrase_ = 1;
  std::string current_character_;
};

}  // namespace curio
