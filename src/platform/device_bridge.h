#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_messages.h"
#include "platform/value.h"

namespace curio {

class Deferred;
class Display;
class MessageBus;
class Settings;
class Shell;
class Strings;

enum class ExpansionState { Ready, Download, Error, Unknown };

// "ready", "download", "error" or "unknown".
std::string_view ExpansionStateName(ExpansionState state);

struct Reminder {
  std::string type;
  int time = 0;  // seconds from now
  std::string header;
};

// A stand-in for a phone's own services. It records every request under the operation's name, and sends its answers
// once the calling handler has returned. There is no account service or server behind it, so signing in and
// reconnecting fail unless `answers` says otherwise.
class DeviceBridge {
 public:
  struct Answers {
    bool start_allowed = true;
    bool connected = false;
    bool has_marketing = false;
    ExpansionState expansion = ExpansionState::Ready;
    msg::SignInResult sign_in;
    std::string store_id;
  };
  struct Call {
    std::string name;
    Value::List arguments;
  };

  DeviceBridge(MessageBus& bus, Deferred& deferred, Settings& settings, Display& display, Shell& shell,
               const Strings& strings);
  DeviceBridge(const DeviceBridge&) = delete;
  DeviceBridge& operator=(const DeviceBridge&) = delete;
  ~DeviceBridge();

  void SetDragGesture(bool on);
  void SetMultiTouch(bool on);
  void KeepScreenAwake(bool on);
  void ShowPerformanceWarning();
  void UpdateLocalNotifications(const std::vector<Reminder>& events);
  void Exit();

  bool IsStartAllowed() const { return answers.start_allowed; }
  bool IsConnected() const { return answers.connected; }
  ExpansionState Expansion() const { return answers.expansion; }
  const std::string& StoreId() const { return answers.store_id; }

  bool HasConsent() const;
  void SetConsent(bool given);
  std::string PersonalData() const;
  void DeletePersonalData();
  // The text "str_legal_" + kind ("terms" or "policy"), or its translation, whose id adds "_" + language.
  std::string LegalText(std::string_view language, std::string_view kind) const;

  void ShowTerms();
  void ShowPrivacyPolicy();
  void ShowSupport();
  void OpenForum();
  void MoreGamesPressed();
  void ShowRatingPrompt();
  void ShowFeedbackPrompt();
  bool IsRated() const;

  // `kind` is "fb", "apple", "google", or empty for a name and password. SignInResult answers.
  void SignIn(std::string_view kind = {});
  // Empty until somebody has signed in.
  const std::string& AccountId() const { return account_id_; }

  void ReportEvent(int code, Value value = {}, Value step = {});
  bool HasMarketing() const { return answers.has_marketing; }
  // Does nothing without the marketing module.
  void ShowPlacement(std::string_view name, std::function<void()> on_done = {}, std::string_view argument = {});

  const std::vector<Call>& Calls() const { return calls_; }
  // The arguments of each recent call of one operation.
  std::vector<Value::List> CallsOf(std::string_view name) const;
  void ClearCalls() { calls_.clear(); }

  Answers answers;

 private:
  void Record(std::string name, Value::List arguments = {});
  void OpenLink(std::string operation, std::string_view link);
  void Reconnect();

  MessageBus& bus_;
  Deferred& deferred_;
  Settings& settings_;
  Display& display_;
  Shell& shell_;
  const Strings& strings_;
  std::string account_id_;
  std::vector<Call> calls_;
};

}  // namespace curio
