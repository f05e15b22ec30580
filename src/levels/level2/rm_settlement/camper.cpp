/*
 * Runs a sliding-token puzzle on board_, which says what token lies on each place; the objects on
 * screen are moved to match it. A press goes through CampingClkMmg to Slide, which changes the
 * board first, and CampingMove then animates the token and either reports the win or saves.
 * InitMmgCamping has to come first, as it stores on_solved_ and binds the presses.
 */
#include "levels/level2/rm_settlement/camper.h"

#include "framework/rules/cursors.h"
#include "levels/kit/actions.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr Rect PLACE_AREA{-25, -25, 50, 50};
constexpr double MOVE_TIME = 0.3;

}  // namespace

void Camper::InitMmgCamping(Action on_solved) {
  on_solved_ = std::move(on_solved);
  board_ = {};
  for (int place = 1; place <= CamperBoard::PLACES; ++place) {
    const ObjectRef area = Place(place).Input(true).InputRect(PLACE_AREA);
    world.cursors.HintOver(area.OnPress([this, place] { CampingClkMmg(place); }), CURSOR_HAND);
  }
  CampingDraw();
}

void Camper::Begin() const {
  if (!saved_.Exists()) saved_.Save(board_);
}

void Camper::Restore() {
  board_ = saved_.Load();
  CampingDraw();
}

void Camper::CampingSkip() {
  board_.value = CamperBoard::camping_win;
  saved_.Save(board_);
  CampingDraw();
  on_solved_.Run(world);
}

void Camper::CampingReset() {
  board_ = {};
  saved_.Save(board_);
  CampingDraw();
}

void Camper::CampingClkMmg(int place) {
  const int to = board_.Slide(place);
  if (to != CamperBoard::NONE) CampingMove(place, to);
}

void Camper::CampingMove(int from, int to) {
  // Slide has already moved the token on the board, so it is looked up on `to`, though its picture
  // still lies at `from`.
  const std::string token = Token(board_.TokenOn(to))->name;
  Sequence(Lock(true), Sfx("common/audio/level2/aud_chip_replace3"),
           Animate(token, Property::Pos, {{0, Place(from)->pos}, {MOVE_TIME, Place(to)->pos}}))
      .Run(world, [this] {
        if (board_.CampingCheckWin()) return on_solved_.Run(world);
        Lock(false).Run(world);
        // Saved only once the slide is over, so quitting midway restores the board from before the
        // press.
        saved_.Save(board_);
      });
}

void Camper::CampingDraw() const {
  for (int place = 1; place <= CamperBoard::PLACES; ++place) {
    if (const int token = board_.TokenOn(place); token != CamperBoard::EMPTY) Token(token).Pos(Place(place)->pos);
  }
}

ObjectRef Camper::Place(int place) const { return Object(Cat("obj_camper_mmg_clk_", place)); }

ObjectRef Camper::Token(int token) const { return Object(Cat("obj_camper_button_", token)); }

}  // namespace curio::level2
