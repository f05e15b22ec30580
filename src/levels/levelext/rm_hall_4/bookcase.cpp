// The bookcase: the garden sign, the glassy casket behind it, and the three gaps that the red, blue and green books
// fill. The last book swings the shelf aside, and the hidden door to Xiao's study opens with it.

#include "levels/levelext/rm_hall_4/hall.h"
#include "platform/format.h"

namespace curio::levelext {
namespace {

const Names BOOKS{"use_redbook", "use_bluebook", "use_greenbook"};

struct Book {
  const char* step;
  const char* item;
  const char* colour;
};
constexpr Book SHELF[]{{"use_redbook", "inv_redbook", "red"},
                       {"use_bluebook", "inv_bluebook", "blue"},
                       {"use_greenbook", "inv_greenbook", "green"}};

std::string UseClip(std::string_view colour) { return Cat("anm_bookcase_", colour, "_use"); }

// Whichever book goes in last plays the shelf's move, after its own.
const OpenedByLast SHELF_ASIDE{
    .parts = BOOKS,
    .plays = Sequence(Sfx("common/audio/levelext/aud_open_hidden_door"),
                      Transparent(UseClip("blue"), UseClip("green"), UseClip("red"), "anm_bookcase_xx"),
                      Opaque("anm_bookcase_all_use"), Clip("anm_bookcase_all_use", "all_use")),
    .in_zone =
        Sequence(Remove("obj_bookcase_use_book", UseClip("red"), UseClip("blue"), UseClip("green"), "anm_bookcase_xx"),
                 Opaque("anm_bookcase_all_use"), AtFrame("anm_bookcase_all_use", 450))};

}  // namespace

void Hall::DeclareBookcase() {
  Zone& bookcase = AddZone("zz_bookcase", "gzz_hall_4_bookcase",
                           {"get_gardensign_4", "get_glassycasket", BOOKS[0], BOOKS[1], BOOKS[2]},
                           {.frame = FrameKind::NotFrame, .button = Vec2{170, -235}});
  bookcase.OnClose(OpenStudyDoor());

  // The casket stands behind the sign.
  PickUp("get_gardensign_4", bookcase, {.item = "inv_gardensign_4", .from = "spr_bookcase_gardensign_4"})
      .InLocation(Remove("spr_hall_4_bookcase_gardensign"))
      .InZone(Remove("gfx_bookcase_gardensign_4"), Enable("spr_bookcase_glassycasket"));

  PickUp("get_glassycasket", bookcase,
         {.item = "inv_glassycasket",
          .from = "spr_bookcase_glassycasket",
          .picture = "assets/levels/levelext/rm_hall_4/zz_bookcase/inv/inv_glassycasket"})
      .InLocation(Remove("spr_hall_4_bookcase_casket"))
      .InZone(Remove("gfx_bookcase_glassycasket"));

  for (const Book& book : SHELF) {
    const std::string use = UseClip(book.colour);
    const std::string colour = book.colour;
    Use(book.step, bookcase, {.item = book.item, .place = "obj_bookcase_use_book"})
        .Plays(Sfx("common/audio/levelext/aud_use_redbook_hall"), Opaque(use), Clip(use, Cat(colour, "_use")),
               Opaque(Cat("spr_bookcase_", colour, "_book")))
        .InLocation(Opaque(Cat("spr_hall_4_bookcase_", colour, "_book")))
        .InZone(Opaque(Cat("spr_bookcase_", colour, "_book")),
                colour == "red" ? Opaque("spr_bookcase_red_book_sh") : Action{}, Remove(use))
        .PartOf(SHELF_ASIDE);
  }
  // The gaps answer a press until the last book is in.
  Remark("obj_bookcase_use_book", "bbt_bookcase_use_book", Sfx("common/audio/levelext/aud_xx_bookcase"),
         Clip("anm_bookcase_xx", "xx"));
}

Action Hall::OpenStudyDoor() const {
  return If(AllDone(BOOKS) && STUDY_DOOR_OPEN.Is(false), Locked(Clip("anm_hall_4_door", "open_door")),
            STUDY_DOOR_OPEN.Set(true), Raise("opn_hall_4_loc"));
}

}  // namespace curio::levelext
