#pragma once

#include <string>

#include "framework/core/module.h"

namespace curio::port {

// What support wants to know about a game: the account, the servers, the versions and how far the player has come.
class Queries : public Module {
 public:
  using Module::Module;

  // Script text has no results, so called from there each query logs its answer.
  void Init();

  std::string GetUserId() const;
  // Empty for players.
  std::string GetUrlServer() const;
  // The first label of the server's host name.
  std::string GetTypeServer() const;
  std::string GetUrlContent() const;
  std::string GetVersionGame() const;
  std::string GetVersionServer() const;
  std::string GetVersionContent() const;
  // The earliest step of the walkthrough that is not done.
  std::string GetLastTriggerNotDone() const;
};

}  // namespace curio::port
