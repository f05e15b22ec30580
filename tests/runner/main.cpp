#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/log.h"
#include "platform/platform.h"
#include "runner/play_script.h"
#include "runner/test_game.h"

int main(int argc, char** argv) {
  curio::PlatformOptions options;
  std::vector<std::string> files;
  bool verbose = false;

  CLI::App command_line("Plays each script in a fresh game, without a window. Run it from the project's root.");
  command_line.add_option("--seed", options.seed, "The seed of chance");
  command_line.add_option("--platform", options.platform_name, "The kind of device")
      ->check(CLI::IsMember({"pc", "mac", "ios", "android"}));
  command_line.add_flag("--developer", options.developer, "Play the developer build");
  command_line.add_option("--profiles", options.profiles_folder, "A profile folder to use and keep")->type_name("DIR");
  command_line.add_flag("--verbose", verbose, "Print the game's log");
  command_line.add_option("FILE", files, "Play scripts")->required();
  CLI11_PARSE(command_line, argc, argv);

  bool passed = true;
  for (const std::string& file : files) {
    try {
      curio::TestGame game(options);
      game.setup.push_back([verbose](curio::Platform& platform) {
        if (verbose) platform.log.SetSink([](std::string_view line) { std::cerr << line << '\n'; });
      });
      curio::PlayFile(game, file);
    } catch (const std::exception& failure) {
      std::cerr << failure.what() << '\n';
      passed = false;
    }
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
