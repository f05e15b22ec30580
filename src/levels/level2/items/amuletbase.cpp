/*
 * Builds the close-up view of the amulet base, into which the two skull halves go in either order.
 * One helper declares both halves; whichever goes in second finds the other's step done and brings
 * out the finished amulet. Taking that amulet needs both steps.
 */
#include "levels/level2/items/items.h"
#include "platform/format.h"

namespace curio::level2 {
namespace {

constexpr double FADE = 0.3;
constexpr double SETTLE = 0.6;

// A piece appears a little too big, then settles into its place as its shadow comes.
Action SetIn(const std::string& piece, const std::string& shadow) {
  // The two fades run beside the scaling, which holds the sequence for its full 0.6 s. The shadow
  // stays at 0 until the piece is opaque at 0.3 s, so it doesn't show before the piece it belongs
  // to.
  return Sequence(Meanwhile(Animate(piece, Property::Alpha, {{0, 0}, {FADE, 1}})),
                  Meanwhile(Animate(shadow, Property::Alpha, {{0, 0}, {FADE, 0}, {SETTLE, 1}})),
                  Animate(piece, Property::Scale, {{0, 1.1}, {FADE, 1.1}, {SETTLE, 1}}));
}

}  // namespace

void Items::DeclareAmuletbase() {
  ItemView& amulet = AddView("amuletbase");
  const Action finished = Sequence(Enable("spr_amuletbase_amuletwithskull"), Activate("gfx_amuletbase_amuletwithskull"),
                                   Visible("spr_amuletbase_shine_eye", "spr_amuletbase_shine_dent"));

  // The half, where it goes, what gives the other half, and the icon of the base with only this half.
  const auto half = [&](const std::string& name, const std::string& end, const std::string& other,
                        const std::string& other_giver, const std::string& icon) {
    const std::string piece = "obj_amuletbase_" + end;
    const std::string shadow = Cat("spr_amuletbase_", end, "_shadow");
    // With the top half in first, the icon becomes inv_amuletwithskull_2; when the bottom half
    // follows, use_topofskull is done and the icon becomes inv_amuletwithskull. The plus goes off
    // if the other half has yet to be obtained.
    amulet.Use("use_" + name, {.item = "inv_" + name, .place = "obj_amuletbase_use_" + name})
        .Plays(Sfx(Cat("common/audio/level2/aud_use_", name, "_amuletbase")), SetIn(piece, shadow))
        .InView(Opaque(piece, shadow), Set(piece, Property::Scale, 1), If(Done("use_" + other), finished))
        .Instantly(If(NotDone(other_giver), PlusOff("inv_amuletbase_plus")),
                   IfElse(Done("use_" + other), amulet.Icon("inv_amuletwithskull"), amulet.Icon(icon)))
        .Then(If(Done("use_" + other), Sfx("common/audio/level2/aud_evil_eyes")));
  };
  half("topofskull", "top", "bottomofskull", "win_ofcarriage", "inv_amuletwithskull_2");
  half("bottomofskull", "bot", "topofskull", "get_topofskull", "inv_amuletwithskull_3");

  amulet
      .Take("get_amuletwithskull", {.item = "inv_amuletwithskull", .from = "spr_amuletbase_amuletwithskull"},
            {"use_topofskull", "use_bottomofskull"})
      .Instantly(Remove("gfx_amuletbase_amuletwithskull", "gzz_settlement_amuletbase"));
}

}  // namespace curio::level2
