#include "framework/rules/gate_glow.h"

#include "framework/core/game.h"
#include "framework/core/profile_state.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr std::string_view GLOW_SUFFIX = "_focus";
constexpr double DARKEN_TIME = 0.1;

ObjectRef WithoutHover(const ObjectRef& object) { return object.OnHover({}, {}); }

}  // namespace

GateGlow::GateGlow(World& world) : Module(world) {
  for (const ChapterEntry& chapter : world.game.modules.chapters) {
    if (!chapter.glowing_exits.empty()) exits_[chapter.name] = chapter.glowing_exits;
  }
}

// The exits of the chapter that the progress in play is at. One that has none of its own (a fresh profile, the
// replays) takes those of the story's first chapter, which match none of its places.
std::vector<GlowingExit>& GateGlow::GetCurListGates() {
  const ModuleTable& modules = world.game.modules;
  auto found = exits_.find(world.profile_state.Progress().common.chapter);
  if (found == exits_.end()) found = exits_.find(modules.FirstChapter(ProgressType::Std));
  return found == exits_.end() ? none_ : found->second;
}

void GateGlow::GrmLightOn(std::string_view room) {
  for (const GlowingExit& row : GetCurListGates()) {
    if (row.room != room) continue;
    if (row.lit) StartGlow(WithoutHover(Object(row.glow)).Active(true).Visible(true));
    WithoutHover(Object(std::string_view(row.glow).substr(0, row.glow.size() - GLOW_SUFFIX.size())));
  }
}

void GateGlow::GrmEventLightOn(std::string_view gate) {
  for (GlowingExit& row : GetCurListGates()) {
    if (row.glow != gate) continue;
    row.lit = true;
    StartGlow(WithoutHover(Object(gate)));
  }
}

void GateGlow::GrmEventLightOff(std::string_view gate) {
  for (GlowingExit& row : GetCurListGates()) {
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
