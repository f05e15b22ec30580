/*
 * Runs the application from one level to the next. The script command common.Start loads the texts
 * and the shared scene, checks the expansion files on Android, then builds a new world and starts
 * a chapter in it. The platform's level-end hook takes that world down again. The profile state,
 * the message handlers and the record of passed checks belong to the application and outlast each
 * world.
 */
#include "framework/core/game.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/extensions.h"
#include "framework/core/main_menu.h"
#include "framework/core/message_handlers.h"
#include "framework/core/navigation.h"
#include "framework/core/profiles.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/core/screen.h"
#include "framework/core/trace.h"
#include "framework/core/zone_presenter.h"
#include "framework/interface/interface.h"
#include "framework/rules/rules.h"
#include "platform/device.h"
#include "platform/device_bridge.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr std::array STRING_TABLES{"assets/strings", "assets/strings_ce", "assets/strings_scr"};

ModuleTable Completed(ModuleTable modules) {
  modules.CheckEntries();
  modules.GatherReplays();
  return modules;
}

}  // namespace

// The parameter has been moved from by the time the profile state is made, so the blank profile
// comes from the member. This relies on modules being declared before profile_state in the class.
Game::Game(Platform& platform, ModuleTable modules)
    : modules(Completed(std::move(modules))), profile_state(this->modules.BlankProfile()), platform_(platform) {
  platform_.on_level_end = [this] { EndLevel(); };
  platform_.place_of = [this](const ObjectRef& object) {
    // The platform may ask while no level is running, and then gets an empty place.
    return world_ ? world_->chapter.PlaceOf(object) : std::string();
  };
  platform_.scripts.Define(
      "common.Start",
      [this](const std::optional<std::string>& point, const std::optional<std::string>& param) { Start(point, param); },
      Lifetime::Application);
}

Game::~Game() {
  // The hooks capture this object, so they must not outlive it.
  platform_.on_level_end = {};
  platform_.place_of = {};
}

void Game::Launch() {
  platform_.SwitchLevel("common.Start();");
  platform_.Flush();
}

void Game::Close() {
  platform_.Dispatch([this] { platform_.bus.Send(msg::ApplicationClosing{}); });
}

// Needs a running world, since the new panel is made with it. The old panel is destroyed before
// its pointer is replaced.
void Game::CheaterReset() {
  if (!platform_.device.developer_build || !modules.cheater) return;
  if (cheater_) cheater_->Destroy();
  cheater_ = &modules.cheater(*world_);
  cheater_->Init();
}

void Game::PortRoute(std::string_view kind, std::string_view action, std::string_view argument) {
  if (port_) port_->Route(kind, action, argument);
}

void Game::CheckOnce(std::string key, const Callback& check) {
  if (checks_passed_.contains(key)) return;
  check();
  checks_passed_.insert(std::move(key));
}

void Game::Start(const std::optional<std::string>& point, const std::optional<std::string>& param) {
  // EndLevel must have cleared the previous world before another start.
  if (world_) throw ScriptError("a level is running; leave it with common.LevelSwitch");
  // A text id that two files give is refused in the file read second. Of a chapter's and a chapter added to the game
  // after it, which follows another, the slip is the added one's, so its texts are read after all the others.
  std::vector<std::string> added;
  for (const ChapterEntry& chapter : modules.chapters) {
    if (chapter.follows) added.push_back(Cat("assets/strings/", chapter.name, "/"));
  }
  for (const char* table : STRING_TABLES) platform_.strings.Load(table, added);
  for (const char* table : STRING_TABLES) platform_.strings.Load(table);
  platform_.scene.Load("assets/shared/mod_common");
  // Stopping here leaves no world, so a later common.Start gets past the check at the top.
  if (platform_.device.IsAndroid() && !CheckExpansionFiles()) return;
  // Made at the first start without arguments, as Launch requests it, and kept from then on,
  // because EndLevel does not touch the handlers.
  if (!point && !param && !handlers_) handlers_ = std::make_unique<MessageHandlers>(*this, platform_);

  const std::string level = point.value_or(std::string(MENU_CHAPTER));
  modules.Lacks(level) ? StartMenuInstead() : StartChapter(level, param);
}

void Game::StartChapter(std::string_view level, const std::optional<std::string>& param) {
  const ChapterEntry* chapter = modules.FindChapter(level);
  if (!chapter) throw ScriptError(Cat("The chapter \"", level, "\" is not part of this game."));
  Init();
  world_->chapter.Start(*chapter, param);
}

// The chapter's first location would have saved the hand-over. The menu does, for a build that has the chapter.
void Game::StartMenuInstead() {
  // This call also builds the world that the next two lines use.
  StartChapter(MENU_CHAPTER, "game");
  world_->profiles.Save();
  // The message waits for the menu room to open, since the window would otherwise come before its
  // scene.
  world_->room.BeforeNextOpen("rm_menu", [this] { world_->dialogs.ShowMessage("nochapter"); });
}

// Answers whether the game's files are there; while they are not, the loading picture stays up.
bool Game::CheckExpansionFiles() {
  const ExpansionState state = platform_.bridge.Expansion();
  platform_.log.Write("Expansion files: ", ExpansionStateName(state));
  const ObjectRef picture = platform_.scene.Find("spr_common_loading");
  if (state == ExpansionState::Ready) picture.Enabled(false).Alpha(0);
  // Only a pending download or an error holds the game back. Any other state lets the start go on,
  // though just the ready state hides the picture here.
  if (state != ExpansionState::Download && state != ExpansionState::Error) return true;

  picture.AttachTo(LEVEL_ROOT).Enabled(true).Alpha(1);
  if (state == ExpansionState::Download) {
    platform_.bridge.SetMultiTouch(false);
    platform_.bus.Send(msg::PinchZoom{.enabled = false});
  }
  return false;
}

void Game::Init() {
  // The world gets a reference to the application's profile state, so progress carries over into
  // the next level. world_ is set before the modules are initialised, which lets the platform's
  // hooks reach it during their set-up.
  world_ = std::make_unique<World>(*this, platform_, profile_state);
  World& world = *world_;
  world.trace.Init();
  world.screen.Init();
  world.chapter.Init();
  world.profiles.Init();
  world.navigation.Init();
  world.main_menu.Init();
  world.dialogs.Init();  // before the rules, which fit the dialogs to phones

  world.room.Init();
  world.subroom.Init();
  world.interface.Init();
  world.rules.Init();
  world.reactions.InitSubscribers();
  if (!modules.port) return;
  // The port layer comes last, when the modules it may call have been initialised.
  port_ = &modules.port(world);
  port_->Init();
}

// The world may be missing if the start stopped at the loading picture. The chapter ends and the
// panel is destroyed while the world still exists, and both plain pointers are cleared before it
// goes, so neither is left dangling.
void Game::EndLevel() {
  if (world_) world_->chapter.EndLevel();
  if (cheater_) std::exchange(cheater_, nullptr)->Destroy();
  port_ = nullptr;
  world_.reset();
}

}  // namespace curio
