/*
 * Builds a list of cheats that unfolds from the main button. Each row stores its cheat as its
 * press handler, so a click and a call of Run with the row's number take the same path. The
 * slowdown and the time warp keep their on or off state here, while the other rows hand over to
 * the scene cheats, the grants or a short-lived counter text.
 */
#include "devtools/panel/checkbox_cheats.h"

#include "devtools/grants.h"
#include "framework/core/profile_state.h"
#include "framework/rules/cursors.h"
#include "framework/rules/delays.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view MAIN_BUTTON = "spr_cheater_but";
constexpr double MAIN_BUTTON_Z = 999;
constexpr double ROW_WIDTH = 350;  // times the button's scale
constexpr double ROW_FONT_SIZE = 15;
constexpr Color ROW_HOVERED{1, 0, 1};

constexpr std::string_view BRAKE_TIMER = "tmr_FPS_lower";
constexpr unsigned BRAKE_PASSES = 4'999'999;
constexpr double WARP_SPEED = 2.5;
constexpr std::string_view COUNT_TEXT = "txt_cheater_text_ho_count";

}  // namespace

void CheckboxCheats::CheboxaryInit() {
  const ObjectRef button = Object(MAIN_BUTTON).Input(true).Z(MAIN_BUTTON_Z).OnPress([this] { CheboxaryListShow(); });
  world.cursors.HintOver(button, CURSOR_HAND);
  AddRows();
  Expose("cheater.DisableFX_ALL", [this](const std::optional<std::string>& object, bool sparkles_only) {
    // An absent object name is passed on as an empty string.
    scene_cheats_.DisableFX_ALL(object.value_or(""), sparkles_only);
  });
  Expose("cheater.ShowAllObjectsWithFonts", [this](const std::optional<std::string>& object) {
    scene_cheats_.ShowAllObjectsWithFonts(object.value_or(""));
  });
}

void CheckboxCheats::Run(int number) const {
  // Numbers start at 1, as printed in the rows, so 1 runs rows_[0]. Others outside the list are
  // ignored, and the range is tested before the cast to an unsigned index. This works while the
  // rows are hidden too.
  if (number >= 1 && number <= std::ssize(rows_)) Call(rows_[static_cast<size_t>(number - 1)].Handler(On::Press));
}

// The order of these calls sets the numbers that Run takes: FPS_lower is 1 and Get_all_morphings
// is 10. A row inserted in between renumbers those after it.
void CheckboxCheats::AddRows() {
  CheboxaryListAdd("FPS_lower", "вкл/выкл жесточайшие тормоза)", [this] { FPS_lower(); });
  CheboxaryListAdd("TimeWarp", "ускоритель времени", [this] { TimeWarp(); });
  CheboxaryListAdd("ChangeFontForScreenObjs", "Меняет все тексты на экране на имя шрифта",
                   [this] { scene_cheats_.ChangeFontForScreenObjs(); });
  CheboxaryListAdd("DisableFX_ALL", "выключает visible всех fx,pfx,gfx.grm.gho,gmg,gzz",
                   [this] { scene_cheats_.DisableFX_ALL(); });
  CheboxaryListAdd("DisableFX_GFX_ONLY", "выключает visible gfx,grm,gho,gmg,gzz",
                   [this] { scene_cheats_.DisableFX_ALL({}, true); });
  CheboxaryListAdd("Show_count_ho_without_hint", "показать счетчик",
                   [this] { ShowCount("ho ws:all ", world.profile_state.achievements.count.win_ho); });
  CheboxaryListAdd("Show_count_mg_without_skip", "показать счетчик",
                   [this] { ShowCount("mg ws:all ", world.profile_state.achievements.count.win_mg); });
  CheboxaryListAdd("Get_all_collectibles", "взять все коллектиблсы", [this] { GrantCollectItems(world); });
  CheboxaryListAdd("Get_all_collectibles2", "взять все коллектиблсы2", [this] { GrantCoins(world); });
  CheboxaryListAdd("Get_all_morphings", "взять все морфинги", [this] { GrantMorphItems(world); });
}

