#include "levels/levelext/rm_mansion_4/mansion.h"
#include "platform/format.h"

namespace curio::levelext {

void Mansion::DeclareElectrolock() {
  Zone& lock = AddZone("zz_electrolock", "gzz_mansion_4_electrolock",
                       {"get_eaglewing_4", "use_number_4_1", "use_number_4_7", "use_paperwithcode", "use_inkdeveloper",
                        "win_electrolock"},
                       {.frame = FrameKind::UnderFrame});
  keypad_.ElectrolockInit(Start("win_electrolock"));
  lock.OnPreOpen([this] { keypad_.PreOpen(); });

  PickUp("get_eaglewing_4", lock, {.item = "inv_eaglewing_4", .from = "spr_electrolock_eaglewing_4"})
      .Instantly(PlusOn("inv_travelingbag_plus"))
      .InZone(Remove("gfx_electrolock_eaglewing_4"));

  // The keypad answers once both missing keys are in and the code can be read, in whatever order that came about.
  const Action keypad_works =
      If(Done("use_number_4_1", "use_number_4_7", "use_inkdeveloper"), InputOn("obj_electrolock_mmg"));

  // The two number keys go into one place, which goes with the second of them.
  Remark("obj_electrolock_use_number_4", "bbt_electrolock_use_number_4_1", Sfx("common/audio/levelext/aud_xx_wires"),
         Clip("anm_electrolock_xx", "xx_1"));
  for (const auto& [number, other] : {std::pair{"1", "7"}, std::pair{"7", "1"}}) {
    Use(Cat("use_number_4_", number), lock,
        {.item = Cat("inv_number_4_", number), .place = "obj_electrolock_use_number_4"})
        .Plays(Sfx("common/audio/levelext/aud_use_number_4_1_mansion_4"), Opaque(Cat("anm_electrolock_use_", number)),
               Clip(Cat("anm_electrolock_use_", number), Cat("use_", number)))
        .InZone(Remove(Cat("spr_electrolock_wire_", number)), Opaque(Cat("spr_electrolock_number_", number)),
                If(Done(Cat("use_number_4_", other)),
                   Remove("obj_electrolock_use_number_4", "anm_electrolock_use_1", "anm_electrolock_use_7")),
                keypad_works);
  }

  Use("use_paperwithcode", lock, {.item = "inv_paperwithcode", .place = "obj_electrolock_use_paperwithcode"})
      .Plays(Sfx("common/audio/levelext/aud_use_paperwithcode_mansion_4"), Opaque("anm_electrolock_note"),
             Clip("anm_electrolock_note", "note"))
      .InLocation(Opaque("spr_mansion_4_electrolock_note"))
      .InZone(Opaque("anm_electrolock_note"), AtFrame("anm_electrolock_note", 450),
              InputOn("obj_electrolock_use_inkdeveloper"), Remove("obj_electrolock_use_paperwithcode"));

  // The developer brings out the code on the paper; without the paper it does not even open the zone.
  Use("use_inkdeveloper", lock, {.item = "inv_inkdeveloper", .place = "obj_electrolock_use_inkdeveloper"})
      .Needs(Done("use_paperwithcode"))
      .Plays(Sfx("common/audio/levelext/aud_use_inkdeveloper_mansion_4"), Transparent("anm_electrolock_note"),
             Opaque("anm_electrolock_code", "anm_electrolock_code_2"),
             Meanwhile(Clip("anm_electrolock_code_2", "code2")), Clip("anm_electrolock_code", "code"))
      .InZone(Opaque("anm_electrolock_code"), AtFrame("anm_electrolock_code", 750),
              Remove("obj_electrolock_use_inkdeveloper", "anm_electrolock_note", "anm_electrolock_code_2"),
              keypad_works);

  // The right fourth digit opens the lock. The zone check closes the zone, so the second close finds none of it.
  Event("win_electrolock", lock)
      .HintAt("obj_electrolock_mmg_hint")
      .Plays(Locked(Sfx("common/audio/levelext/aud_junk_metal"), Transparent("obj_electrolock_mmg_txt"),
                    Opaque("anm_electrolock_open"), Clip("anm_electrolock_open", "open")))
      .RaisesInstead(Raise("win_electrolock_loc"))
      .When("win_electrolock_loc")
      .InLocation(IfElse(
          Done("win_electrolock"),
          Sequence(Enable("gmg_mansion_4_entering"),
                   Remove("gzz_mansion_4_electrolock", "anm_electrolock_open", "obj_electrolock_mmg"), CheckZone(lock)),
          [this] { keypad_.Restore(); }))
      .Then(CloseZone("zz_electrolock"));
}

}  // namespace curio::levelext
