#include "framework/rules/gate_glow.h"

#include "framework/core/profile_state.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr bool DARK = false;
constexpr std::string_view GLOW_SUFFIX = "_focus";
constexpr double DARKEN_TIME = 0.1;

ObjectRef WithoutHover(const ObjectRef& object) { return object.OnHover({}, {}); }

}  // namespace

GateGlow::GateGlow(World& world)
    : Module(world),
      list_gates_1_{
          {"ho_appetizing", "grm_appetizing_cablewaystop_focus"},
          {"ho_backseat", "grm_backseat_mansion_focus"},
          {"ho_nest", "grm_nest_roof_focus"},
          {"ho_pantry", "grm_pantry_shop_focus"},
          {"mg_activation", "grm_activation_cablewaystop_focus"},
          {"mg_stashroom", "grm_stashroom_hall_focus"},
          {"mg_switchboardroom", "grm_switchboardroom_street_focus"},
          {"rm_cablewaystop", "grm_cablewaystop_roof_focus"},
          {"rm_cablewaystop", "grm_cablewaystop_mansion_focus", DARK},
          {"rm_greenhouse", "grm_greenhouse_mansion_focus"},
          {"rm_hall", "grm_hall_mansion_focus"},
          {"rm_mansion", "grm_mansion_greenhouse_focus", DARK},
          {"rm_roof", "grm_roof_shop_focus"},
          {"rm_roof", "grm_roof_cablewaystop_focus", DARK},
          {"rm_shop", "grm_shop_street_focus"},
          {"rm_shop", "grm_shop_roof_focus", DARK},
          {"rm_street", "grm_street_shop_focus", DARK},
      },
      list_gates_2_{
          {"ho_ofcarriage", "grm_ofcarriage_settlementgate_focus"},
          {"ho_ofsmallcabinet", "grm_ofsmallcabinet_hidingplace_focus"},
          {"ho_oftrailer", "grm_oftrailer_riverside_focus"},
          {"ho_squirrel", "grm_squirrel_grimglade_focus"},
          {"mg_ofbarrier", "grm_ofbarrier_settlementgate_focus"},
          {"mg_screen", "grm_screen_hidingplace_focus"},
          {"rm_greenhouse_2", "grm_greenhouse_2_riverside_focus", DARK},
          {"rm_greenhouse_2", "grm_greenhouse_2_mansion_2_focus"},
          {"rm_grimglade", "grm_grimglade_settlementgate_focus"},
          {"rm_hall_2", "grm_hall_2_mansion_2_focus"},
          {"rm_hidingplace", "grm_hidingplace_settlement_focus"},
          {"rm_hidingplace", "grm_hidingplace_xiaosroom_focus", DARK},
          {"rm_mansion_2", "grm_mansion_2_greenhouse_2_focus"},
          {"rm_mansion_2", "grm_mansion_2_hall_2_focus"},
          {"rm_riverside", "grm_riverside_greenhouse_2_focus"},
          {"rm_riverside", "grm_riverside_settlementgate_focus", DARK},
          {"rm_settlement", "grm_settlement_settlementgate_focus"},
          {"rm_settlement", "grm_settlement_hidingplace_focus", DARK},
          {"rm_settlementgate", "grm_settlementgate_grimglade_focus", DARK},
          {"rm_settlementgate", "grm_settlementgate_settlement_focus", DARK},
      },
      list_gates_3_{
          {"ho_ofbarn", "grm_ofbarn_backyard_3_focus"},
          {"ho_pickuptruck", "grm_pickuptruck_home_focus"},
          {"ho_reasonofinvasion", "grm_reasonofinvasion_xiaosroom_focus"},
          {"ho_wonderpond", "grm_wonderpond_home_focus"},
          {"mg_fieldremoval", "grm_fieldremoval_xiaosroom_focus"},
          {"mg_navigation", "grm_navigation_carparkbybar_focus"},
          {"rm_backyard_3", "grm_backyard_3_xiaosroom_focus"},
          {"rm_carparkbybar", "grm_carparkbybar_home_focus", DARK},
          {"rm_entrancehall", "grm_entrancehall_home_focus"},
          {"rm_entrancehall", "grm_entrancehall_workshop_3_focus", DARK},
          {"rm_workshop_3", "grm_workshop_3_entrancehall_focus"},
          {"rm_xiaosroom", "grm_xiaosroom_backyard_3_focus", DARK},
      },
      list_gates_4_{
          {"ho_ofcase", "grm_ofcase_laboratoty_4_focus"},
          {"ho_ofminibus", "grm_ofminibus_darkgate_focus"},
          {"ho_ofvan_4", "grm_ofvan_4_cablewaystop_4_focus"},
          {"ho_underground", "grm_underground_hall_focus"},
          {"mg_entering", "grm_entering_mansion_4_focus"},
          {"mg_ofchess", "grm_ofchess_hall_4_focus"},
          {"mg_ofcomputer", "grm_ofcomputer_xiaosstudy_focus"},
          {"rm_cablewaystop_4", "grm_cablewaystop_4_mansion_4_focus", DARK},
          {"rm_greenhouse_4", "grm_greenhouse_4_mansion_4_focus"},
          {"rm_hall_4", "grm_hall_4_mansion_4_focus"},
          {"rm_hall_4", "grm_hall_4_xiaosstudy_focus", DARK},
          {"rm_hall_4", "grm_hall_4_darkgate_focus", DARK},
          {"rm_laboratoty_4", "grm_laboratoty_4_orderstaffoffice_focus"},
          {"rm_mansion_4", "grm_mansion_4_greenhouse_4_focus", DARK},
          {"rm_xiaosstudy", "grm_xiaosstudy_hall_focus"},
      } {}

std::vector<GateGlow::Row>& GateGlow::GetCurListGates() {
  const std::string& chapter = world.profile_state.Progress().common.chapter;
  if (chapter == "level2") return list_gates_2_;
  if (chapter == "level3") return list_gates_3_;
  if (chapter == "levelext") return list_gates_4_;
  return list_gates_1_;
}

void GateGlow::GrmLightOn(std::string_view room) {
  for (const Row& row : GetCurListGates()) {
    if (row.room != room) continue;
    if (row.lit) StartGlow(WithoutHover(Object(row.glow)).Active(true).Visible(true));
    WithoutHover(Object(row.glow.substr(0, row.glow.size() - GLOW_SUFFIX.size())));
  }
}

void GateGlow::GrmEventLightOn(std::string_view gate) {
  for (Row& row : GetCurListGates()) {
    if (row.glow != gate) continue;
    row.lit = true;
    StartGlow(WithoutHover(Object(gate)));
  }
}

void GateGlow::GrmEventLightOff(std::string_view gate) {
  for (Row& row : GetCurListGates()) {
    if (row.glow != gate) continue;
    row.lit = false;
    WithoutHover(Object(gate)).AnimateTo(Property::Alpha, 0, DARKEN_TIME);
  }
}

void GateGlow::StartGlow(const ObjectRef& glow) {
  // Each exit has a beat of its own, so that they pulse out of step.
  const double beat = platform.random.Real(1.5, 2.5);
  glow.Animate(Property::Alpha, {{0, 0}, {beat / 2, 1}, {beat, 1}, {1.5 * beat, 0}, {1.8 * beat, 0}},
               Playback{.loop = true});
}

}  // namespace curio
