// The chess table: the mechanism part lies beside it, and the pawn, the queen and the king complete its set. With all
// three on the board, closing the table leads to the chessboard's puzzle; once that is solved, the box beneath the
// board opens by itself on the blue book.

#include "levels/levelext/rm_hall_4/hall.h"

namespace curio::levelext {
namespace {

const Names PIECES{"use_piece_4", "use_queen", "use_king"};

struct Piece {
  const char* step;
  const char* item;
  const char* sprite;
};
constexpr Piece SET[]{{"use_piece_4", "inv_piece_4", "spr_chess_pawn"},
                      {"use_queen", "inv_queen", "spr_chess_queen"},
                      {"use_king", "inv_king", "spr_chess_king"}};

}  // namespace

void Hall::DeclareChessTable() {
  Zone& chess = AddZone("zz_chess", "gzz_hall_4_chess",
                        {"get_mechanismpart", "get_bluebook", PIECES[0], PIECES[1], PIECES[2], "see_chess"});
  chess.OnOpen(If(Done("win_ofchess") && NotDone("see_chess"), Start("see_chess")))
      .OnClose(If(AllDone(PIECES) && NotDone("win_ofchess"), GoTo("mg_ofchess")));
  // Back from the won puzzle, or at the next entry after a load, the table opens by itself for the box.
  OnOpen(If(Done("win_ofchess") && NotDone("see_chess"), OpenZone(chess)));

  PickUp("get_mechanismpart", chess, {.item = "inv_mechanismpart", .from = "spr_chess_mechanismpart"})
      .InLocation(Remove("spr_hall_4_chess_mechanismpart"))
      .InZone(Remove("gfx_chess_mechanismpart"));

  // The pieces go on in any order. The third closes the table, whose gate gives way to the puzzle's.
  const OpenedByLast board{.parts = PIECES,
                           .in_location = Sequence(Enable("gmg_hall_4_ofchess"), Disable("gzz_hall_4_chess"),
                                                   Opaque("spr_hall_4_chess_checkers1")),
                           .in_zone = Remove("obj_chess_use_piece_4"),
                           .then = CloseZone("zz_chess")};
  for (const Piece& piece : SET) {
    Use(piece.step, chess, {.item = piece.item, .place = "obj_chess_use_piece_4"})
        .Plays(Sfx("common/audio/levelext/aud_use_piece_4_hall"), FadeIn(piece.sprite))
        .InZone(Opaque(piece.sprite))
        .PartOf(board);
  }
  Remark("obj_chess_use_piece_4", "bbt_chess_use_piece_4", Sfx("common/audio/levelext/aud_xx_drawer2"),
         Clip("anm_chess_xx_box", "xx_box"));

  PuzzleBehind("win_ofchess", "mg_ofchess", "gmg_hall_4_ofchess")
      .InLocation(If(Done("win_ofchess"), Enable("gzz_hall_4_chess"), Opaque("spr_hall_4_chess_mg"),
                     Remove("spr_hall_4_chess_checkers", "spr_hall_4_chess_checkers1")));

  // The box opens by itself, and so has no hint.
  Event("see_chess", chess)
      .Plays(Locked(Sfx("common/audio/levelext/aud_open_drawer2"), Transparent("obj_chess_cap", "anm_chess_xx_box"),
                    Opaque("anm_chess_open_box"), Clip("anm_chess_open_box", "open_box")))
      .InLocation(Opaque("spr_hall_4_chess_box", "anm_chess_open_box"), Remove("anm_chess_xx_box", "obj_chess_cap"),
                  AtFrame("anm_chess_open_box", 450), InputOn("anm_chess_open_box"), Enable("spr_chess_bluebook"),
                  CheckZone(chess));

  PickUp("get_bluebook", chess, {.item = "inv_bluebook", .from = "spr_chess_bluebook"})
      .InZone(Remove("gfx_chess_bluebook"));
}

}  // namespace curio::levelext
