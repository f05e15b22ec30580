/*
 * Logs requests in calls_ and, where one has an effect, changes the settings, the display, the
 * shell or the account id held here. Answers go through deferred_ to the bus, so listeners hear
 * them when the queue is run and not inside the request. The constructor subscribes to the
 * commands that arrive as messages, and the destructor withdraws them. Queued answers hold a plain
 * pointer to this object, so it must outlive their run.
 */
#include "platform/device_bridge.h"

#include <array>

#include "platform/deferred.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/history.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/strings.h"

namespace curio {

std::string_view ExpansionStateName(ExpansionState state) {
  // The order must match ExpansionState: Error is 2 and gives "error". A value past 3 makes at
  // throw std::out_of_range.
  constexpr std::array<std::string_view, 4> NAMES{"ready", "download", "error", "unknown"};
  return NAMES.at(static_cast<std::size_t>(state));
}

DeviceBridge::DeviceBridge(MessageBus& bus, Deferred& deferred, Settings& settings, Display& display, Shell& shell,
                           const Strings& strings)
    : bus_(bus), deferred_(deferred), settings_(settings), display_(display), shell_(shell), strings_(strings) {
  // Sending at once would deliver LoadingComplete while MenuLoadingComplete may still be on its
  // way to other listeners.
  const auto finish_loading = [this] { deferred_.Post([this] { bus_.Send(msg::LoadingComplete{}); }); };
  bus_.Subscribe<msg::MenuLoadingComplete>(this, finish_loading, Lifetime::Application);
  bus_.Subscribe<msg::Reconnect>(
      this, [this] { Reconnect(); }, Lifetime::Application);
  bus_.Subscribe<msg::AnotherUserRetry>(
      this, [this] { Record("AnotherUserRetry"); }, Lifetime::Application);
}

DeviceBridge::~DeviceBridge() { bus_.UnsubscribeAll(this); }

void DeviceBridge::SetDragGesture(bool on) { Record("SetDragGesture", {on}); }
void DeviceBridge::SetMultiTouch(bool on) { Record("SetMultiTouch", {on}); }
void DeviceBridge::KeepScreenAwake(bool on) { Record("KeepScreenAwake", {on}); }
void DeviceBridge::ShowPerformanceWarning() { Record("ShowPerformanceWarning"); }

void DeviceBridge::UpdateLocalNotifications(const std::vector<Reminder>& events) {
  Value::List list;
  for (const Reminder& event : events) {
    list.push_back(Value::Table{{"type", event.type}, {"time", event.time}, {"header", event.header}});
  }
  Record("UpdateLocalNotifications", std::move(list));
}

void DeviceBridge::Exit() {
  Record("Exit");
  // Only sets a flag, so the caller goes on running until the flag is read.
  display_.RequestQuit();
}

bool DeviceBridge::HasConsent() const { return settings_.consent_given; }

void DeviceBridge::SetConsent(bool given) {
  Record("SetConsent", {given});
  settings_.consent_given = given;
  settings_.SaveAnswers();
}

std::string DeviceBridge::PersonalData() const {
  if (account_id_.empty()) return strings_.Format("str_personal_data_none");
  return strings_.Format("str_personal_data_account", std::array{account_id_});
}

void DeviceBridge::DeletePersonalData() {
  Record("DeletePersonalData");
  // Consent and rating stay in the settings; PersonalData now gives the text for no account.
  account_id_.clear();
}

std::string DeviceBridge::LegalText(std::string_view language, std::string_view kind) const {
  // For kind "terms" and language "de" this is "str_legal_terms_de"; where that string is absent,
  // "str_legal_terms" is used.
  const std::string translated = Cat("str_legal_", kind, '_', language);
  return strings_.Format(strings_.Has(translated) ? translated : Cat("str_legal_", kind));
}

void DeviceBridge::ShowTerms() { OpenLink("ShowTerms", "terms"); }
void DeviceBridge::ShowPrivacyPolicy() { OpenLink("ShowPrivacyPolicy", "privacy"); }
void DeviceBridge::ShowSupport() { OpenLink("ShowSupport", "support"); }
void DeviceBridge::OpenForum() { OpenLink("OpenForum", "forum"); }
void DeviceBridge::MoreGamesPressed() { Record("MoreGamesPressed"); }
void DeviceBridge::ShowFeedbackPrompt() { Record("ShowFeedbackPrompt"); }

void DeviceBridge::ShowRatingPrompt() {
  Record("ShowRatingPrompt");
  settings_.rated = true;
  settings_.SaveAnswers();
}

bool DeviceBridge::IsRated() const { return settings_.rated; }

void DeviceBridge::SignIn(std::string_view kind) {
  Record("SignIn", {kind});
  // A copy, so that a later change of answers does not alter the reply already queued, and filling
  // in the source leaves the preset as it was.
  msg::SignInResult answer = answers.sign_in;
  answer.source = kind;
  deferred_.Post([this, answer] {
    // Set before the message goes out, so that its listeners can already read AccountId. Any
    // outcome but Complete keeps the earlier id.
    if (answer.result == msg::SignInOutcome::Complete) account_id_ = answer.id;
    bus_.Send(answer);
  });
}

void DeviceBridge::ReportEvent(int code, Value value, Value step) {
  Record("ReportEvent", {code, std::move(value), std::move(step)});
}

void DeviceBridge::ShowPlacement(std::string_view name, std::function<void()> on_done, std::string_view argument) {
  // The call is then not recorded either, and on_done never runs, so a caller must not depend on
  // it.
  if (!HasMarketing()) return;
  Record("ShowPlacement", {name, argument});
  // Post drops an empty function, so the default on_done needs no check here.
  deferred_.Post(std::move(on_done));
}

std::vector<Value::List> DeviceBridge::CallsOf(std::string_view name) const {
  std::vector<Value::List> arguments;
  for (const Call& call : calls_) {
    if (call.name == name) arguments.push_back(call.arguments);
  }
  return arguments;
}

void DeviceBridge::Record(std::string name, Value::List arguments) {
  Remember(calls_, Call{std::move(name), std::move(arguments)});
}

void DeviceBridge::OpenLink(std::string operation, std::string_view link) {
  Record(std::move(operation));
  shell_.OpenLink(link);
}

void DeviceBridge::Reconnect() {
  Record("Reconnect");
  // The connection is checked at the request, not when the task runs. Without one no message is
  // sent.
  if (IsConnected()) deferred_.Post([this] { bus_.Send(msg::ConnectionRestored{}); });
}

}  // namespace curio
