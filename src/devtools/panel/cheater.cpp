/*
 * Ties the parts of the cheat panel together: it loads their scene, routes keys and the text field
 * to them, and exposes some of their operations by name. Init has to load the scene before the
 * parts look up their objects. Key messages pass through HotKey, which offers them to the general,
 * designer and review keys in turn.
 */
#include "devtools/panel/cheater.h"

#include "devtools/bot/bot.h"
#include "framework/core/navigation.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/hud.h"
#include "framework/rules/delays.h"
#include "platform/device.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/overlay.h"

namespace curio {
namespace {

constexpr std::string_view PANEL = "cheater";
constexpr double PANEL_Z = 13;
constexpr double LEVEL_DESIGNER_MARKER = 120;
constexpr double SOUND_DESIGNER_MARKER = 126;
constexpr double SKIP_PAUSE = 1.5;

}  // namespace

// Members are built in the order the class declares them, so executor_, console_ and cheats_ have
// to stay declared ahead of the parts they are handed to. The bot belongs to the world's modules;
// only a reference is kept here.
Cheater::Cheater(World& world)
    : Module(world),
      executor_(world),
      status_(world),
      console_(world),
      buttons_(world, executor_, console_),
      review_(world),
      cheats_(world),
      sound_helper_(world),
      designer_keys_(world, executor_, cheats_),
      bot_(world.Add<Bot>()) {}

void Cheater::Init() {
  scene.Load("assets/shared/cheater/mod_cheater");
  // Starts disabled to agree with on_screen_, which HandleAltF1 flips before applying it.
  Object(PANEL).Z(PANEL_Z).Enabled(false).AttachTo(OVERLAY_ROOT);
  world.hud.cheater = this;

  buttons_.InitButtons();
  review_.InitReviewMode();
  console_.InitKeyboard();
  Object(CONSOLE_FIELD).Bind(On::Submit, [this] {
    // One field serves two purposes: while a review text is being edited Submit ends the editing,
    // otherwise it runs a console command.
    review_.IsEditing() ? review_.ReviewTextEditingDone() : console_.Run();
  });

  buttons_.HeightChange();
  buttons_.ControlButtons({});
  buttons_.OfferLists();
  status_.Init();
  UpdateRoom(world.room.GetCurrent());

  Subscribe<msg::AltF1>([this] { HandleAltF1(); });
  Subscribe<msg::PanelKey>([this](const msg::PanelKey& key) { HotKey(key.code); });
  cheats_.CheboxaryInit();
  sound_helper_.SoundhelperInit();
  ExposeOperations();
  bot_.BotInit();
}

void Cheater::Destroy() {
  bot_.Destroy();
  platform.bus.UnsubscribeAll(this);
  // The HUD holds a plain pointer to this object, so it must be cleared before the object goes
  // away.
  world.hud.cheater = nullptr;
  review_.Destroy();
  status_.Destroy();
  Delete(PANEL);
}

bool Cheater::IsLdCheater() { return IsEditorWithMarker(LEVEL_DESIGNER_MARKER); }

bool Cheater::IsSoundCheater() { return IsEditorWithMarker(SOUND_DESIGNER_MARKER); }

void Cheater::UpdateRoom(std::string_view room) {
  // An empty name keeps the last known room and only refreshes the status line.
  if (!room.empty()) executor_.currentroom = room;
  status_.ShowRoom(executor_.currentroom);
}

void Cheater::ExposeOperations() {
  Expose("cheater.Step", [this] { Step(); });
  Expose("cheater.InsertFastExecuterFunc", [this](const std::string& step) {
    executor_.InsertFastExecuterFunc(step);
    // Clears the designer key's flag once a step has been inserted.
    designer_keys_.insert_fast_executer = false;
  });
  Expose("cheater.AddInGameDoneOrder", [this](const std::string& step) { designer_keys_.AddInGameDoneOrder(step); });
  Expose("cheater.BbtPrg", [this](const std::string& step) { sound_helper_.BbtPrg(step); });
  Expose("cheater.PlayAnimation", [this](const std::string& animation, const std::string& track) {
    sound_helper_.PlayAnimation(animation, track);
  });
}

bool Cheater::IsEditorWithMarker(double width) {
  // Measured once and then remembered, even as 0 when there is no marker, so a marker that appears
  // or changes later is not noticed.
  if (!marker_width_) {
    const ObjectRef marker = Object("editor_super_cheater");
    marker_width_ = marker ? marker->size.x : 0;
  }
  return platform.device.editor_mode && marker_width_ == width;
}

void Cheater::HandleAltF1() {
  on_screen_ = !on_screen_;
  Object(PANEL).Enabled(on_screen_);
}

void Cheater::HotKey(int code) {
  // The order matters: review mode holds back general and designer keys, and a key that GeneralKey
  // takes never reaches the designer keys. ReviewKey below runs in either case, so its keys still
  // work during a review.
  if (!review_.IsEnabled() && !GeneralKey(code) && IsLdCheater()) designer_keys_.Press(code);
  ReviewKey(code);
}

// Answers whether the key was one of its own.
bool Cheater::GeneralKey(int code) {
  switch (code) {
    case 'T': bot_.Toggle(); return true;
    case 'Q': Step(); return true;
    case KEY_ENTER: bot_.BotStepHo(); return true;
    case 'S': SkipVideoOnce(); return true;
    case 'W':
      if (platform.device.editor_mode) LeaveIntro();
      // Outside editor mode W counts as not handled.
      return platform.device.editor_mode;
    default: return false;
  }
}

void Cheater::ReviewKey(int code) {
  if (code == KEY_PAUSE || code == KEY_F12) review_.ReviewMode();
  if (code == KEY_PAD_PLUS || code == KEY_EQUALS) review_.ReviewMarkUp();
  if (code == KEY_PAD_MINUS || code == KEY_MINUS) review_.ReviewMarkDown();
}

void Cheater::SkipVideoOnce() {
  // The exchange sets the flag and tests its old value in one go. Presses at 0, 1 and 2 seconds
  // skip twice: the second falls within the 1.5 second pause and does not prolong it.
  if (std::exchange(skip_video_now_, true)) return;
  world.delays.DelayFunc(SKIP_PAUSE, [this] { skip_video_now_ = false; });
  buttons_.SkipVideo();
}

void Cheater::LeaveIntro() {
  // Does nothing in any room but the intro.
  if (world.room.GetCurrent() != "rm_intro") return;
  world.hud.DialogVideoHide();
  world.navigation.GotoRoom("rm_menu");
}

}  // namespace curio
