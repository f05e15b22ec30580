/*
 * Runs whole conversations in the village level, pressing through phrases, answers and attached
 * items as a player would. Phrase numbers in next, parent and phrase count from 1 in the list
 * handed to Talk, and the same numbers pick texts and voices, such as str_street_twins_3. A
 * running conversation locks the input, ducks the sound and hides the interface; its end undoes
 * this and calls the end callback. The last test hides and restores an open zone without any
 * conversation.
 */
#include "framework/rules/conversations.h"

#include "framework/rules/audio.h"
#include "framework/rules/interface_toggle.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "village.h"

namespace curio {
namespace {

class ConversationTest : public VillageTest {
 protected:
  void Talk(std::string_view name, std::vector<Phrase> phrases, std::string_view fade_object = {}) {
    const Callback count_end = [this] { ++ends; };
    game.Act([&] { world().conversations.DialogCharacterStart(name, phrases, count_end, fade_object); });
  }

  void Press() { game.Play("click obj_int_dialog_character_input\n settle"); }
  std::string Said() { return game.Object("txt_int_dialog_character")->text.shown; }

  static std::vector<Phrase> Porter() { return {{.character = "talk", .only_one = true}, {}, {.character = "item"}}; }

  // Question 1 offers phrases 2, 3 and 4; each answer leads back to the choices still left, and
  // next = 5 is taken once all three are heard.
  static std::vector<Phrase> Interview() {
    return {{.type = PhraseType::Question, .next = 5, .versions = {{.phrase = 2}, {.phrase = 3}, {.phrase = 4}}},
            {.type = PhraseType::Answer, .parent = 1},
            {.type = PhraseType::Answer, .parent = 1},
            {.type = PhraseType::Answer, .parent = 1},
            {}};
  }

