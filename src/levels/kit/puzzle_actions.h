#pragma once

// The words that a puzzle is entered, left and won in, wherever it lies. A puzzle in a zone or a close-up view gives
// its name ("keycase"); a mini-game that fills the screen gives none.

#include "levels/kit/actions.h"

namespace curio {

// The rules, reset and skip buttons in place of the hint, and the stopwatch. The first showing marks the step started.
Action ShowPuzzle(std::string puzzle = {});
// At a win it must come before the step is marked done.
Action HidePuzzle(std::string puzzle = {});
// The win's fanfare, and its count towards the achievements.
Action CountWin(std::string puzzle = {});
// The fanfare alone.
Action WinSound();

inline constexpr const char* PUZZLE_MUSIC = "common/audio/aud_mg_mus";
// The puzzles' music, over and over.
Action PuzzleMusic(std::string path = PUZZLE_MUSIC);
// The loop that the fights play beside it.
Action FightMusic();
Action ChapterMusic();
// A touch screen's own drag gesture gets in the way of pieces that are dragged.
Action DragGesture(bool on);
// Waits on one of the scene's own timers.
Action RunTimer(std::string timer, double seconds);
// A solved board goes from its full size to nothing.
Action Shrink(std::string board);
// Ends a replay.
Action BackToReplaySelector();

}  // namespace curio
