/*
 * Fills the window where the player continues or resets a story. Opening it lays out one or two
 * panels, depending on whether the main story has been won, and fills both from the saved
 * progress. A button press arrives with the story's name as its parameter. Playing closes the
 * window and hands over to the chapter loader, while resetting only notes which story is meant and
 * leaves the question to a message window.
 */
#include "framework/core/dialogs/play_choice_dialog.h"

#include "framework/core/chapter_loader.h"
#include "framework/core/dialogs.h"
#include "framework/core/game.h"
#include "framework/core/object_names.h"
#include "framework/rules/cursors.h"
#include "framework/rules/touch.h"
#include "platform/device_bridge.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace curio {
namespace {

constexpr double PANEL_OFFSET = 215;
// The window holds the stories side by side, and the way back beneath them.
constexpr Vec2 WINDOW_SIZE_ONE{460, 560};
// Each panel moves 215 to its side, so the window grows by 430, from 460 to 890 wide.
constexpr Vec2 WINDOW_SIZE_TWO{WINDOW_SIZE_ONE.x + 2 * PANEL_OFFSET, WINDOW_SIZE_ONE.y};
constexpr int EVENT_STORY_PLAYED = 6;

}  // namespace

// With one story its panel stands at offset 0 in the narrow window. With two they stand at -215
// and 215. The second panel loses its input as well as its visibility, so that the hidden buttons
// take no clicks.
void PlayChoiceDialog::Open(std::string_view, Vec2) {
  const bool won = world.profile_state.Progress(ProgressType::Std).common.gamewin;
  const double offset = won ? PANEL_OFFSET : 0;
  Object("spr_dialog_playchoice_panel").Size(won ? WINDOW_SIZE_TWO : WINDOW_SIZE_ONE);
  Object("spr_dialog_playchoice_std").X(-offset);
  Object("obj_dialog_playchoice_std_buttons").X(-offset);
  Object("spr_dialog_playchoice_ext").X(offset).Visible(won).Input(won);
  Object("obj_dialog_playchoice_ext_buttons").X(offset).Visible(won).Input(won);
  FillPanel(ProgressType::Std);
  FillPanel(ProgressType::Ext);
}

void PlayChoiceDialog::FillPanel(ProgressType prg) {
  const CommonRecord& common = world.profile_state.Progress(prg).common;
  // A story that was won but not begun again still counts as played, which keeps its reset button
  // usable.
  const bool played = common.gamestart || common.gamewin;
  const std::string panel = Cat("dialog_playchoice_", NameOf(prg));
  Object(Cat("txt_", panel, "_button_play"))
      .Text(played ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play");
  Object(Cat("spr_", panel, "_button_reset")).Input(played);

  const ObjectRef picture = Object(Cat("spr_", panel, "_miniback"));
  if (!played) {
    // The label is emptied too, because an earlier filling may have left a location's title on the
    // picture.
    picture.Resource(Cat("assets/levels/common/playchoice/playchoice_", NameOf(prg), "_miniback")).Label("");
    return;
  }
  const std::string chapter = world.chapter.SavedChapter(prg);
  picture.Resource(Cat("assets/levels/", chapter, "/", SavedRoom(prg, chapter), "/miniback"));
  // Until the location has a picture, its title stands in.
  const std::string title = "pop_" + BareName(common.currentroom.value_or(""));
  picture.Label(platform.strings.Get(platform.strings.Has(title) ? title : "str_dialog_playchoice_saved"));
}

// Empty unless it is a location that exists: the name becomes part of a path.
std::string PlayChoiceDialog::SavedRoom(ProgressType prg, std::string_view chapter) const {
  const std::optional<std::string>& room = world.profile_state.Progress(prg).common.currentroom;
  // A chapter that this build does not have is no fault of the profile, so it returns before the
  // error is logged.
  if (!room || world.game.modules.Lacks(chapter)) return "";
  // The saved location may belong to the menu chapter instead of the story's own, so both are
  // searched.
  for (const std::string_view owner : {chapter, MENU_CHAPTER}) {
    const ChapterEntry* entry = world.game.modules.FindChapter(owner);
    if (entry && entry->FindLocation(*room)) return *room;
  }
  platform.log.Error("the profile names the unknown location '", *room, "'");
  return "";
}

void PlayChoiceDialog::ButtonMouseDown(std::string_view button, std::string_view param) {
  if (button == "center") Close();
  // The parameter must name a story: value() throws on an empty result.
  if (button == "play") Play(ParseProgressType(param).value());
  if (button == "reset") Reset(ParseProgressType(param).value());
}

void PlayChoiceDialog::Play(ProgressType prg) {
  const CommonRecord& common = world.profile_state.Progress(prg).common;
  // A won story with no new game begun has nothing to continue. The player gets the message for
  // that story, and this window stays open.
  if (common.gamewin && !common.gamestart) {
    return world.dialogs.ShowMessage(Cat("finish", NameOf(prg)), ShowFrom::Pointer);
  }
  Close();
  world.cursors.SetDirectly(CURSOR_DEFAULT);
  if (world.port.inDevices()) platform.bridge.ReportEvent(EVENT_STORY_PLAYED);
  world.chapter.Play(prg);
}

void PlayChoiceDialog::Reset(ProgressType prg) {
  // Set before the message is shown, since the message asks about this story.
  resetprogress = prg;
  world.dialogs.ShowMessage("reset", ShowFrom::Pointer);
}

}  // namespace curio
