/*
 * Sets up the shrine, whose two doors open by separate chains. Above, the pruner uncovers the
 * slot, the symbol opens the door and the card key appears; below, two characters together free
 * the cloakroom key. The wallet, the half-round decoration and the coin hang on neither chain. The
 * InZone lists switch on what the following step needs, so dropping such an entry leaves its chain
 * stuck.
 */
#include "levels/level3/rm_home/home.h"
#include "platform/format.h"

namespace curio::level3 {
namespace {

// The two characters go into one place, in either order; the second opens the lower door.
struct Character {
  // Makes up the step, item and picture names: 1 gives use_character_3_1, inv_character_3_1 and
  // anm_tembrol_3_amulet_1.
  int number;
  // The step of the other character; when it is done, this one comes second.
  const char* other_step;
};

constexpr Character CHARACTERS[] = {{1, "use_character_3_2"}, {2, "use_character_3_1"}};

}  // namespace

void Home::DeclareTembrol() {
  const Zone& tembrol =
      AddZone("zz_tembrol_3", "gzz_home_tembrol_3",
              {"get_cardkey_3", "get_wallet_3", "get_halfrounddecoration", "get_cloackroomkey",
               "use_workingelectropruner", "use_tembrolsymbol", "use_character_3_1", "use_character_3_2"},
              {.coin = 21, .frame = FrameKind::UnderFrame});

  PickUp("get_wallet_3", tembrol,
         {.item = "inv_wallet_3",
          .from = "spr_tembrol_3_wallet_3",
          .picture = "assets/levels/level3/rm_home/zz_tembrol_3/inv/inv_wallet_3"})
      .InLocation(Remove("spr_home_entrancedoor_3_tembrol_3_wallet_3"))
      .InZone(Remove("gfx_tembrol_3_wallet_3"));
  PickUp("get_halfrounddecoration", tembrol,
         {.item = "inv_halfrounddecoration", .from = "spr_tembrol_3_halfrounddecoration"})
      .InLocation(Remove("spr_home_entrancedoor_3_tembrol_3_semicircle"))
      .InZone(Remove("gfx_tembrol_3_halfrounddecoration"));
  Coin(21, tembrol, "spr_tembrol_3_collect");

  // The upper door: the grass over it must be cut before its symbol can go in.
  Use("use_workingelectropruner", tembrol,
      {.item = "inv_workingelectropruner", .place = "obj_tembrol_3_use_workingelectropruner"})
      .Refuses("bbt_tembrol_3_use_workingelectropruner", Sfx("common/audio/level3/aud_xx_grass"),
               Clip("anm_tembrol_3_up_xx_1", "door_grass1_hh1"))
      .Plays(Sfx("common/audio/level3/aud_use_workingelectropruner_home"), Transparent("anm_tembrol_3_up_xx_1"),
             Opaque("vid_tembrol_3_workingelectropruner"), Video("vid_tembrol_3_workingelectropruner"))
      .InLocation(Remove("spr_home_entrancedoor_3_tembrol_3_tembroldoor_1"),
                  Opaque("spr_home_entrancedoor_3_tembrol_3_tembroldoor_2"))
      .InZone(Opaque("anm_tembrol_3_up_xx_2"), InputOn("obj_tembrol_3_use_tembrolsymbol"),
              Remove("obj_tembrol_3_use_workingelectropruner", "anm_tembrol_3_up_xx_1",
                     "vid_tembrol_3_workingelectropruner"));

  // InputOn in the step above makes the slot itself take drops, but a drop on the zone's gate does
  // not go through the slot, so the Needs test has to hold that way back too. There is no
  // open_frame as in the fence's slots, since the open picture is removed at the end and not kept
  // on a frame.
  Use("use_tembrolsymbol", tembrol, {.item = "inv_tembrolsymbol", .place = "obj_tembrol_3_use_tembrolsymbol"})
      .Needs(Done("use_workingelectropruner"))
      .Plays(Sfx("common/audio/level3/aud_use_tembrolsymbol_home"))
      .Opens({.text_id = "bbt_tembrol_3_use_tembrolsymbol",
              .sound = "common/audio/level3/aud_xx_hide1",
              .shakes = {"anm_tembrol_3_up_xx_2", "door_open1_hh"},
              .opens = {"anm_tembrol_3_up_open", "door_open1"}})
      .InLocation(Remove("spr_home_entrancedoor_3_tembrol_3_tembroldoor_2"))
      .InZone(Enable("spr_tembrol_3_cardkey_3"), Remove("anm_tembrol_3_up_open"));

  // The sprite is enabled by use_tembrolsymbol, so the card key stays out of reach while the upper
  // door is shut.
  PickUp("get_cardkey_3", tembrol, {.item = "inv_cardkey_3", .from = "spr_tembrol_3_cardkey_3"})
      .InLocation(Remove("spr_home_entrancedoor_3_tembrol_3_card_key"))
      .InZone(Remove("gfx_tembrol_3_cardkey_3"));

  // The lower door.
  for (const Character& character : CHARACTERS) {
    const std::string amulet = Cat("anm_tembrol_3_amulet_", character.number);
    // With character 1 placed first, use_character_3_2 is not done, so amulet 1 plays its clip and
    // stays visible. Character 2 then finds use_character_3_1 done, and the slide sound and the
    // door's opening follow its own clip. Its InZone list removes both amulets, the first one's
    // included, along with the shared drop place.
    const Condition both = Done(character.other_step);
    Use(Cat("use_character_3_", character.number), tembrol,
        {.item = Cat("inv_character_3_", character.number), .place = "obj_tembrol_3_use_character"})
        .Plays(Sfx("common/audio/level3/aud_use_character_3_2_home"), Opaque(amulet),
               Clip(amulet, Cat("amulet_", character.number)),
               If(both, Sfx("common/audio/level3/aud_hide_slide2"),
                  Transparent("anm_tembrol_3_amulet_1", "anm_tembrol_3_amulet_2", "anm_tembrol_3_xx"),
                  Opaque("anm_tembrol_3_down_open"), Clip("anm_tembrol_3_down_open", "door_down_open")))
        .InLocation(Opaque("spr_home_entrancedoor_3_tembrol_3_hieroglyph_2"),
                    If(both, Remove("spr_home_entrancedoor_3_tembrol_3_door")))
        // Until the other goes in, the character stays to be seen in its slot, also after a load.
        .InZone(Opaque(Cat("spr_tembrol_3_hieroglyph_", character.number)), If(!both, Opaque(amulet)),
                If(both, Enable("spr_tembrol_3_cloackroomkey"),
                   Remove("obj_tembrol_3_use_character", "anm_tembrol_3_xx", "anm_tembrol_3_down_open",
                          "anm_tembrol_3_amulet_1", "anm_tembrol_3_amulet_2")));
  }
  // It answers a press while either character is still missing.
  Remark("obj_tembrol_3_use_character", "bbt_tembrol_3_use_character", Sfx("common/audio/level2/aud_xx_stone_plate"),
         Clip("anm_tembrol_3_xx", "door_down_hh"));

  // The sprite is enabled only in the branch for both characters, so one character alone does not
  // give the key.
  PickUp("get_cloackroomkey", tembrol, {.item = "inv_cloackroomkey", .from = "spr_tembrol_3_cloackroomkey"})
      .InZone(Remove("gfx_tembrol_3_cloackroomkey"));
}

}  // namespace curio::level3
