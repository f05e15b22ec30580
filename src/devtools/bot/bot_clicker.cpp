/*
 * Turns the wish to click an object into input, trying other ways as the same object is asked for
 * again. BotTryObjClick does the work, and the clicks on use places and the touching of a room's
 * objects go through it, so all share one count of attempts in a row. Its true means that a click
 * was tried, not that it had an effect.
 */
#include "devtools/bot/bot_clicker.h"

#include <utility>

#include "devtools/bot/bot_log.h"
#include "devtools/bot/bot_mouse.h"
#include "devtools/bot/bot_senses.h"
#include "devtools/bot/bot_settings.h"
#include "devtools/bot/click_probe.h"
#include "framework/core/object_names.h"

namespace curio {
namespace {

// The origin, unless the object takes its input beside it.
Vec2 ClickPoint(const ObjectRef& object) {
  const std::optional<Rect>& rect = object->input_rect;
  // The rectangle is relative to the origin. With x 10, y -5, w 40 and h 10 it misses the origin,
  // so the click goes to the origin plus (30, 0).
  const bool origin_is_hit = !rect || (rect->x < 0 && 0 < rect->x + rect->w && rect->y < 0 && 0 < rect->y + rect->h);
  return origin_is_hit ? object.GamePos() : object.GamePos() + rect->Center();
}

// A press there would reach something else, such as the interface over a map that reaches past the screen.
bool IsTopmostAt(Scene& scene, const ObjectRef& object, Vec2 point) {
  // A hit on something inside the object counts as reaching it.
  const ObjectRef top = scene.HitTest(point);
  return top && (top == object || top->IsInside(*object));
}

void CallHandlers(const ObjectRef& object) {
  for (const On event : {On::Enter, On::Press, On::Release, On::Leave}) {
    // Asked again before each event, since a handler may have removed the object.
    if (object) Call(object.Handler(event));
  }
}

}  // namespace

bool BotClicker::BotTryObjClick(std::string_view obj_name, bool fake, std::string_view error_message) {
  ObjectRef object = Object(obj_name);
  if (!HasInputOn(object)) {
    BotLog(platform, "BotTryObjClick: '", obj_name, "' - объект не существует или Input выключен");
    return false;
  }

  // With BOT_CLICKS_BEFORE_FAKE at 3 and BOT_CLICKS_BEFORE_STOP at 6, attempts 1 and 2 are plain
  // clicks, 3 tries the sparkle, 4 looks for a clickable point first, 5 and 6 call the handlers,
  // and 7 is refused.
  const int earlier = BotClickLogger(obj_name);
  if (earlier >= settings_.BOT_CLICKS_BEFORE_STOP) return false;
  if (earlier == settings_.BOT_CLICKS_BEFORE_FAKE - 1) {
    object = SparkleOr(object);
  } else if (earlier == settings_.BOT_CLICKS_BEFORE_FAKE) {
    BotTryObjClick_FindClickablePoint(world, mouse_, object);
  } else if (earlier > settings_.BOT_CLICKS_BEFORE_FAKE) {
    LogDirectCall(obj_name, error_message);
    fake = true;
  }
  fake ? CallHandlers(object) : mouse_.MoveAndClick(ClickPoint(object));
  return true;
}

bool BotClicker::BotTryUsePlaceClick(std::string_view use_place) {
  // With a limit of 3, the fourth call in a row answers false and resets the count, so the fifth
  // may click again.
  const bool clicked = use_place_clicks_ < settings_.BOT_USE_PLACE_CLICKS && BotTryObjClick(use_place);
  use_place_clicks_ = clicked ? use_place_clicks_ + 1 : 0;
  return clicked;
}

bool BotClicker::BotTryTouch() {
  for (const std::string& name : BotToucherGetObjs(Object(BotGetCurrentPlace(world)))) {
    int& touches = touched_[name];
    if (touches >= settings_.BOT_ALL_OBJS_TOUCH) continue;
    // Checked before BotTryObjClick, so that a covered object uses up neither a touch nor an
    // attempt.
    if (const ObjectRef object = Object(name); !IsTopmostAt(scene, object, ClickPoint(object))) continue;
    if (BotTryObjClick(name, false, "BotTryTouch Error: >> " + name)) {
      ++touches;
      return true;
    }
  }
  return false;
}

int BotClicker::BotClickLogger(std::string_view object) {
  // Answers the number of attempts before this one: the names a, a, b, a give 0, 1, 0, 0.
  if (std::exchange(last_attempted_, object) != object) attempts_in_a_row_ = 0;
  return attempts_in_a_row_++;
}

ObjectRef BotClicker::SparkleOr(const ObjectRef& object) const {
  const ObjectRef sparkle = Object("gfx_" + BareName(object->name));
  // Without a sparkle the attempt is one more click on the object itself.
  return sparkle ? sparkle : object;
}

void BotClicker::LogDirectCall(std::string_view obj_name, std::string_view error_message) const {
  BotLog(platform, "BotTryObjClick: prg_current >> '", agenda_.BotGetNextProgresName().value_or("nil"),
         "'; object >> '", obj_name,
         "' - стандартный клик не удался (BOT_CLICKS_BEFORE_FAKE), возможно кликаем в прозрачку или объект перекрыт, "
         "пытаемся дёрнуть события объекта");
  if (!error_message.empty()) BotLog(platform, error_message);
}

}  // namespace curio
