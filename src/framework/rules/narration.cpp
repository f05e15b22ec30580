#include "framework/rules/narration.h"

#include "framework/core/profile_state.h"
#include "framework/interface/hud.h"
#include "framework/rules/audio.h"
#include "platform/format.h"
#include "platform/random.h"

namespace curio {
namespace {

constexpr std::string_view WRONG_USE_TEXT = "bbt_wrongapply";
constexpr int WRONG_USE_VARIANTS = 4;
constexpr std::string_view SECOND_SIGHT_LOOP = "common/audio/aud_providence_env";
constexpr double SECOND_SIGHT_FADE = 1;

}  // namespace

void Narration::Init() {
  Expose("common_impl.ShowBbt", [this](const std::string& text_id, const Value& variants, std::optional<bool> random) {
    ShowBbt(text_id, ParseInt(variants.ToString()).value_or(1),
            random.value_or(false) ? VariantOrder::Random : VariantOrder::InTurn);
  });
  Expose("common_impl.WrongApply", [this] { WrongApply(); });
  Expose("common_impl.WrongApplyAudio", [this] { WrongApplyAudio(); });
}

void Narration::ShowBbt(std::string_view text_id, int variants, VariantOrder order) {
  if (!world.profile_state.Allows(&CustomMode::text)) return;
  if (variants <= 1) return world.hud.BBTShow(text_id);

  // In turn the profile keeps the variant to show next, at random the one shown last.
  int& stored = world.profile_state.bbt.try_emplace(std::string(text_id), 1).first->second;
  if (order == VariantOrder::Random) stored = platform.random.IntOtherThan(stored, 1, variants);
  world.hud.BBTShow(Cat(text_id, "_", stored));
  if (order == VariantOrder::InTurn) stored = stored < variants ? stored + 1 : 1;
}

void Narration::WrongApply() {
  int& variant = world.profile_state.wrongapply[std::string(WRONG_USE_TEXT)];
  variant = platform.random.IntOtherThan(variant, 1, WRONG_USE_VARIANTS);
  ShowBbt(Cat(WRONG_USE_TEXT, "_", variant));
  WrongApplyAudio();
}

void Narration::WrongApplyAudio() { world.audio.PlaySfx("common/audio/aud_wrongapply3"); }

void Narration::UseItem(const std::vector<std::function<bool()>>& uses) {
  for (const auto& use : uses) {
    if (use()) return;
  }
}

void Narration::StartProvidence() {
  const std::vector<std::string> playing = world.audio.Listed(AudioType::Env);
  world.audio.SaveAllEnv();
  for (const std::string& path : playing) world.audio.StopAudio(AudioType::Env, path, SECOND_SIGHT_FADE);
  world.audio.EnvPlay({std::string(SECOND_SIGHT_LOOP)}, SECOND_SIGHT_FADE);
}

void Narration::StopProvidence() {
  world.audio.StopAudio(AudioType::Env, SECOND_SIGHT_LOOP, SECOND_SIGHT_FADE);
  for (const std::string& path : world.audio.SavedEnv()) {
    world.audio.PlayAudio(AudioType::Env, path, {.loop = true, .fade = 0.5});
  }
}

}  // namespace curio