// The rows hang in a group that lies where the button does, since the button's own scale would stretch them.
void CheckboxCheats::CheboxaryListAdd(std::string_view name, std::string_view description, Callback cheat) {
  const Node& button = *Object(MAIN_BUTTON);
  const double height = button.size.y * button.scale.y;
  const std::string row_name = Cat("spr_cheater_but_cheboxary_", name);
  // Stored before it is placed, so rows_.size() below already counts this row and the first one
  // lies a full height away from the button.
  const ObjectRef row = rows_.emplace_back(scene.Create(Kind::Group, row_name, "cheater_cheboxary"));
  // For a button of 200 by 40 at scale 0.5 the height is 20, so the third row is placed at -50,
  // 60.
  row.Pos(-button.size.x * button.scale.x / 2, height * static_cast<double>(rows_.size())).Visible(false).Input(false);
  // The area starts at the row's left edge and is centred on its height: in the same example it is
  // 175 wide and runs from -10 to 10.
  row.InputRect(Rect{0, -height / 2, ROW_WIDTH * button.scale.x, height}).OnPress(std::move(cheat));

  const ObjectRef text = CreateLine("txt_" + row_name, PANEL_FONT, ROW_FONT_SIZE, row_name);
  text.RawText(Cat(rows_.size(), ") ", name, description.empty() ? "" : " >> ", description));
  const auto hover = [this, text](CursorId cursor, Color color) {
    // The returned handler runs long after this function has ended, so it holds copies of text,
    // cursor and colour.
    return [this, text, cursor, color] {
      world.cursors.SetCursor(cursor);
      text.TextColor(color);
    };
  };
  row.OnHover(hover(CURSOR_HAND, ROW_HOVERED), hover(CURSOR_DEFAULT, WHITE));

  // Read only after RawText has set the text, because the backing is fitted to that size.
  const Vec2 size = text->size;
  CreateBack("spr_back_" + row_name, row_name)
      .Input(false)
      .Z(-1)
      .Tint(BLACK)
      .X(size.x / 2)
      .Scale(size.x / 2, 0.32 * size.y);
}

void CheckboxCheats::CheboxaryListShow() const {
  for (const ObjectRef& row : rows_) {
    const bool show = !row->visible;
    // Input follows visibility, so hidden rows cannot be pressed by accident.
    row.Visible(show).Input(show);
  }
}

void CheckboxCheats::FPS_lower() {
  fps_lower_on_ = !fps_lower_on_;
  Brake();
}

// Wastes time on every frame, to show how the game plays on a slow machine.
void CheckboxCheats::Brake() {
  // A pending timer means that the chain is already running, so switching off and on again quickly
  // does not start a second one. Once switched off, the next call returns here and the chain ends.
  if (!fps_lower_on_ || Object(BRAKE_TIMER)) return;
  // Volatile keeps the compiler from removing a loop whose result is not used. The sum outgrows 32
  // bits, but unsigned arithmetic wraps without undefined behaviour.
  volatile unsigned sum = 0;
  for (unsigned pass = 0; pass < BRAKE_PASSES; ++pass) sum = sum + pass;
  // Schedules the next round under a fixed name, which is what the check above looks for.
  world.delays.DelayFunc(
      0, [this] { Brake(); }, {}, BRAKE_TIMER);
}

void CheckboxCheats::TimeWarp() {
  time_warp_on_ = !time_warp_on_;
  // The speed is passed when switching off as well; the flag carries the change.
  platform.SetTestMode(time_warp_on_, WARP_SPEED);
}

void CheckboxCheats::ShowCount(std::string_view label, int count) const {
  // Removing the former text keeps the name unique and lets a quick second press start a new fade.
  if (const ObjectRef former = Object(COUNT_TEXT)) former.Delete();
  const ObjectRef text = Object("txt_cheater_text").CloneAs(COUNT_TEXT).AttachTo("cheater");
  text.Visible(true).RawText(Cat(label, count));
  // Pairs of time and alpha: it fades in by 0.2, holds until 3 and is gone at 4. The invisible
  // text stays in the scene until the next count replaces it.
  text.Animate(Property::Alpha, {{0, 0}, {0.2, 1, Curve::EaseIn}, {3, 1}, {4, 0}});
}

}  // namespace curio
