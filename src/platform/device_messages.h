#pragma once

// The messages that pass between the game and a phone's services.

#include <string>

namespace curio::msg {

enum class SignInOutcome { Complete, Error, Canceled, Unknown };

struct SignInResult {
  SignInOutcome result = SignInOutcome::Error;
  std::string source;  // the kind of account
  std::string username;
  std::string id;
  std::string email;
};

// The device asks which reminders to schedule.
struct LocalNotificationRequest {};

struct ExpansionProgress {
  double total = 0;
  double progress = 0;
  double remaining_time = 0;
  double speed = 0;
};
struct ExpansionStateChanged {
  int code = 0;
  std::string name;
};
struct ExpansionComplete {};

// Commands. LoadingComplete answers the first, and ConnectionRestored the second if there is a connection.
struct MenuLoadingComplete {};
struct Reconnect {};
struct AnotherUserRetry {};

}  // namespace curio::msg
