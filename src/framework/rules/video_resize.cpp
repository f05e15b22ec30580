// The videos that ship at half their size, and how Touch doubles them.

#include <cmath>

#include "framework/core/object_names.h"
#include "framework/rules/touch.h"

namespace curio {
namespace {

// The scales that scene files give these videos. One that has been enlarged no longer has its listed scale.
constexpr double PLAIN = 1;
constexpr double STRETCHED = 1.333;

struct ListedVideo {
  std::string_view owner;  // an item module, or a location without its prefix
  std::string_view name;
  double scale;
};

constexpr ListedVideo LIST_VIDEO_RESIZE[] = {
    {"level1_inv", "vid_petards_use_lighter", PLAIN},
    {"level1_inv", "vid_lantern_use_hex", PLAIN},
    {"cablewaystop", "vid_cablewaystop_giantcreature", STRETCHED},
    {"demo", "vid_demo_water", PLAIN},
    {"demo", "vid_demo_light", PLAIN},
    {"greenhouse", "vid_greenhouse_outro", STRETCHED},
    {"mansion", "vid_mansion_triptomansion", STRETCHED},
    {"mansion", "vid_mansion_exile", STRETCHED},
    {"mansion", "vid_mansion_dishonest_attack", STRETCHED},
    {"shop", "vid_shop_expulsion", STRETCHED},
    {"street", "vid_intro_elf", PLAIN},
    {"street", "vid_street_attack", STRETCHED},
    {"street", "vid_street_intro", STRETCHED},
    {"street", "vid_street_continue", STRETCHED},
    {"street", "vid_phonebooth_use_screwdriver", PLAIN},
    {"level2_inv", "vid_bettylamp_2_match", PLAIN},
    {"greenhouse_2", "vid_greenhouse_2_intro", STRETCHED},
    {"grimglade", "vid_grimglade_marta", STRETCHED},
    {"grimglade", "vid_grimglade_attack_arachnid", STRETCHED},
    {"grimglade", "vid_grimglade_turn_back", STRETCHED},
    {"grimglade", "vid_bankofsnow_use_elf", PLAIN},
    {"riverside", "vid_riverside_videodiary", STRETCHED},
    {"riverside", "vid_riverside_swim", STRETCHED},
    {"riverside", "vid_coil_2_nipers", PLAIN},
    {"riverside", "vid_coil_2_sachet", PLAIN},
    {"settlementgate", "vid_settlementgate_glad_sam", STRETCHED},
    {"wonderpond", "vid_wonderpond_water", PLAIN},
    {"backyard_3", "vid_pieceofice_ice_shining", PLAIN},
    {"carparkbybar", "vid_carparkbybar_triptohouse", STRETCHED},
    {"carparkbybar", "vid_carparkbybar_spacetime_movement", STRETCHED},
    {"home", "vid_tembrol_3_workingelectropruner", PLAIN},
    {"workshop_3", "vid_workshop_3_meeting", STRETCHED},
    {"xiaosnewroom", "vid_xiaosnewroom_outro", STRETCHED},
    {"xiaosnewroom", "vid_xiaosnewroom_thanks", STRETCHED},
    {"xiaosroom", "vid_xiaosroom_enterroom", STRETCHED},
    {"cablewaystop_4", "vid_cablewaystop_4_intro", STRETCHED},
    {"cablewaystop_4", "vid_burnt_use_bucket_4", PLAIN},
    {"cablewaystop_4", "vid_thicket_birds_loop", PLAIN},
    {"cablewaystop_4", "vid_thicket_birds_clk", PLAIN},
    {"cablewaystop_4", "vid_thicket_birds_use_elf", PLAIN},
    {"darkgate", "vid_darkgate_displacement", STRETCHED},
    {"hall_4", "vid_hall_4_teleportation", STRETCHED},
    {"mansion_4", "vid_mansion_4_mansiontrip", STRETCHED},
    {"orderstaffoffice", "vid_orderstaffoffice_isolation", STRETCHED},
    {"orderstaffoffice", "vid_orderstaffoffice_outro", STRETCHED},
    {"xiaosstudy", "vid_xiaosstudy_videomessage", STRETCHED},
    {"wonderpond_scr", "vid_wonderpond_scr_water", PLAIN},
};

// Scene files round a fraction as they please, so only its first decimal counts.
bool HasListedScale(double scale, double listed) {
  constexpr double EPSILON = 1e-13;
  if (listed == PLAIN) return std::abs(scale - PLAIN) < EPSILON;
  return std::floor(scale * 10 + EPSILON) == std::floor(listed * 10);
}

}  // namespace

void Touch::VideoResizeInRoom(std::string_view room) {
  const std::string owner = room.ends_with("_inv") ? std::string(room) : BareName(room);
  for (const ListedVideo& listed : LIST_VIDEO_RESIZE) {
    if (listed.owner != owner) continue;
    const ObjectRef video = Object(listed.name);
    if (video && HasListedScale(video->scale.x, listed.scale)) {
      video.Scale(video->scale * 2).DrawOffset(video->draw_offset / 2);
    }
  }
}

}  // namespace curio
