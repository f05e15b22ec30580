#pragma once

#include <memory>
#include <vector>

namespace curio {

class Game;
class Module;
class Platform;
struct ProfileState;

// core
class ChapterLoader;
class Dialogs;
class GameModes;
class MainMenu;
class Navigation;
class Profiles;
class Reactions;
class RoomSwitcher;
class Screen;
class StartChecks;
class Trace;
class ZonePresenter;
// interface
class GameWidgets;
class Hud;
class Interface;
class Inventory;
class Objectives;
class TaskList;
// rules
class Achievements;
class Audio;
class BackKey;
class BonusRooms;
class CloseUps;
class Collectibles;
class ControlFeedback;
class Conversations;
class Cursors;
class Delays;
class Effects;
class Gates;
class HintEffects;
class Hints;
class InterfaceToggle;
class Locks;
class MapRules;
class MiniGames;
class Narration;
class Notes;
class PuzzleButtons;
class Rules;
class Searches;
class Steps;
class Touch;
class Tutorial;

// Everything that one level is made of. It is built at every start and dies at the level switch, with all its modules.
// This is also how modules reach each other: include the header of each one you call.
class World {
  std::vector<std::unique_ptr<Module>> modules_;

 public:
  World(Game& game, Platform& platform, ProfileState& profile_state);
  ~World();

  // Makes a module that lives as long as the world.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto module = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    T& added = *module;
    modules_.push_back(std::move(module));
    return added;
  }
  // Ends a module before the world does: one that was made only to be asked something, and that nothing else holds.
  void Drop(const Module& module);

  Game& game;
  Platform& platform;
  ProfileState& profile_state;  // a load replaces its contents: keep no pointer into it

  Trace& trace;
  Screen& screen;
  Reactions& reactions;
  ChapterLoader& chapter;
  Profiles& profiles;
  MainMenu& main_menu;
  GameModes& game_modes;
  StartChecks& start_checks;
  Navigation& navigation;
  RoomSwitcher& room;
  ZonePresenter& subroom;
  Dialogs& dialogs;

  Interface& interface;
  Inventory& inventory;
  TaskList& task_list;
  Hud& hud;
  GameWidgets& game_widgets;
  Objectives& objectives;

  Rules& rules;
  Steps& steps;
  Cursors& cursors;
  ControlFeedback& feedback;
  BonusRooms& bonus_rooms;
  Hints& hints;
  HintEffects& hint_effects;
  PuzzleButtons& puzzle_buttons;
  Delays& delays;
  MiniGames& mini_games;
  Searches& searches;
  CloseUps& close_ups;
  MapRules& map;
  Gates& gates;
  Locks& locks;
  Notes& notes;
  Narration& narration;
  Tutorial& tutorial;
  Conversations& conversations;
  Achievements& achievements;
  Collectibles& collectibles;
  Effects& effects;
  Audio& audio;
  InterfaceToggle& interface_toggle;
  Touch& port;
  BackKey& back_key;
};

}  // namespace curio
