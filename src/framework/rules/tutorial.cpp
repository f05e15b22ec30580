/*
 * Decides whether a tutorial page may show, hands it to the HUD and acts on the button that closes
 * it. TutorialSetParams has to run first, since it fills the page table and makes the profile's
 * record. TutorialShow notes the page in that record as the current one, and Tutorial_Click reads
 * it back to know what was answered. The shown flags and the answers belong to the profile, the
 * page table to this object.
 */
#include "framework/rules/tutorial.h"

#include <algorithm>
#include <array>

#include "framework/core/profile_state.h"
#include "framework/core/trace.h"
#include "framework/interface/hud.h"
#include "framework/interface/interface.h"
#include "framework/interface/inventory.h"
#include "framework/interface/widgets/collectible_toasts.h"
#include "framework/rules/rules.h"
#include "platform/format.h"

namespace curio {
namespace {

using Answer = TutorialRecord::Answer;

// It asks whether the player wants the tutorial, and waits for the answer.
constexpr std::string_view OPENING_PAGE = "tutorial_page_1";
constexpr int LAST_PAGE = 23;
// These explain what every player needs, so a player who declined the tutorial still sees them.
constexpr std::array<std::string_view, 3> ESSENTIAL_PAGES{"tutorial_page_17", "tutorial_page_18", "tutorial_page_19"};

// TutorialSetShown changes only flags that exist, so a page left out here would never count as
// shown and would come up again. A flag alone shows nothing: the page also needs a row in the
// table.
TutorialRecord FreshRecord() {
  TutorialRecord record;
  for (int page = 1; page <= LAST_PAGE; ++page) record.pages[Cat("tutorial_page_", page)] = false;
  record.pages["tutorial_page_7_1"] = false;
  record.pages["tutorial_page_16_1"] = false;
  return record;
}

}  // namespace

void Tutorial::Init() {
  Expose("common_impl.TutorialShow", [this](const std::string& page) { TutorialShow(page); });
  Expose("common_impl.Tutorial_Click", [this](const std::string& button_id) { Tutorial_Click(button_id); });
}

void Tutorial::TutorialSetParams() {
  tutorial_data_ = TutorialPages();
  std::optional<TutorialRecord>& record = world.profile_state.see_tutorial;
  // A record from an earlier chapter is kept, and with it the answers and the pages already seen.
  if (!record) record = FreshRecord();
}

void Tutorial::TutorialShow(std::string_view page) {
  std::optional<TutorialRecord>& record = world.profile_state.see_tutorial;
  // SwitchedOff stops every page here, while Declined goes on to the choice by page below.
  if (!record || record->no == Answer::SwitchedOff || !IsOnInThisMode()) return;
  const bool declined = record->no == Answer::Declined;
  PrepareButtons(declined);
  if (tutorial_data_.empty()) return world.trace.LogTrace("[ common_impl ][ TUTORIAL ] Error: table is empty.");

  const TutorialPage* data = FindPage(page);
  const bool essential = std::ranges::count(ESSENTIAL_PAGES, page) > 0;
  // For a player who declined, page 8 is dropped, being neither noskip nor essential. Page 17 is
  // not noskip either, but passes as an essential one.
  if (!data || (declined && !data->noskip && !essential) || TutorialIsShown(page)) return;
  record->currentpage = data->name;
  world.hud.TutorialShow({.text_id = Cat("str_", data->name),
                          .block_input = data->name == OPENING_PAGE,
                          .pos = data->pos,
                          .arrows = data->arrows});
}

void Tutorial::Tutorial_Click(std::string_view button_id) {
  if (!world.profile_state.see_tutorial) return;
  // This must be a copy, for a follow-up page shown below overwrites currentpage while `page` is
  // still being compared.
  const std::string page = world.profile_state.see_tutorial->currentpage;
  CloseBarAfter(page);
  world.hud.TutorialHide();
  TutorialSetShown(page);
  HideToastOf(page);
  // The answer has to be applied before a follow-up is offered. After "no" on the opening page,
  // page 3 is refused because it is neither noskip nor essential; after "yes" it shows.
  ApplyAnswer(button_id);
  if (page == OPENING_PAGE) TutorialShow("tutorial_page_3");
  if (page == "tutorial_page_16") TutorialShow("tutorial_page_17");
}

void Tutorial::TutorialSetShown(std::string_view page) {
  std::optional<TutorialRecord>& record = world.profile_state.see_tutorial;
  if (!record) return;
  if (const auto entry = record->pages.find(page); entry != record->pages.end()) entry->second = true;
}

bool Tutorial::TutorialIsShown(std::string_view page) const {
  const std::optional<TutorialRecord>& record = world.profile_state.see_tutorial;
  if (!record) return false;
  const auto entry = record->pages.find(page);
  return entry != record->pages.end() && entry->second;
}

// The pointer leads into tutorial_data_, so it holds only until TutorialSetParams replaces the
// table. Null means that the page has no row.
const TutorialPage* Tutorial::FindPage(std::string_view name) const {
  const auto page = std::ranges::find(tutorial_data_, name, &TutorialPage::name);
  return page == tutorial_data_.end() ? nullptr : &*page;
}

bool Tutorial::IsOnInThisMode() const {
  const ProfileState& state = world.profile_state;
  // Advanced mode has no tutorial, whatever the custom setting says.
  return state.gamemode != GameMode::Advanced && state.Allows(&CustomMode::tutorial);
}

void Tutorial::PrepareButtons(bool declined) {
  if (!world.interface.Find(InterfaceWidget::Tutorial)) return;
  Object("obj_int_tutorial_buttons_left").Visible(true).Input(true);
  // A player who has declined is left with the two outer buttons.
  Object("obj_int_tutorial_buttons_mid").Visible(!declined).Input(!declined);
  Object("obj_int_tutorial_buttons_right").Visible(true).Input(true);
  Object("obj_int_tutorial_clk").Input(false).Detach();
}

void Tutorial::CloseBarAfter(std::string_view page) {
  const TutorialPage* data = FindPage(page);
  const auto points_into_bar = [](const TutorialArrow& arrow) { return Contains(arrow.target, "inv_"); };
  // The bar closes only after a page with an arrow at an inventory item, such as "inv_smallwire"
  // on page 6, and only while save_autohide is set. Clearing the flag afterwards makes this happen
  // once for each time it is set.
  if (!data || !world.rules.save_autohide || std::ranges::none_of(data->arrows, points_into_bar)) return;
  world.inventory.InventoryClose();
  world.rules.save_autohide = false;
}

void Tutorial::HideToastOf(std::string_view page) {
  // It stays null for every other page, and also when the interface lacks the widget, so there is
  // nothing to hide.
  Toast* toast = nullptr;
  if (page == "tutorial_page_14") toast = world.interface.Find<ItemToast>();
  if (page == "tutorial_page_15") toast = world.interface.Find<CoinToast>();
  if (toast) toast->Hide();
}

void Tutorial::ApplyAnswer(std::string_view button_id) {
  // value() throws without a record; Tutorial_Click has made sure of one before it calls this.
  TutorialRecord& record = world.profile_state.see_tutorial.value();
  const auto opt_out = [&record](Answer answer) {
    // Either refusal also marks the tutorial as started and done; only `no` tells the two apart.
    record.start = record.done = true;
    record.no = answer;
  };
  // Ids are matched by a part of their text, and the first match wins, so the order of the tests
  // matters. An "empty" press is accepted only once `start` is set.
  if (Contains(button_id, "yes")) {
    record.start = true;
  } else if (Contains(button_id, "empty") && record.start) {
    // It only closes the page.
  } else if (Contains(button_id, "no")) {
    opt_out(Answer::Declined);
  } else if (Contains(button_id, "skipall")) {
    opt_out(Answer::SwitchedOff);
  } else {
    world.trace.LogTrace("[common_impl][TUTORIAL] Error: that button not exist");
  }
}

}  // namespace curio
