/*
 * Runs the two stages of the control panel, first turning discs and then pressing buttons. Drag
 * and press handlers change panel_, save it and play the matching animation; the rules themselves
 * are in ControlPanel. Aligned discs lead to ChangeLevel, and a full set of buttons leads to
 * ActivationCheckVoltage, which wins or saves. Restore and Reset go through ActivationLoad, which
 * sets the picture at once from panel_, so panel_ has to be up to date before that call.
 */
#include "levels/level1/mg_activation/activation.h"

#include "framework/rules/cursors.h"
#include "platform/pointer.h"
#include "platform/random.h"

namespace curio::level1 {
namespace {

using Stage = ControlPanel::Stage;

constexpr Vec2 DISCS_ORIGIN{512, 196};
constexpr std::array<std::string_view, ControlPanel::DISCS> DISC_SIZES{"smal", "med", "lar"};
constexpr int TICKS = 24;
constexpr int TICK_SOUNDS = 6;

// 105 puts the needle at x 647.75 and the target 35 at 469.25, so it moves left as the voltage
// falls.
double NeedleX(int voltage) { return 380 + 2.55 * voltage; }

Action Fade(std::string object, double from, double to, double seconds = 0.3) {
  return Animate(std::move(object), Property::Alpha, Eased(Curve::EaseInOut, {{0, from}, {seconds, to}}));
}

Action BlinkOn(std::string lamp) {
  Keys keys = Eased(Curve::EaseInOut, {{0, 0}, {0.3, 0}, {0.4, 1}, {0.5, 0}, {0.6, 1}, {0.7, 0}});
  keys.push_back({1.0, 1, Curve::EaseOut});
  return Animate(std::move(lamp), Property::Alpha, keys);
}

}  // namespace

void Activation::SetUp() {
  for (int disc = 1; disc <= ControlPanel::DISCS; ++disc) {
    Disc(disc).OnPress([this, disc] { ActivationStartDrag(disc); });
    world.cursors.HintOver(Disc(disc), CURSOR_HAND);
    // The handle takes no input of its own; a press on the disc starts its drag.
    Handle(disc).Input(false).Draggable(true).FollowsPointer(variant_.handles_follow_pointer);
    Handle(disc).Bind(On::Drag, [this, disc] { ActivationDrag(disc); });
  }
  for (int button = 1; button <= ControlPanel::BUTTONS; ++button) {
    const ObjectRef face = Piece("obj_activation_clk_", button);
    face.OnPress([this, button] { ActivationClkButton(button); });
    world.cursors.HintOver(face, CURSOR_HAND);
  }
  Pulse(Piece("spr_activation_light"), {.period = 1.2});
  HintLeadsHere("gmg_cablewaystop_activation");
}

void Activation::Restore() {
  panel_ = saved_.Load();
  ActivationLoad();
}

void Activation::PreOpen() {
  // PreClose plays DragGesture(true) under the same condition, so the two have to change together.
  if (variant_.suspends_drag_gesture) Play(DragGesture(false));
  MiniGame::PreOpen();
}

void Activation::PreClose() {
  if (variant_.suspends_drag_gesture) Play(DragGesture(true));
  MiniGame::PreClose();
}

void Activation::Reset(std::string_view) {
  panel_.Reset();
  saved_.Save(panel_);
  ActivationLoad();
}

void Activation::Skip(std::string_view) {
  // These signs give 105 - 10 - 10 - 25 - 25 = 35, and they must be set before the readings and
  // the needle are worked out from them.
  panel_.signs = ControlPanel::SOLUTION;
  ShowButtonStage();
  ShowReadings();
  Play(Opaque(Own("obj_activation_indicators")), Lock(true), MoveNeedle(), [this] { Win(); });
}

// The discs

// A disc stays where it is, so an unseen handle is dragged in its stead.
void Activation::ActivationStartDrag(int disc) {
  turn_.Begin(PointerOnPanel(), Disc(disc)->pos);
  platform.pointer.StartDrag(Handle(disc));
}

void Activation::ActivationDrag(int disc) {
  if (const std::optional<double> turn = turn_.Follow(PointerOnPanel(), Disc(disc)->pos)) {
    ChangeCircles(disc, *turn);
  }
  SoundTicks(disc);
}

// In the coordinates of the discs' group, which stands at DISCS_ORIGIN.
Vec2 Activation::PointerOnPanel() const { return platform.pointer.Pos() - DISCS_ORIGIN; }

void Activation::ChangeCircles(int disc, double radians) {
  // The turn is tried on a copy. When it lines the discs up, panel_ keeps its previous angles, as
  // the button stage shows the discs at 0 anyway. With two discs at 0 and the third at 0.08, a
  // turn of -0.04 is enough.
  ControlPanel turned = panel_;
  turned.Turn(disc, radians);
  if (turned.AreDiscsAligned()) return ChangeLevel();
  panel_ = turned;
  saved_.Save(panel_);
  Disc(disc).Angle(Nth(panel_.angles, disc));
}

void Activation::SoundTicks(int disc) {
  const ObjectRef marker = Piece("obj_activation_snd_circle_", disc);
  for (int tick = 1; tick <= TICKS; ++tick) {
    // The tick that sounded last is skipped, so a marker resting on it sounds once; it can sound
    // again after another tick has.
    if (tick == play_snd_ || !marker.Overlaps(Piece("obj_activation_snd_part_", tick))) continue;
    play_snd_ = tick;
    PlaySnd(disc);
  }
}

void Activation::PlaySnd(int disc) const {
  const int take = platform.random.Int(1, TICK_SOUNDS);
  Play(Sfx(Cat("common/audio/level1/aud_move_disk_", Nth(DISC_SIZES, disc), "_", take)));
}

void Activation::SnapDiscs() const {
  for (int disc = 1; disc <= ControlPanel::DISCS; ++disc) {
    // Without this the held handle would go on sending drags and turn a disc that is already
    // settled.
    if (platform.pointer.Dragged() == Handle(disc)) platform.pointer.StopDrag();
    Disc(disc).Angle(0);
  }
}

void Activation::ChangeLevel() {
  SnapDiscs();
  Play(Sfx("common/audio/level1/aud_green_light"),
       Locked(Meanwhile(Fade(Own("spr_activation_mg_1_light"), 0, 1, 0.4)),
              Meanwhile(Fade(Own("spr_activation_over"), 1, 0, 0.4)), BlinkOn(Own("spr_activation_green_1"))),
       EnableButtons(), [this] {
         // Stored only after the lights and the input change, so a panel saved earlier is still at
         // the discs.
         panel_.stage = Stage::Buttons;
         saved_.Save(panel_);
       });
}

Action Activation::EnableButtons() const {
  return Sequence(InputOff(Own("obj_activation_mg_1")), InputOn(Own("obj_activation_mg_2")));
}

// The buttons

void Activation::ActivationClkButton(int button) {
  // Read before Press overwrites it; UNSET has no picture to fade out, so the first press only
  // fades sign 1 in.
  const int old_sign = Nth(panel_.signs, button);
  panel_.Press(button);
  const Action old_sign_goes = old_sign == ControlPanel::UNSET ? Action{} : Fade(Sign(button, old_sign), 1, 0);
  Play(Sfx("common/audio/level1/aud_clk_button"),
       Locked(Meanwhile(old_sign_goes), Fade(Sign(button, Nth(panel_.signs, button)), 0, 1)), [this] { AfterPress(); });
}

void Activation::AfterPress() {
  if (!panel_.AreAllButtonsSet()) return saved_.Save(panel_);
  if (!panel_.measured) Play(Fade(Own("obj_activation_indicators"), 0, 1));
  ActivationCheckVoltage();
}

void Activation::ActivationCheckVoltage() {
  ShowReadings();
  Play(Locked(Sfx("common/audio/level1/aud_move_fader"), MoveNeedle()), [this] {
    panel_.measured = true;
    panel_.Voltage() == ControlPanel::ETALON ? Win() : saved_.Save(panel_);
  });
}

Action Activation::MoveNeedle() const {
  const std::string needle = Own("spr_activation_arrow");
  // Starts from where the needle stands, so a later measurement moves it on from the last one.
  const Keys keys{{0, Object(needle)->pos.x}, {0.6, NeedleX(panel_.Voltage())}};
  return Animate(needle, Property::X, Eased(Curve::EaseInOut, keys));
}

void Activation::Win() {
  Play(Locked(WinSound(), Sfx("common/audio/level1/aud_win_romotecontrol"),
              Meanwhile(Fade(Own("spr_activation_green"), 0, 1)), Meanwhile(Fade(Own("spr_activation_green_2"), 0, 1)),
              Meanwhile(Fade(Own("spr_activation_red"), 1, 0)), Fade(Own("spr_activation_red_1"), 1, 0)),
       HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_mansion"));
}

// Showing a position at once

void Activation::ActivationLoad() const {
  if (panel_.stage == Stage::Discs) {
    for (int disc = 1; disc <= ControlPanel::DISCS; ++disc) Disc(disc).Angle(Nth(panel_.angles, disc));
    return;
  }
  ShowButtonStage();
  Play(EnableButtons());
  Piece("obj_activation_indicators").Alpha(panel_.measured);
  // A sound panel is measured only with all buttons set, and the readings need that: an unset sign
  // has no voltage drop.
  if (!panel_.measured) return;
  ShowReadings();
  Piece("spr_activation_arrow").X(NeedleX(panel_.Voltage()));
}

void Activation::ShowButtonStage() const {
  SnapDiscs();
  Play(Opaque(Own("spr_activation_mg_1_light"), Own("spr_activation_green_1")),
       Transparent(Own("spr_activation_over")));
  for (int button = 1; button <= ControlPanel::BUTTONS; ++button) {
    for (int sign = 1; sign <= ControlPanel::SIGNS; ++sign) {
      // UNSET is 0 and signs start at 1, so an unset button shows none.
      Object(Sign(button, sign)).Alpha(sign == Nth(panel_.signs, button));
    }
  }
}

void Activation::ShowReadings() const {
  Piece("txt_activation_start").RawText(Cat(ControlPanel::START_VOLTAGE));
  // With the solution the four read 95, 85, 60 and 35.
  for (int button = 1; button <= ControlPanel::BUTTONS; ++button) {
    Piece("txt_activation_ind_", button).RawText(Cat(panel_.VoltageAfter(button)));
  }
}

}  // namespace curio::level1
