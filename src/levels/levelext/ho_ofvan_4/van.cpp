/*
 * Gives the room, gate, ambience and ten strip objects to StripAndMorphScene, which runs the
 * search; only the reward is decided here.
 */
#include "levels/levelext/ho_ofvan_4/van.h"

#include "platform/format.h"

namespace curio::levelext {

// The ambience path contains name, so each name needs a sound of its own.
Van::Van(World& world, std::string_view name)
    : StripAndMorphScene(world, name,
                         {.room = "rm_cablewaystop_4",
                          .gate = "gho_cablewaystop_4_ofvan_4",
                          .ambience = {Cat("common/audio/levelext/aud_", name, "_env")},
                          .times_itself = true},
                         {"obj1", "obj2", "obj3", "obj4", "obj5", "obj6", "obj7", "obj8", "obj9", "obj10"}) {}

Action Van::Reward() const { return Give("inv_plank_4", "spr_ofvan_4_win"); }

}  // namespace curio::levelext
