/*
 * Runs the puzzle in which five parts are dragged between ten slots. A drag goes from
 * ItemStartDrag to ItemDrop, then to Land or GoBack, and after the flight CheckWin colours the
 * parts and decides between Win and saving. The layout lives in board_, and the input of each slot
 * area mirrors it: on means free. During a drag board_ lacks the part in hand, so it is saved only
 * once the part is back on a slot.
 */
#include "levels/level3/mg_fieldremoval/field_removal.h"

#include "framework/core/navigation.h"
#include "levels/kit/dragged_piece.h"
#include "platform/pointer.h"

namespace curio::level3 {
namespace {

using Board = FieldBoard;

// Neutral is for a part in hand or on a start slot, the other two for a part on a target slot.
constexpr Color NEUTRAL{1, 1, 1};
constexpr Color RIGHT{0, 1, 1};
constexpr Color WRONG{1, 0, 0};
constexpr double SKIP_FLIGHT_SECONDS = 0.3;
constexpr double SKIP_WIN_DELAY = 0.5;

}  // namespace

void FieldRemoval::SetUp() {
  music += Ambience({"common/audio/level3/aud_screen_env"});
  InitMg();
}

// Used by both SetUp and Reset, so it must put back everything a run can change: positions, tints,
// input and markers.
void FieldRemoval::InitMg() {
  board_ = {};
  number_ = 0;
  for (int part = 1; part <= Board::PARTS; ++part) {
    const ObjectRef sprite = Object(Part(part));
    sprite.Tint(NEUTRAL).Input(true).Draggable(true);
    sprite.OnPress([this, part] { ItemStartDrag(part); }).Bind(On::Drop, [this, part] { ItemDrop(part); });
    Object(Area(part))
        .OnPress([this, part, sprite] {
          // The drag has to exist before ItemStartDrag runs, since that may cancel it.
          platform.pointer.StartDrag(sprite);
          ItemStartDrag(part);
        })
        .Bind(On::Drop, [this, part] { ItemDrop(part); });
  }
  for (int slot = 1; slot <= Board::SLOTS; ++slot) {
    Marker(slot).Alpha(1);
    Object(SlotArea(slot)).Input(true);
    // At the start slot 1 holds part 2, so part 2 moves to (148, 368) and the area of slot 1
    // closes.
    if (const int part = board_.PartOn(slot)) {
      Object(Part(part)).Pos(Nth(Board::COORDS, slot));
      Object(SlotArea(slot)).Input(false);
    }
  }
}

// Gives an empty reference for an empty slot, so callers test it unless IsRight has already shown
// that a part is there.
ObjectRef FieldRemoval::PartOn(int slot) const {
  const int part = board_.PartOn(slot);
  return part ? Object(Part(part)) : ObjectRef{};
}

void FieldRemoval::Begin() { saved_.Save({}); }

void FieldRemoval::Restore() {
  board_ = saved_.Load();
  for (int slot = 1; slot <= Board::SLOTS; ++slot) {
    Marker(slot).Alpha(1);
    Object(SlotArea(slot)).Input(true);
    const ObjectRef part = PartOn(slot);
    if (!part) continue;
    part.Pos(Nth(Board::COORDS, slot)).Input(true).Tint(NEUTRAL);
    if (Board::IsTarget(slot)) {
      if (board_.IsRight(slot)) {
        part.Tint(RIGHT).Input(false);
        Marker(slot).Alpha(0);
      } else {
        part.Tint(WRONG);
      }
    }
    // Reached for occupied slots only; the continue above leaves empty ones open for a drop.
    Object(SlotArea(slot)).Input(false);
  }
}

// The slot that the part leaves counts as free at once, also for this part's own drop. A part that is still on its way
// to a slot stays out of reach: the back key frees the input during the flight.
void FieldRemoval::ItemStartDrag(int part) {
  const ObjectRef sprite = Object(Part(part));
  // The position must match exactly: (148, 368) is slot 1, while a point on the way there gives 0,
  // and ItemDrop then ignores the drop.
  number_ = Board::SlotAt(sprite->pos);
  if (number_ == 0) return platform.pointer.CancelDrag();
  Play(Sfx("common/audio/level3/aud_clk_chip4"));
  sprite.Z(DraggedPiece::CARRIED_Z).Tint(NEUTRAL);
  Nth(board_.state, number_) = 0;
  Object(SlotArea(number_)).Input(true);
}

void FieldRemoval::ItemDrop(int part) {
  if (number_ == 0) return;
  Play(Sfx("common/audio/level3/aud_chip_placing"));
  for (int slot = 1; slot <= Board::SLOTS; ++slot) {
    const std::string area = SlotArea(slot);
    // The first free slot in number order wins if the part touches several.
    if (world.navigation.ApplyObj(Area(part), area) && Object(area)->input) return Land(part, slot);
  }
  GoBack(part);
}

void FieldRemoval::Land(int part, int slot) {
  const ObjectRef area = Object(SlotArea(slot));
  const Vec2 place = area->pos;
  // Entered before the flight, so the slot is taken at once. The slot is found by position, so the
  // areas have to stand exactly on COORDS.
  Nth(board_.state, Board::SlotAt(place)) = part;
  area.Input(false);
  Play(Lock(true), Fly(Part(part), platform.pointer.Pos(), place, DraggedPiece::LANDING_SECONDS), [this, slot] {
    if (CheckWin(slot)) return Win();
    Play(Lock(false));
    saved_.Save(board_);
  });
}

// The slot that it came from still counts as empty during the check.
void FieldRemoval::GoBack(int part) {
  // Copied because a new drag may overwrite number_ before the flight ends.
  const int home = number_;
  Play(Lock(true), Fly(Part(part), platform.pointer.Pos(), Nth(Board::COORDS, home), DraggedPiece::RETURN_SECONDS),
       [this, part, home] {
         if (CheckWin(home)) return Win();
         Play(Lock(false));
         Object(Part(part)).Z(0);
         Nth(board_.state, home) = part;
         Object(SlotArea(home)).Input(false);
         saved_.Save(board_);
       });
}

bool FieldRemoval::CheckWin(int slot_in_play) {
  for (int slot = 1; slot <= Board::SLOTS; ++slot) Marker(slot).Alpha(1);
  for (int slot = 1; slot <= Board::SLOTS; ++slot) {
    if (!Board::IsTarget(slot)) continue;
    const ObjectRef part = PartOn(slot);
    if (board_.IsRight(slot)) {
      part.Input(false).Tint(RIGHT);
      Object(SlotArea(slot)).Input(false);
      Marker(slot).Alpha(0);
    } else if (part) {
      part.Tint(WRONG);
    }
  }
  // Part 3 landing on slot 2 matches the goal and sounds green. Part 2 landing on slot 1 sounds
  // red, because the goal there is 0.
  Play(Sfx(board_.IsAsWanted(slot_in_play) ? "common/audio/level3/aud_green_light1"
                                           : "common/audio/level3/aud_red_light"));
  return board_.IsSolved();
}

// The layout is not saved on a win: the step is done.
void FieldRemoval::Win() {
  Play(Sfx(variant_.win_sound), Lock(false), HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_xiaosroom"));
}

// Nothing takes input afterwards, and the lock keeps the way out shut until the win has left.
void FieldRemoval::Skip(std::string_view) {
  Play(Lock(true));
  for (int slot = 1; slot <= Board::SLOTS; ++slot) {
    if (!Board::IsTarget(slot)) continue;
    const std::string part = Part(Board::GoalOf(slot));
    Object(part).Input(false).Tint(RIGHT);
    // Slot 2 calls part 3, slot 3 part 1, and so on; a part already in place flies to where it is.
    // The board itself stays unchanged, as Win does not read it.
    Play(Meanwhile(Fly(part, Object(part)->pos, Nth(Board::COORDS, slot), SKIP_FLIGHT_SECONDS)));
  }
  for (int slot = 1; slot <= Board::SLOTS; ++slot) {
    Marker(slot).Alpha(0);
    Object(SlotArea(slot)).Input(false);
  }
  Play(RunTimer(Own("tmr_fieldremoval_win"), SKIP_WIN_DELAY), [this] { Win(); });
}

void FieldRemoval::Reset(std::string_view) {
  saved_.Save({});
  InitMg();
}

}  // namespace curio::level3
