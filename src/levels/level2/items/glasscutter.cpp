/*
 * Builds the glass cutter's close-up view, a single use followed by a take: the diamond goes in,
 * and the working cutter can then be picked up.
 */
#include "levels/level2/items/items.h"

namespace curio::level2 {
namespace {

constexpr double FADE = 0.3;
constexpr double SETTLE = 0.6;

}  // namespace

void Items::DeclareGlasscutter() {
  ItemView& cutter = AddView("glasscutter_2");
  const std::string diamond = "obj_glasscutter_2_diamond";

  // The diamond fades in 100 units off its place on both axes, waits there until 0.3 s and slides
  // home by 0.6 s. The end state sets opacity and position outright, matching the last keys of
  // both animations.
  cutter
      .Use("use_artificialdiamond",
           {.item = "inv_artificialdiamond", .place = "obj_glasscutter_2_use_artificialdiamond"})
      .Plays(Sfx("common/audio/level2/aud_use_artificialdiamond_glasscutter_2"),
             Meanwhile(Animate(diamond, Property::Alpha, {{0, 0}, {FADE, 1}})),
             Animate(diamond, Property::Pos, {{0, {-100, 100}}, {FADE, {-100, 100}}, {SETTLE, {0, 0}}}))
      .InView(Enable("spr_glasscutter_2_workingglasscutter"), Activate("gfx_glasscutter_2_workingglasscutter"),
              Opaque(diamond), Set(diamond, Property::Pos, {0, 0}))
      .Instantly(cutter.Icon("inv_workingglasscutter"));

  cutter
      .Take("get_workingglasscutter",
            {.item = "inv_workingglasscutter", .from = "spr_glasscutter_2_workingglasscutter"},
            {"use_artificialdiamond"})
      .Instantly(Remove("gfx_glasscutter_2_workingglasscutter", "gzz_hidingplace_glasscutter_2"));
}

}  // namespace curio::level2
