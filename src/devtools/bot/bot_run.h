#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devtools/bot/bot_clicker.h"
#include "devtools/bot/bot_items.h"
#include "devtools/bot/bot_reporter.h"
#include "devtools/bot/bot_senses.h"
#include "devtools/bot/bot_traveller.h"
#include "devtools/bot/bot_watchdog.h"

namespace curio {

class Bot;
struct HintRecord;

// The bot's mind from one start to the next. Each pass looks at the game and does one thing for the next step.
class BotRun : public Module {
 public:
  enum class Next { Wait, DismissDialog, Stop };

  BotRun(World& world, const ChapterTable& game, Bot& bot);

  Next Pass();
  // Skips the open puzzle, if there is one.
  bool BotTrySkipMg(std::string_view step = {}) const;

  BotAgenda agenda;
  BotClicker clicker;
  BotItems items;
  BotTraveller traveller;
  BotWatchdog watchdog;
  BotReporter reporter;

 private:
  Next WaitOutLock(int count) const;
  bool WaitForEmptyHand();
  Next WorkOn(const std::string& step);
  Next FollowHint(const std::string& step, const HintRecord& record);
  Next Act(const std::string& step, const HintRecord& record);
  bool TryUse(std::string_view step, const HintRecord& record);
  Next Win(const std::string& step, std::string_view puzzle);
  Next Enter(const std::string& opening_step);
  Next WithoutHint(const std::string& step);
  // Waits for what was tried, or gives the step up with the complaint.
  Next WaitOrSkip(bool tried, std::string_view complaint, const std::string& step);
  Next BotStepSkip(const std::string& prg_skip);
  std::string Previous() const;

  Bot& bot_;
  int passes_with_full_hand_ = 0;
};

}  // namespace curio
