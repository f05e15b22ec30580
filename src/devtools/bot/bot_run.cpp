/*
 * Chooses, once per pass, the one thing the bot does for the first open step of the walkthrough.
 * Pass runs its checks in a fixed order and works on the step only when none of them ends the
 * pass. A step with a hint goes through FollowHint to Act, which picks the action by the hint's
 * type, and a failed try ends in BotStepSkip. The answer tells the caller to wait, dismiss a
 * dialog or stop.
 */
#include "devtools/bot/bot_run.h"

#include "devtools/bot/bot.h"
#include "devtools/bot/bot_log.h"
#include "framework/core/chapter_loader.h"
#include "framework/core/item_module.h"
#include "framework/core/location.h"
#include "framework/core/navigation.h"
#include "framework/core/object_names.h"
#include "framework/core/reactions.h"
#include "framework/core/room_switcher.h"
#include "framework/interface/game_widgets.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/rules/hints.h"
#include "framework/rules/mini_games.h"
#include "framework/rules/steps.h"
#include "platform/keyboard.h"
#include "platform/messages.h"

namespace curio {
namespace {

constexpr std::string_view LAST_ROOM = "rm_credits";
constexpr int PASSES_BEFORE_EMPTYING_HAND = 3;
constexpr Vec2 NOWHERE{9999, 9999};

}  // namespace

// The parts are built in the order the header declares them, and each gets references only to
// parts before it. Keep that order when adding one.
BotRun::BotRun(World& world, const ChapterTable& game, Bot& bot)
    : Module(world),
      agenda(world),
      clicker(world, bot.settings, bot.mouse, agenda),
      items(world, bot.settings, bot.mouse, clicker),
      traveller(world, game, agenda, clicker, items),
      watchdog(world, bot.settings, bot.mouse),
      reporter(world, bot.settings, agenda, clicker),
      bot_(bot) {}

BotRun::Next BotRun::Pass() {
  if (world.navigation.GetCurrentRoom() == LAST_ROOM || world.room.GetCurrent() == LAST_ROOM) {
    BotLog(platform, "BotStep: игра кончилась, последний удачный шаг выполнен для прогресса '", Previous(), "'");
    return Next::Stop;
  }
  if (const auto [locked, count] = watchdog.BotIsGameLocked(); locked) return WaitOutLock(count);

  // Asked afresh at each use, because a force handler or a hint may change which step is next even
  // when it answers false. An empty string means that no step is open.
  const auto next_step = [this] { return agenda.BotGetNextProgresName().value_or(""); };
  if (const std::string step = next_step(); bot_.handlers.ExecuteForceHandler(step)) {
    BotLog(platform, "BotStep: ожидание ExecuteForceHandler для прогресса ", step);
    return Next::Wait;
  }
  if (reporter.BotTryHint()) return Next::Wait;

  const std::string step = next_step();
  if (watchdog.BotIsStepChainLocked(step).locked) {
    watchdog.BotIsStepChainLocked(step);  // counts the step once more, so that it stays stuck if it stays next
    BotLog(platform, "BotStep: бот залип на прогрессе (BOT_GAME_PRG_REPIATS_COUNT), последний выполненный прогресс ",
           Previous());
    return BotStepSkip(step);
  }
  if (WaitForEmptyHand()) return Next::Wait;
  if (step.empty()) {
    BotLog(platform, "прогресс для следующего шага не найден, последний удачный шаг выполнен для прогресса '",
           Previous(), "'");
    return Next::Stop;
  }
  const Next next = WorkOn(step);
  // Set only after the work, so messages logged meanwhile name the step before. On later passes it
  // tells WaitOutLock whose lock handler to ask.
  bot_.prg_previous = step;
  return next;
}

// Answers false when no puzzle is open or its owner is not found. With a close-up view open the
// owner is the chapter's item module, otherwise the current location.
bool BotRun::BotTrySkipMg(std::string_view step) const {
  const auto skip = [step](auto* owner) {
    if (owner) owner->Skip(step);
    return owner != nullptr;
  };
  if (!world.mini_games.current_mg) return false;
  if (!world.game_widgets.GetCurrentInv().empty()) return skip(world.chapter.Items());
  return skip(world.chapter.FindLocation(world.room.GetCurrent()));
}

// With the default limit of 100, a count of 100 still waits. From 101 on, each locked pass asks
// the lock handler of the step last worked on, and the run stops unless that answers true.
BotRun::Next BotRun::WaitOutLock(int count) const {
  if (count <= bot_.settings.BOT_GAME_LOCK_CHECK_MAX) return Next::Wait;
  if (bot_.prg_previous && bot_.handlers.ExecuteLockHandler(*bot_.prg_previous)) return Next::Wait;
  BotLog(platform, "BotStep: Игра заблокированна (BOT_GAME_LOCK_CHECK_MAX), последний выполненный прогресс ",
         Previous());
  return Next::Stop;
}

// The first two passes with a full hand only wait, and the third also releases the pointer far
// away. The fourth answers false and resets the count even if the hand is still full, so an object
// that stays there cannot hold the run up for good.
bool BotRun::WaitForEmptyHand() {
  if (passes_with_full_hand_ >= PASSES_BEFORE_EMPTYING_HAND || !BotIsAnyObjDraging(scene)) {
    passes_with_full_hand_ = 0;
    return false;
  }
  if (++passes_with_full_hand_ == PASSES_BEFORE_EMPTYING_HAND) {
    BotLog(platform, "BotTryObjClick: ", CARRY_HOLDER, " не пуст, у бота предмет в руке? Последний прогресс '",
           bot_.prg_previous.value_or("FALSE"), "'");
    bot_.mouse.BotMouseMove(NOWHERE);
    bot_.mouse.BotMouseUp(NOWHERE);
  }
  return true;
}

BotRun::Next BotRun::WorkOn(const std::string& step) {
  // A copy, since what the bot does may rewrite the record.
  if (const HintRecord* record = world.hints.Find(step)) return FollowHint(step, HintRecord(*record));
  // Without a hint, an "opn" step is taken as the opening of a place, and the bot tries to walk
  // in.
  return HasPrefix(step, "opn") ? Enter(step) : WithoutHint(step);
}

BotRun::Next BotRun::FollowHint(const std::string& step, const HintRecord& record) {
  if (world.interface.GetIntShown() == "int_dialog_ho") return Next::DismissDialog;

  // A nested zone is reached in two legs. With zz "zz_desk" and subzz "zz_drawer", the target is
  // zz_desk until that zone is open, then zz_drawer. Once zz_drawer is open the target reads
  // zz_desk again, but the traveller knows the inner zone from the hint and counts it as arrival.
  const bool inner_zone_is_next = !record.subzz.empty() && world.navigation.GetCurrentSubRoom() == record.zz;
  const std::string& place = record.zz.empty() ? record.room : record.zz;
  if (traveller.BotTryGoTo(inner_zone_is_next ? record.subzz : place)) return Next::Wait;

  // Reached only when there is no more travelling to do. The action handler goes first, then one
  // touch of an object, and the hint's own action only when neither did anything.
  const bool is_handled = bot_.handlers.ExecuteActionHandler(step);
  const bool touched = !is_handled && clicker.BotTryTouch();
  if (touched) watchdog.PassMadeProgress();
  const Next next = is_handled || touched ? Next::Wait : Act(step, record);
  reporter.BotTryMakeScreenshot();
  return next;
}

BotRun::Next BotRun::Act(const std::string& step, const HintRecord& record) {
  switch (record.type) {
    case HintType::Get:
      return WaitOrSkip(clicker.BotTryObjClick(record.get_obj), "не удалось подобрать предмет для прогресса", step);
    case HintType::Use: return WaitOrSkip(TryUse(step, record), "не удалось применить предмет для прогресса", step);
    case HintType::Click:
      // A "win" step may still have its puzzle open, so skipping is tried first and the click only
      // if there was nothing to skip.
      if (HasPrefix(step, "win")) {
        return WaitOrSkip(BotTrySkipMg(step) || clicker.BotTryObjClick(record.use_place),
                          "не удалось открыть/скипнуть ммг или выигрышная анимация слишком долгая", step);
      }
      return WaitOrSkip(clicker.BotTryObjClick(record.use_place), "не удалось кликнуть по зоне клика для прогресса",
                        step);
    case HintType::Win: return Win(step, record.zz);
    case HintType::None: break;
  }
  return Next::Wait;  // for the game to do it, or for the repeat limit
}

bool BotRun::TryUse(std::string_view step, const HintRecord& record) {
  if (Contains(step, "pet")) return items.BotTryPetUse(record.inv_obj, record.use_place);
  // The order makes the sequence. With one place click configured and the item in the bar, the
  // first pass scrolls to it, the next clicks the place and the one after drags. Each part that
  // did something answers true and keeps the later ones from running.
  return !items.BotInvObjShow(record.inv_obj) || clicker.BotTryUsePlaceClick(record.use_place) ||
         items.BotTryObjUse(record.inv_obj, record.use_place);
}

BotRun::Next BotRun::Win(const std::string& step, std::string_view puzzle) {
  if (HasPrefix(puzzle, "ho")) {
    Send(msg::DeveloperKey{KEY_SPACE});
    return Next::DismissDialog;
  }
  // Any other kind of puzzle stops the run with a dialog, whether or not skipping is allowed.
  if (HasPrefix(puzzle, "mg")) return WaitOrSkip(BotTrySkipMg(), "не удалось cкипнуть мг", step);

  const std::string message = "BotStep: неправильный тип хинта для ммг? " + step;
  BotLog(platform, message);
  world.hud.DialogShow(message);
  return Next::Stop;
}

BotRun::Next BotRun::Enter(const std::string& opening_step) {
  const std::string bare = BareName(opening_step);
  // For the bare name "hall" the target is "rm_hall" if such an object exists, else "ho_hall".
  const std::string target = (Object("rm_" + bare) ? "rm_" : "ho_") + bare;
  // False means the bot already stands in the target while the step is still open, so walking
  // cannot help any more.
  if (traveller.BotTryGoTo(target)) return Next::Wait;
  BotLog(platform, "BotStep: не удается пройти в ", target, " (", opening_step, ")");
  return BotStepSkip(opening_step);
}

BotRun::Next BotRun::WithoutHint(const std::string& step) {
  BotLog(platform, "BotStep: не найден хинт для ", step);
  if (!bot_.settings.NO_HINT_SKIP) return BotStepSkip(step);
  // The step stays undone in the game; only this run's agenda stops offering it.
  agenda.PassOver(step);
  return Next::Wait;
}

BotRun::Next BotRun::WaitOrSkip(bool tried, std::string_view complaint, const std::string& step) {
  if (tried) return Next::Wait;
  BotLog(platform, "BotStep: ", complaint, " ", step);
  return BotStepSkip(step);
}

// The last resort for a step. Its stack handler may still rescue it by answering true. Otherwise
// the run stops or, if skipping is allowed, the step is completed by hand.
BotRun::Next BotRun::BotStepSkip(const std::string& prg_skip) {
  if (bot_.handlers.ExecuteStackHandler(prg_skip)) return Next::Wait;
  if (!bot_.settings.BOT_ALLOW_SKIP) {
    BotLog(platform, "BotStepSkip: бот не смог выполнить '", prg_skip, "' и был остановлен");
    return Next::Stop;
  }
  // Marked done before its reactions are called, so that they meet a game in which the step has
  // happened.
  world.steps.SetEventDone(prg_skip);
  world.reactions.CallEventHandler(prg_skip);
  BotLog(platform, "BotStepSkip: програмное выполнение прогресса ", prg_skip);
  return Next::Wait;
}

std::string BotRun::Previous() const { return bot_.prg_previous.value_or("nil"); }

}  // namespace curio
