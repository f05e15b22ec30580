/*
 * Shows a numbered gallery of games, where a picture opens an enlarged view and a button opens a
 * web page. Init binds both for entries 1 to GAME_COUNT, and the entry number builds the object
 * names, the zone names and the links. OpenZz and CloseZz work as a pair around a click catcher,
 * which closes the view when pressed. The ambience starts in PreOpen and fades out in Close.
 */
#include "levels/menu/rm_moregames.h"

#include "framework/core/navigation.h"
#include "framework/core/zone_presenter.h"
#include "framework/rules/audio.h"
#include "framework/rules/locks.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/shell.h"

namespace curio::menu {
namespace {

constexpr int GAME_COUNT = 13;
constexpr Hover BUTTON_HOVER{.glow = 0.8, .chimes = true};
constexpr std::string_view AMBIENCE = "common/audio/aud_more_games_env";
constexpr double AMBIENCE_FADE_TIME = 0.5;
constexpr std::string_view CLICK_CATCHER = "subroom_input";

// A game's store pages: the collector's and the standard edition for each kind of computer.
struct Link {
  std::string mac_ce;
  std::string mac_se;
  std::string win_ce;
  std::string win_se;
};

// Entry 3 gives four addresses that share the stem ending in "3" and differ in system and edition.
Link LinkOf(int entry) {
  const std::string game = Cat("https://example.com/games/", entry);
  return {game + "/mac/collectors", game + "/mac/standard", game + "/windows/collectors", game + "/windows/standard"};
}

std::string ZoneOf(int entry) { return Cat("zz_vz", entry); }

}  // namespace

void Showcase::Init() {
  Object("obj_moregames_collectors_edition").Visible(true);
  // Entries count from 1, as the object names in the scene do. Raising GAME_COUNT needs a button,
  // focus sprite, picture, edition mark and zone for the new number.
  for (int entry = 1; entry <= GAME_COUNT; ++entry) {
    Object(ZoneOf(entry)).AttachTo("room_hub");
    Object(Cat("spr_moregames_collectors_edition_zz", entry)).Visible(true);
    BindButton(
        Cat("btn_moregames_button_vz", entry), Cat("spr_moregames_button_vz", entry, "_focus"),
        [this, entry] { ChangeURL(entry); }, BUTTON_HOVER);
    const ObjectRef picture =
        Object(Cat("obj_moregames_game", entry)).OnPress([this, entry] { OpenZz(ZoneOf(entry)); });
    world.cursors.ShowOver(picture, CURSOR_LOUPE);
  }
  BindButton(
      "spr_moregames_button_main_menu", "spr_moregames_button_main_menu_focus",
      [this] { world.navigation.GotoRoom("rm_menu"); }, BUTTON_HOVER);
  SubscribePerformance(Applies::WhenShown, {"spr_moregames_light"});
}

void Showcase::PreOpen() {
  RaisePerformance();
  world.audio.EnvPlay({std::string(AMBIENCE)});
}

void Showcase::Close() { world.audio.StopAudio(AudioType::Env, AMBIENCE, AMBIENCE_FADE_TIME); }

void Showcase::Init_Subroom() {
  for (int entry = 1; entry <= GAME_COUNT; ++entry) world.subroom.Define(ZoneOf(entry));
}

void Showcase::ChangeURL(int entry) {
  world.locks.Lock(true);
  world.locks.Lock(false);
  const Link link = LinkOf(entry);
  // Computers other than a Mac, and mobile devices too, get the Windows page; the collector's
  // edition is chosen in both cases.
  platform.shell.OpenWebPage(platform.device.platform == PlatformKind::Mac ? link.mac_ce : link.win_ce);
}

void Showcase::OpenZz(const std::string& zone) {
  // The catcher is armed before the view opens, so a press on it can close the view.
  world.cursors.ShowOver(Object(CLICK_CATCHER).Active(true).OnPress([this] { CloseZz(); }), CURSOR_DOWN);
  world.navigation.GotoSubRoom(zone, {.frame = FrameKind::UnderFrame});
}

void Showcase::CloseZz() {
  // The handler is removed before the view closes, so a further press on the catcher does not ask
  // for a second close.
  Object(CLICK_CATCHER).OnPress({});
  world.navigation.CloseSubRoom();
}

}  // namespace curio::menu
