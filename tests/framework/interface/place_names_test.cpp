// A place's name can be read wherever the game shows it: at the head of the hint dialog, in an exit's tooltip, in the
// pop-up of its map marker and on the card of the main menu that continues a story there. The map's ribbons are
// map_lettering_test's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/modules.h"
#include "framework/core/object_names.h"
#include "framework/core/world.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/strings.h"
#include "runner/lettering.h"
#include "runner/reach.h"
#include "runner/test_game.h"

namespace curio {
namespace {

using testing::IsEmpty;

std::string TitleOf(std::string_view location) { return "pop_" + BareName(location); }

// The chapter's locations that have a title of their own.
std::vector<std::string> TitledPlaces(TestGame& game, const ChapterEntry& chapter) {
  std::vector<std::string> places;
  for (const LocationEntry& location : chapter.locations) {
    if (game.platform().strings.Has(TitleOf(location.name))) places.push_back(location.name);
  }
  return places;
}

Rect InGameSpace(const ObjectRef& object) {
  const Rect area = object->DrawnArea();
  const Transform transform = object->GameTransform();
  const Vec2 from = transform.Apply({area.x, area.y}), to = transform.Apply({area.x + area.w, area.y + area.h});
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// As a press on the marker does.
void ShowPopupOf(TestGame& game, int screen, std::string_view place) {
  const Callback press = game.Object(Cat("obj_map_screen_", screen, "_", place, "_marker")).Handler(On::Press);
  ASSERT_TRUE(press) << place;
  game.Act(press);
  game.Play("wait 0.3\n expect prop obj_map_popup_window alpha 1");
}

void HidePopup(TestGame& game) { game.Play("wait 2.5\n expect prop obj_map_popup_window alpha 0"); }

// The map's pop-up lies over the map's own words on purpose, which the words checks let be; its title must still keep
// within it.
std::vector<std::string> PopupTitleOutsideItsPopup(TestGame& game) {
  const Rect title = InGameSpace(game.Object("txt_map_popup_window_title"));
  const Rect popup = InGameSpace(game.Object("obj_map_popup_window"));
  if (title.x >= popup.x && title.y >= popup.y && title.x + title.w <= popup.x + popup.w &&
      title.y + title.h <= popup.y + popup.h) {
    return {};
  }
  return {Cat("\"", game.Object("txt_map_popup_window_title")->text.shown, "\" sticks out of the map's pop-up")};
}

// What a chapter opens at its start, such as the elf's question or a conversation, would lie over the hint dialog and
// hide the words under it from the checks: it is answered or played through first, by what lies in front, until
// nothing stands over the hint button.
void ClearTheWayToTheHint(TestGame& game) {
  constexpr std::string_view HINT_BUTTON = "obj_int_button_hint_button";
  constexpr int MOST_PRESSES = 40;
  if (!game.Object(HINT_BUTTON)) return;
  for (int presses = 0; !IsPressable(game.platform(), HINT_BUTTON); ++presses) {
    const std::vector<ObjectRef> pressables = Pressables(game.platform());
    ASSERT_LT(presses, MOST_PRESSES) << WhyNotPressable(game.platform(), HINT_BUTTON);
    ASSERT_FALSE(pressables.empty()) << WhyNotPressable(game.platform(), HINT_BUTTON);
    game.Play(Cat("click ", pressables.back()->name, "\n settle"));
  }
}

// Every place of every chapter of the game, shown in each of those.
TEST(PlaceNames, EveryChaptersPlacesCanBeReadWhereverTheyAreShown) {
  int shown = 0;
  for (const ChapterEntry& chapter : GameModules().chapters) {
    if (chapter.name == MENU_CHAPTER) continue;
    TestGame game;
    game.Play(Cat("start ", chapter.name, "\n settle"));
    ClearTheWayToTheHint(game);
    const std::vector<std::string> places = TitledPlaces(game, chapter);
    for (const std::string& place : places) {
      SCOPED_TRACE(Cat(chapter.name, " ", place));
      if (game.Object("int_dialog_hint")) {
        // Nothing lies over the dialog, which a press could then close.
        game.Play(Cat("call interface.DialogHintShow('", place, "')\n settle\n expect shown obj_int_dialog_hint_impl\n",
                      "expect pressable btn_int_dialog_hint_close"));
        EXPECT_THAT(LetteringFaultsWithin(game.platform(), "int_dialog_hint"), IsEmpty()) << "in the hint dialog";
        game.Play("call interface.DialogHintHide()\n settle");
        ++shown;
      }
      if (game.Object("int_popup")) {
        // An exit's tooltip, which a title's time on the screen then takes away.
        game.Play(Cat("call common_impl.PopupShow('", BareName(place), "')\n wait 0.6\n expect shown txt_int_popup"));
        EXPECT_THAT(LetteringFaultsWithin(game.platform(), "int_popup"), IsEmpty()) << "in the tooltip";
        game.Play("wait 2\n expect not shown txt_int_popup");
        ++shown;
      }
    }
    for (const MapScreenEntry& screen : chapter.map_screens) {
      for (const std::string& place : screen.places) game.Play(Cat("call common_impl.VisitMapRoom('", place, "')"));
    }
    if (!chapter.map_screens.empty()) game.Play("call interface.MapShow()\n settle");
    for (const MapScreenEntry& screen : chapter.map_screens) {
      for (const std::string& place : screen.places) {
        SCOPED_TRACE(Cat(chapter.name, " ", place, " on the map"));
        ShowPopupOf(game, screen.number, place);
        EXPECT_THAT(PopupTitleOutsideItsPopup(game), IsEmpty());
        HidePopup(game);
        ++shown;
      }
    }

    // The card of the main menu, for a story left in each of those places.
    const std::optional<ProgressType> progress = GameModules().StatedProgress(chapter.name);
    if (!progress) continue;
    TestGame menu;
    menu.Play("start menu\n settle");
    for (const std::string& place : places) {
      SCOPED_TRACE(Cat(chapter.name, " ", place, " on the menu's card"));
      ProfileState& state = menu.world().profile_state;
      state.Progress(ProgressType::Std).common.gamewin = *progress != ProgressType::Std;
      state.Progress(*progress).common = {.gamestart = true, .chapter = chapter.name, .currentroom = place};
      menu.Play("click menu_but_play\n settle");
      EXPECT_THAT(LetteringFaultsWithin(menu.platform(), "wnd_dialog_playchoice"), IsEmpty());
      menu.Play("click dialog_playchoice_button_center\n settle");
      ++shown;
    }
  }
  EXPECT_GT(shown, 0);
}

// Where a name has no room to grow, it is set smaller, and cut where even that is too long.
TEST(PlaceNames, ALongNameIsFittedToTheHintDialogAndTheMapsPopup) {
  const struct {
    std::string name;
    std::string in_dialog;
    double dialog_size;
    std::string in_popup;
    double popup_size;
  } cases[] = {
      {"The Old Shop", "The Old Shop", 26, "The Old Shop", 18},
      {"The Miller's Storehouse by the Weir", "The Miller's Storehouse by the Weir", 21.34,
       "The Miller's Storehouse by the Weir", 17},
      {"The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal Towpath",
       "The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal…", 10,
       "The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal Towpath", 12},
      {"The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal Towpath, by the Ferry Landing Across "
       "the Water from the Abbey and its Mill Pond",
       "The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal…", 10,
       "The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal Towpath, by the Ferry Landing Across "
       "the Water from the Abbey and…",
       10},
      // A sign that stands before a number holds the space after it to what follows: no word ends there.
      {"The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal Towpath, by the Ferry Landing Across "
       "the Water from the Abbey \u0600 its Mill Pond",
       "The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal…", 10,
       "The Old Lock-Keeper's Riverside Cottage at the Far End of the Long Canal Towpath, by the Ferry Landing Across "
       "the Water from the Abbey…",
       10},
  };
  for (const auto& [name, in_dialog, dialog_size, in_popup, popup_size] : cases) {
    SCOPED_TRACE(name);
    TestGame game;
    game.Play("start level1\n settle");
    ClearTheWayToTheHint(game);
    game.platform().strings.Set("pop_shop", name);
    // Shown after a longer one, each is fitted from the size that its scene gives it.
    game.platform().strings.Set("pop_roof", cases[std::size(cases) - 1].name);
    game.Play("call interface.DialogHintShow('rm_roof')\n settle\n call interface.DialogHintHide()\n settle");
    game.Play("call interface.DialogHintShow('rm_shop')\n settle");
    const ObjectRef title = game.Object("txt_int_dialog_hint_room_name");
    EXPECT_EQ(title->text.shown, in_dialog);
    EXPECT_NEAR(title->text.style.font_size, dialog_size, 0.1);
    EXPECT_THAT(LetteringFaultsWithin(game.platform(), "int_dialog_hint"), IsEmpty());
    if (in_dialog == name && dialog_size == 26) {
      game.Play("call interface.DialogHintHide()\n settle");
    } else {
      // Set anew over the fitted one, it runs off the panel, and the check says so.
      title.RawText(name).FontSize(26);
      EXPECT_THAT(LetteringFaultsWithin(game.platform(), "int_dialog_hint"),
                  testing::Contains(testing::HasSubstr("sticks out of its panel spr_int_dialog_hint_back")));
      game.Play("call interface.DialogHintHide()\n settle");
    }

    game.Play("call common_impl.VisitMapRoom('roof'); common_impl.VisitMapRoom('shop')\n call interface.MapShow()");
    game.Play("settle");
    ShowPopupOf(game, 1, "roof");
    HidePopup(game);
    ShowPopupOf(game, 1, "shop");
    const ObjectRef popup_title = game.Object("txt_map_popup_window_title");
    EXPECT_EQ(popup_title->text.shown, in_popup);
    EXPECT_NEAR(popup_title->text.style.font_size, popup_size, 0.1);
    EXPECT_THAT(PopupTitleOutsideItsPopup(game), IsEmpty());
    if (popup_size < 17) {
      popup_title.RawText(name).FontSize(18);
      EXPECT_THAT(PopupTitleOutsideItsPopup(game), testing::SizeIs(1));
    }
  }
}

}  // namespace
}  // namespace curio
