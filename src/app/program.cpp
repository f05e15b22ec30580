#include "app/program.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>

#include "framework/core/game.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/platform_options.h"
#include "platform/shell.h"
#include "window/screenshot.h"
#include "window/window.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

// Beside the program, in the project that it was built in, or where an installation puts it.
std::string FindAssets() {
  for (const char* place : {"assets", "../../assets", "../share/curio/assets"}) {
    const fs::path folder = (fs::path(ProgramFolder()) / place).lexically_normal();
    if (fs::exists(folder / "config.json")) return folder;
  }
  return "assets";
}

void Play(const PlatformOptions& options, bool verbose, ModuleTable modules) {
  // Given its sinks before the saves are first read, so that what the launch finds in them is printed too.
  Log log;
  const auto print = [](std::string_view line) { std::cerr << line << '\n'; };
  if (verbose) {
    log.SetSink(print);
  } else {
    log.SetErrorSink(print);
  }
  Platform platform(options, std::move(log));
  platform.clock.FollowSystem();
  platform.shell.SetDocumentsFolder(DefaultDocumentsFolder());
  ServeScreenshots(platform, platform.SavesFolder());

  Game game(platform, std::move(modules));
  RunInWindow(platform, "Curio", [&game] { game.Launch(); });
  game.Close();
}

}  // namespace

int RunProgram(int argc, char** argv, Build build, ModuleTable modules) {
  PlatformOptions options{.assets_folder = FindAssets(),
                          .profiles_folder = DefaultProfileFolder(),
                          .developer = build == Build::Developer,
                          .seed = std::random_device{}()};
  bool verbose = false;

  CLI::App command_line("Curio, a hidden-object adventure.", options.developer ? "curio-dev" : "curio");
  command_line.set_version_flag("--version", "Curio " CURIO_VERSION);
  command_line.add_option("--profiles", options.profiles_folder, "Where profiles and settings are kept")
      ->type_name("DIR")
      ->capture_default_str();
  command_line.add_option("--assets", options.assets_folder, "Where the scenes, texts, pictures and sounds are")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  command_line.add_option("--platform", options.platform_name, "Behave as on this kind of device")
      ->check(CLI::IsMember({"pc", "mac", "ios", "android"}))
      ->capture_default_str();
  command_line.add_option("--seed", options.seed, "Make chance repeatable");
  command_line.add_flag("--verbose", verbose, "Print the game's log");
  if (options.developer)
    command_line.add_flag("--editor", options.editor, "Turn on the designer's keys and the detailed log");
  CLI11_PARSE(command_line, argc, argv);
  // A save past the limit on the size of files then fails as one on a full disk does, and the game plays on.
  std::signal(SIGXFSZ, SIG_IGN);

  try {
    Play(options, verbose, std::move(modules));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << command_line.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace curio
