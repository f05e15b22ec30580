#include "devtools/panel/panel_buttons.h"

#include "devtools/panel/console.h"
#include "devtools/panel/step_executor.h"
#include "framework/core/chapter_loader.h"
#include "framework/interface/interface.h"
#include "framework/interface/widgets/dialog_video.h"
#include "platform/format.h"
#include "platform/sound.h"

namespace curio {
namespace {

constexpr std::string_view LISTS[] = {"room", "progress", "execute"};
constexpr double BUTTON_RED = 0.9;
// Half a button's height.
constexpr double NORMAL_HEIGHT = 10;
constexpr double TALL_HEIGHT = 30;
constexpr double VOLUME_ON = 0.7;

}  // namespace

PanelButtons::PanelButtons(World& world, StepExecutor& executor, Console& console)
    : PanelPart(world), executor_(executor), console_(console), rooms_(world), progress_(world, executor) {}

void PanelButtons::InitButtons() {
  Object("cheater_close").OnPress([this] { Close(); });
  for (const std::string_view list : LISTS) {
    BindButton(
        Cat("spr_cheater_", list, "_back"), [this, list] { ButtonDown(list); }, BUTTON_RED);
  }
  rooms_.Init([this] { ButtonDown("room"); });
  progress_.Init([this] { ButtonDown("progress"); });

  const auto bind = [this](std::string_view sprite, double red, Callback press) { BindButton(sprite, press, red); };
  bind("spr_cheater_sound_back", BUTTON_RED, [this] { SoundOnOff(); });
  bind("spr_cheater_skip_back", BUTTON_RED, [this] { SkipVideo(); });
  bind("spr_cheater_mode_back", BUTTON_RED, [this] { ChangeMode(); });
  bind("spr_cheater_progress_step", 1, [this] { executor_.ProgressStep(); });
  bind("spr_cheater_progress_check_back", BUTTON_RED, [this] { progress_.ProgressCheckDown(); });
  bind("spr_cheater_console_clear", 1, [this] { console_.ConsoleClearDown(); });
  bind("spr_cheater_console_keyboard", BUTTON_RED, [this] { console_.ToggleKeyboard(); });
}

void PanelButtons::HeightChange() const {
  const double height = is_ipad_ ? TALL_HEIGHT : NORMAL_HEIGHT;
  const double growth = height - NORMAL_HEIGHT;
  for (const std::string_view list : LISTS) {
    Object(Cat("spr_cheater_", list, "_back")).Set(Property::ScaleY, height);
    Object(Cat("cheater_", list, "_back")).Y(height);
    List(list).Y(height + NORMAL_HEIGHT);
  }
  // These hang in a list, and reach back up into the bar.
  for (const std::string_view button : {"progress_check", "console_clear", "console_keyboard"}) {
    Object(Cat("spr_cheater_", button)).Set(Property::ScaleY, height);
    Object(Cat("cheater_", button)).Y(-height - NORMAL_HEIGHT);
  }
  Object("spr_cheater_but").Set(Property::ScaleY, height).Y(height);
  Object("txt_cheater_but").Y(height);
  Object("cheater_cheboxary").Y(height + growth);
  Object("cheater_buttons").Y(growth);
}

void PanelButtons::ControlButtons(const Options& options) const {
  Object("spr_cheater_mode_back").Set(Property::Tint, options.mode ? 1 : 0.5);
  Object("spr_cheater_skip_back").Set(Property::Tint, options.skip ? 1 : 0.5);
  Object("spr_cheater_sound_back").Set(Property::Tint, options.sound ? 1 : 0.5);
}

void PanelButtons::OfferLists() const {
  for (const std::string_view list : LISTS) {
    const bool offered = list == "execute" || !world.chapter.is_inmenunow;
    Object(Cat("cheater_", list)).Visible(offered).Input(offered);
  }
}

void PanelButtons::SkipVideo() const {
  auto* dialog = world.interface.Find<DialogVideo>();
  if (dialog && dialog->Root()->input) dialog->SkipClick();
}

void PanelButtons::ButtonDown(std::string_view selected) {
  const bool opening = !List(selected)->visible;
  Object("cheater_close").Input(opening);
  if (opening) Fill(selected);
  for (const std::string_view list : LISTS) {
    const bool open = opening && list == selected;
    List(list).Visible(open).Input(open);
    TintChannel(Object(Cat("spr_cheater_", list, "_back")), &Color::b, open ? 0 : 1);
  }
}

void PanelButtons::Fill(std::string_view list) {
  if (list == "room") rooms_.Show();
  if (list == "progress") progress_.Show();
  if (list == "execute") console_.ShowConsole();
}

void PanelButtons::Close() {
  for (const std::string_view list : LISTS) {
    if (List(list)->visible) return ButtonDown(list);
  }
}

ObjectRef PanelButtons::List(std::string_view list) const { return Object(Cat("cheater_", list, "_list")); }

void PanelButtons::ChangeMode() {
  is_ipad_ = !is_ipad_;
  HeightChange();
}

void PanelButtons::SoundOnOff() {
  sound_is_on_ = !sound_is_on_;
  for (const SoundChannel channel :
       {SoundChannel::Effects, SoundChannel::Ambience, SoundChannel::Music, SoundChannel::Voice}) {
    platform.sound.SetVolume(channel, sound_is_on_ ? VOLUME_ON : 0);
  }
}

}  // namespace curio
