/*
 * Keeps a casual or hard choice for each puzzle step in the profile's progress and marks it on two
 * buttons. Show names the step and finds or creates its entry. Presses and UpdateGameMode then
 * meet in Select, which changes that entry and tells the current room's location, until Hide
 * clears the step.
 */
#include "framework/interface/widgets/difficulty_toggle.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/rules/cursors.h"
#include "platform/format.h"

namespace curio {

void DifficultyToggle::Init(double z) {
  Attach(z);
  BindChoice(Difficulty::Casual, "casual");
  BindChoice(Difficulty::Hard, "hard");
}

void DifficultyToggle::BindChoice(Difficulty difficulty, std::string_view type) {
  // Both hover handlers hold their own copy of this lambda, with the glow looked up once at
  // binding.
  const auto hover = [this, glow = Object(Cat("spr_int_button_cd_button_", type, "_focus"))](bool over) {
    world.cursors.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
    glow.AnimateTo(Property::Alpha, over ? 1 : 0, MOUSE_OVER_ANIM_TIME, Curve::EaseInOut);
  };
  Object(Cat("obj_int_button_cd_button_", type))
      .OnPress([this, difficulty] { Select(difficulty); })
      .OnHover([hover] { hover(true); }, [hover] { hover(false); });
}

void DifficultyToggle::Show(std::string_view event_name, std::string_view attach_obj,
                            std::optional<Difficulty> custom_dif) {
  step_ = event_name;
  const Difficulty of_mode = world.profile_state.gamemode == GameMode::Casual ? Difficulty::Casual : Difficulty::Hard;
  // try_emplace leaves an existing entry alone: a stored Hard stays Hard even if custom_dif is
  // Casual. The default counts only for a step with no entry.
  const auto stored = world.profile_state.Progress().difficult.try_emplace(*step_, custom_dif.value_or(of_mode)).first;
  Object("obj_int_button_cd").AttachTo(attach_obj).Visible(true).Input(true);
  ShowMark(stored->second);
}

void DifficultyToggle::Hide() {
  // Moved back under the widget's root, so that it no longer hangs on the puzzle's object.
  Object("obj_int_button_cd").Visible(false).Input(false).AttachTo(Root());
  step_.reset();
}

void DifficultyToggle::Select(Difficulty difficulty) {
  if (!step_) return;
  auto& choices = world.profile_state.Progress().difficult;
  const auto stored = choices.find(*step_);
  // Choosing the current difficulty again plays no sound and does not call ChangeDifficult.
  if (stored == choices.end() || stored->second == difficulty) return;

  PlaySfx("common/audio/aud_click_menu");
  ShowMark(difficulty);
  // Stored before the location is told, so that ChangeDifficult can already read the new choice.
  // With no location found, the choice is kept all the same.
  stored->second = difficulty;
  if (Location* location = world.chapter.FindLocation(world.navigation.GetCurrentRoom().value_or(""))) {
    location->ChangeDifficult(stored->first);
  }
}

void DifficultyToggle::ShowMark(Difficulty difficulty) const {
  Object("spr_int_button_cd_casual_act").Alpha(difficulty == Difficulty::Casual ? 1 : 0);
  Object("spr_int_button_cd_hard_act").Alpha(difficulty == Difficulty::Hard ? 1 : 0);
}

}  // namespace curio
