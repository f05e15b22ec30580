// The tall wardrobe: the ruler prises out what is stuck behind its moulding, and its three drawer symbols, in any
// order, open its door on the bell, the gas lighter and the snow car's pendant.

#include <array>

#include "levels/level3/rm_xiaosroom/xiaos_room.h"

namespace curio::level3 {
namespace {

struct DrawerSymbol {
  const char* step;
  const char* item;
  const char* amulet;   // in the zone
  const char* picture;  // in the room
  std::array<const char*, 2> others;
};

constexpr DrawerSymbol SYMBOLS[] = {
    {"use_drawersymbol_3_1",
     "inv_drawersymbol_3_1",
     "spr_tallwardrobe_amulet_1",
     "spr_xiaosroom_tallwardrobe_el_1",
     {"use_drawersymbol_3_2", "use_drawersymbol_3_3"}},
    {"use_drawersymbol_3_2",
     "inv_drawersymbol_3_2",
     "spr_tallwardrobe_amulet_2",
     "spr_xiaosroom_tallwardrobe_el_2",
     {"use_drawersymbol_3_1", "use_drawersymbol_3_3"}},
    {"use_drawersymbol_3_3",
     "inv_drawersymbol_3_3",
     "spr_tallwardrobe_amulet_3",
     "spr_xiaosroom_tallwardrobe_el_3",
     {"use_drawersymbol_3_1", "use_drawersymbol_3_2"}},
};

// Played by the third symbol.
Action DoorOpening() {
  return Sequence(Sfx("common/audio/level2/aud_open_cabinet_door"), Visible("anm_tallwardrobe_door_open"),
                  Invisible("anm_tallwardrobe_door_xx"), Clip("anm_tallwardrobe_door_open", "open_door"));
}

// The third symbol's own reaction leaves the closed door where it is, whichever symbol the player placed last; the
// first two remove it, and at a load they run after it.
Action DoorOpen(bool removes_door) {
  return Sequence(Remove("obj_tallwardrobe_use_drawersymbol"),
                  removes_door ? Remove("spr_tallwardrobe_door") : Action{},
                  Change({"spr_tallwardrobe_door_open"}, [](const ObjectRef& door) { door.Input(true).Alpha(1); }),
                  Enable("spr_tallwardrobe_bell", "spr_tallwardrobe_gaslighter", "spr_tallwardrobe_snowcarpendant"),
                  Visible("anm_tallwardrobe_door_open"), AtFrame("anm_tallwardrobe_door_open", 300),
                  Remove("anm_tallwardrobe_door_xx"));
}

}  // namespace

void XiaosRoom::DeclareTallWardrobe() {
  const Zone& wardrobe =
      AddZone("zz_tallwardrobe", "gzz_xiaosroom_tallwardrobe",
              {"get_bell", "get_drawerhandle", "get_gaslighter", "get_handkerchief", "get_snowcarpendant",
               "use_ruler_3", "use_drawersymbol_3_1", "use_drawersymbol_3_2", "use_drawersymbol_3_3"});

  PickUp("get_bell", wardrobe, {.item = "inv_bell", .from = "spr_tallwardrobe_bell"})
      .InLocation(Remove("spr_xiaosroom_tallwardrobe_button"))
      .InZone(Remove("gfx_tallwardrobe_bell"));
  PickUp("get_drawerhandle", wardrobe, {.item = "inv_drawerhandle", .from = "spr_tallwardrobe_drawerhandle"})
      .InZone(Remove("gfx_tallwardrobe_drawerhandle"));
  PickUp("get_gaslighter", wardrobe, {.item = "inv_gaslighter", .from = "spr_tallwardrobe_gaslighter"})
      .InLocation(Remove("spr_xiaosroom_tallwardrobe_gas"))
      .InZone(Remove("gfx_tallwardrobe_gaslighter"));
  PickUp("get_handkerchief", wardrobe, {.item = "inv_handkerchief", .from = "spr_tallwardrobe_handkerchief"})
      .InZone(Remove("gfx_tallwardrobe_handkerchief"));
  PickUp("get_snowcarpendant", wardrobe, {.item = "inv_snowcarpendant", .from = "spr_tallwardrobe_snowcarpendant"})
      .InLocation(Remove("spr_xiaosroom_tallwardrobe_brelok"))
      .InZone(Remove("gfx_tallwardrobe_snowcarpendant"));

  // The ruler knocks out the handkerchief and the drawer handle, which both fly into the bar.
  Use("use_ruler_3", wardrobe, {.item = "inv_ruler_3", .place = "obj_tallwardrobe_use_ruler_3"})
      .Plays(Sfx("common/audio/level3/aud_use_ruler_3_xiaosroom"), Clip("anm_tallwardrobe_use_ruler", "ruler"))
      .InLocation(Remove("spr_xiaosroom_tallwardrobe_platok", "spr_xiaosroom_tallwardrobe_obj"))
      .InZone(Enable("spr_tallwardrobe_handkerchief", "spr_tallwardrobe_drawerhandle"),
              Remove("obj_tallwardrobe_use_ruler_3", "anm_tallwardrobe_use_ruler"))
      .Then(Start("get_handkerchief"), Start("get_drawerhandle"));

  // The three symbols share one recess, which answers a press until all three are in.
  for (const DrawerSymbol& symbol : SYMBOLS) {
    const Condition others_in = Done(symbol.others[0], symbol.others[1]);
    const bool last_step = std::string_view(symbol.step) == "use_drawersymbol_3_3";
    Use(symbol.step, wardrobe, {.item = symbol.item, .place = "obj_tallwardrobe_use_drawersymbol"})
        .Plays(Sfx("common/audio/level3/aud_use_drawersymbol_3_1_xiaosroom"),
               Animate(symbol.amulet, Property::Alpha, {{0, 0}, {0.3, 1}}), If(others_in, DoorOpening()))
        .InLocation(Visible(symbol.picture), If(others_in, Remove("spr_xiaosroom_tallwardrobe_close"),
                                                Visible("spr_xiaosroom_tallwardrobe_open")))
        .InZone(Opaque(symbol.amulet), If(others_in, DoorOpen(!last_step)));
  }
  Remark("obj_tallwardrobe_use_drawersymbol", "bbt_tallwardrobe_use_drawersymbol",
         Sfx("common/audio/level2/aud_xx_cabinet_door"), Clip("anm_tallwardrobe_door_xx", "xx"));
}

}  // namespace curio::level3