  // Counts the calls instead of noting one, so a conversation that ends twice fails as well.
  int ends = 0;
};

TEST_F(ConversationTest, TheOptionsShowChangeAndSaveThePlayersVolumesNotTheDuckedOnes) {
  Sound& sound = game.platform().sound;
  sound.SetVolume(SoundChannel::Music, 0.5);
  Talk("porter", Porter());
  game.Play(R"(
    settle
    call common.DialogWindowShow('options', 'game')
    expect prop spr_dialog_options_mus_scroll_slider x 110
    drag dialog_options_mus_scroll_slider 790 162
    click dialog_options_button_right)");
  const Log silent;
  // Reads the profile folder anew, to check what was saved.
  EXPECT_EQ(Settings(game.options.profiles_folder, silent).Volume(SoundChannel::Music), 1);
  // The talk ducked 0.5 to 0.2. The slider's 1 is kept as the volume to give back, and is heard
  // only when three presses have ended the talk.
  EXPECT_EQ(sound.Volume(SoundChannel::Music), 0.2);
  for (size_t i = 0; i < Porter().size(); ++i) Press();
  EXPECT_EQ(sound.Volume(SoundChannel::Music), 1);
}

TEST_F(ConversationTest, RunsPhraseByPhraseAndGivesTheGameBack) {
  Talk("porter", Porter(), "obj_street_porter");
  game.Play(R"(
    expect locked
    expect sound assets/levels/common/audio/aud_porter_1_voc
    settle
    expect not pressable obj_int_button_hint
    expect prop int_inventory alpha 0
    expect prop obj_street_porter alpha 0
    expect shown spr_street_porter_talk_name)");
  EXPECT_EQ(Said(), "Good evening.");
  EXPECT_TRUE(world().audio.IsVolumeFaded());

  Press();
  EXPECT_EQ(Said(), "Something came for you.");
  // The press must cut off the first voice, or both would be listed.
  EXPECT_THAT(world().audio.Listed(AudioType::Voc), testing::ElementsAre("common/audio/aud_porter_2_voc"));
  game.Play("expect prop vid_street_porter_1 visible off\n expect prop vid_street_porter_2 visible on");

  bool offered = false;
  // Hooked up before the press, because Press() settles and the animation is over by the time it
  // returns.
  game.Object("anm_street_porter_item").OnEnd([&] { offered = true; });
  Press();
  EXPECT_TRUE(offered);
  game.Play("expect not shown spr_street_porter_talk_name\n expect shown spr_street_porter_item_name");
  EXPECT_EQ(ends, 0);

  Press();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(world().audio.IsVolumeFaded());
  game.Play(R"(
    expect not shown dlg_street_porter
    expect prop int_inventory alpha 1
    expect prop obj_street_porter alpha 1
    expect pressable spr_street_collect3)");
}

TEST_F(ConversationTest, TheBonusChapterHasItsOwnVoices) {
  state().currentprogress = ProgressType::Ext;
  Talk("porter", Porter());
  game.Play("expect sound assets/levels/common/audio/levelext/aud_porter_1_voc");
}

TEST_F(ConversationTest, APhraseMayHoldTheConversationAndJump) {
  std::vector<Callback> held;
  // Phrase 1 jumps over the second to 3, and 9 lies past the last phrase, which ends the
  // conversation. func_fin receives the callback that lets it go on.
  Talk("porter", {{.next = 3, .func_fin = [&](Callback go_on) { held.push_back(go_on); }}, {}, {.next = 9}});
  game.Settle();
  Press();
  // While the phrase holds the conversation, a press on it does nothing.
  game.Play("down obj_int_dialog_character_input\n up\n settle");
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(Said(), "Good evening.");
  game.Act(held.front());
  game.Settle();
  EXPECT_EQ(Said(), "Here it is.");
  Press();
  EXPECT_EQ(ends, 1);
}

TEST_F(ConversationTest, ASkipEndsItOnceAndStartsNoFurtherPhrase) {
  Callback held;
  bool started = false;
  Talk("porter", {{.func_fin = [&](Callback go_on) { held = go_on; }}, {.func_start = [&] { started = true; }}});
  game.Settle();
  Press();
  game.Play("click obj_int_dialog_character_skip\n expect prop vid_street_porter_1 visible on\n settle");
  // The held callback can still be called after the skip; it must neither end the conversation
  // again nor start phrase 2.
  game.Act(held);
  game.Settle();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(started);
}

TEST_F(ConversationTest, InAGroupTheSpeakerStandsOut) {
  Talk("twins", {{.character = "ann"}, {.character = "bea"}});
  game.Settle();
  Press();
  const Node& ann = *game.Object("obj_street_twins_ann");
  const Node& bea = *game.Object("obj_street_twins_bea");
  // The second speaker, bea, is now scaled up, at a higher z and in full tint, while ann is dimmed
  // to 0.4.
  EXPECT_EQ(std::tuple(ann.scale.x, ann.z, ann.tint.r), std::tuple(1, 1, 0.4));
  EXPECT_EQ(std::tuple(bea.scale.x, bea.z, bea.tint.r), std::tuple(1.05, 10, 1));
}

TEST_F(ConversationTest, AQuestionLeadsThroughAllItsAnswers) {
  Talk("twins", Interview());
  // Choices come up between 1.4 and 2.1 s. Heard ones drop out and the rest move up: after the
  // second choice, phrase 3, the second place holds question 3 and the third is gone. After the
  // next click the last one stands alone at y 0 and leads to phrase 4.
  game.Play(R"(
    wait 1.4
    expect not sound assets/levels/common/audio/aud_answers_open
    wait 0.7
    expect prop txt_int_dialog_character_continue text str_int_dialog_character_choise_question
    expect prop spr_int_dialog_character_choise_1 y -98
    click spr_int_dialog_character_choise_2
    settle
    expect prop txt_int_dialog_character text str_street_twins_3
    expect prop txt_int_dialog_character_choise_2 text str_street_twins_1_question_3
    expect prop spr_int_dialog_character_choise_2 y 60
    expect not pressable spr_int_dialog_character_choise_3
    click spr_int_dialog_character_choise_1
    settle
    expect prop spr_int_dialog_character_choise_1 y 0
    click spr_int_dialog_character_choise_1
    settle)");
  EXPECT_EQ(Said(), "Late.");
  Press();
  EXPECT_EQ(Said(), "Good night.");
  Press();
  EXPECT_EQ(ends, 1);
}

TEST_F(ConversationTest, AnAnswerMayOfferChoicesOfItsOwn) {
  // Phrase 2 is the one answer to question 1, so next = 3 follows, and phrase 3 offers phrase 4.
  // When that choice comes up, the text is still that of phrase 2 and the label that of question
  // 1, yet the click leads to phrase 4.
  Talk("twins", {{.type = PhraseType::Question, .next = 3, .versions = {{.phrase = 2}}},
                 {.type = PhraseType::Answer, .parent = 1},
                 {.type = PhraseType::Answer, .parent = 1, .versions = {{.phrase = 4}}},
                 {}});
  game.Play(R"(
    wait 2.1
    click spr_int_dialog_character_choise_1
    wait 3.2
    expect prop txt_int_dialog_character text str_street_twins_2
    expect prop txt_int_dialog_character_choise_1 text str_street_twins_1_question_1
    click spr_int_dialog_character_choise_1
    settle)");
  EXPECT_EQ(Said(), "Late.");
  Press();
  EXPECT_EQ(ends, 1);
}

TEST_F(ConversationTest, APressBringsTheChoicesEarlyAndOnlyOnce) {
  Talk("twins", Interview());
  // The 3 s wait goes past the moment when the choices would have come by themselves, so a second
  // opening would be heard.
  game.Play(R"(
    click obj_int_dialog_character_input
    expect sound assets/levels/common/audio/aud_answers_open
    wait 0.6
    expect pressable spr_int_dialog_character_choise_1
    move 0 0
    wait 3
    expect not sound assets/levels/common/audio/aud_answers_open)");
}

TEST_F(ConversationTest, ChoicesStillToComeStayAwayAfterASkip) {
  Talk("twins", Interview());
  // The skip has to cancel the pending choices too, which would otherwise open about 2 s in.
  game.Play(R"(
    click obj_int_dialog_character_skip
    wait 3
    expect not sound assets/levels/common/audio/aud_answers_open)");
}

TEST_F(ConversationTest, AnAttachedItemMustBeHandledFirst) {
  int starts = 0;
  Talk("twins", {{}, {.type = PhraseType::Attach, .func_start = [&] { ++starts; }}, {}});
  game.Settle();
  Press();
  EXPECT_EQ(starts, 1);
  // Until DialogCharacterType_attach_end is called the input is not pressable, so the next press
  // could not land.
  game.Play(R"(
    expect pressable obj_street_twins_mmg
    expect not pressable obj_int_dialog_character_input
    call common_impl.DialogCharacterType_attach_end())");
  Press();
  EXPECT_EQ(Said(), "In the village.");
  game.Play("expect not shown obj_street_twins_mmg\n expect shown txt_int_dialog_character");
}

TEST_F(ConversationTest, AnOverlayCanTakeTheOpenZoneAwayAndGiveItBack) {
  game.Play("click gzz_street_switchboard\n settle");
  world().interface_toggle.HideCurrentInterface();
  game.Play("settle\n expect not shown spr_switchboard_wirepiece\n expect prop zz_switchboard active off");
  world().interface_toggle.ShowCurrentInterface();
  // A lock is still on 0.4 s after the interface is called back, and it has to be lifted before
  // the piece can be pressed.
  game.Play(R"(
    wait 0.4
    expect locked
    call cmn.Lock(false)
    expect shown spr_switchboard_wirepiece
    expect pressable spr_switchboard_wirepiece)");
}

}  // namespace
}  // namespace curio
