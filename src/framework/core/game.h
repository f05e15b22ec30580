#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/module_table.h"
#include "framework/core/profile_state.h"
#include "platform/callback.h"

namespace curio {

class MessageHandlers;

// The application: it owns the profile state and the world of the running level, and builds a new world at every start.
class Game {
 public:
  Game(Platform& platform, ModuleTable modules);
  ~Game();

  // Starts the menu chapter, as when the program is opened. Call both from outside any handler.
  void Launch();
  // Tells the game that the application is closing.
  void Close();

  // Null before the launch, and when the start-up stopped at the loading picture.
  World* CurrentWorld() const { return world_.get(); }

  // Builds the developer build's panel afresh.
  void CheaterReset();
  // Does nothing in a build without the port layer.
  void PortRoute(std::string_view kind, std::string_view action, std::string_view argument = {});
  // Runs a check of the chapters' data that holds for every load once in the game's life, for each key that names
  // what it read (such as the language of the files). One that throws runs again at the next call.
  void CheckOnce(std::string key, const Callback& check);

  const ModuleTable modules;
  ProfileState profile_state;
  // The state as choosing its player again would load it: as it was last saved, or chosen. Empty before either.
  std::optional<Value> profile_state_stored;
  std::optional<Project> project;

 private:
  void Start(const std::optional<std::string>& point, const std::optional<std::string>& param);
  void StartChapter(std::string_view level, const std::optional<std::string>& param);
  void StartMenuInstead();
  bool CheckExpansionFiles();
  void Init();
  void EndLevel();

  Platform& platform_;
  std::unique_ptr<MessageHandlers> handlers_;
  std::unique_ptr<World> world_;
  PortLayer* port_ = nullptr;
  CheatPanel* cheater_ = nullptr;
  std::set<std::string, std::less<>> checks_passed_;
};

}  // namespace curio
