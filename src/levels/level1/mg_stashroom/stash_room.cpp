/*
 * Joins the two stages into one mini-game, with lock_.cover_open deciding which of them is being
 * played. WinMMg1 sets that flag and gives input to the ring, and WinEnd closes the game after the
 * second stage or a skip.
 */
#include "levels/level1/mg_stashroom/stash_room.h"

namespace curio::level1 {
namespace {

constexpr double COVER_OPEN_FRAME = 350;

}  // namespace

void StashRoom::SetUp() {
  InitMMg1();
  InitMMg2();
  HintLeadsHere("gmg_hall_stashroom");
}

void StashRoom::Begin() {
  saved_.Save(lock_);
  PlaceParts();
}

void StashRoom::Restore() {
  lock_ = saved_.Load();
  PlaceChips();
  PlaceParts();
  // With the cover open, the pictures are put straight into the state WinMMg1 leaves behind.
  if (!lock_.cover_open) return;
  Piece("obj_stashroom_mmg_1").Delete();
  Piece("anm_stashroom_mmg_1_open").Frame(COVER_OPEN_FRAME).Alpha(1);
  Piece("obj_stashroom_mmg_2").Input(true);
}

void StashRoom::Reset(std::string_view) { lock_.cover_open ? ResetMMg2() : ResetMMg1(); }

void StashRoom::Skip(std::string_view) {
  const std::string timer = Own("tmr_stashroom_win");
  // A skip at the first stage ends the whole game: the cover opens, and WinEnd follows without the
  // ring being played.
  const Action show_solution = lock_.cover_open ? Sequence([this] { TurnRingToSolution(); }, RunTimer(timer, 0.5))
                                                : Sequence(Meanwhile(WinMMg1()), RunTimer(timer, 1.5));
  Play(Lock(true), show_solution, WinSound(), WinEnd());
}

// Leaves the input lock to the caller: a skip must hold it beyond the cover's end.
Action StashRoom::WinMMg1() {
  const std::string cover = Own("anm_stashroom_mmg_1_open");
  const std::string track = Own("obj_stashroom_mmg_1");
  return Sequence(Sfx("common/audio/level1/aud_open_metal_cover"), Transparent(track), Opaque(cover), Clip(cover),
                  Disable(track), InputOn(Own("obj_stashroom_mmg_2")), [this] {
                    lock_.cover_open = true;
                    saved_.Save(lock_);
                  });
}

Action StashRoom::WinEnd() const {
  return Sequence(Lock(false), HidePuzzle(), Finish(win_step), CountStoryWin(), LeaveFor("rm_hall"));
}

}  // namespace curio::level1
