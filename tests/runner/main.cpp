/*
 * Reads the command line into one set of options, then plays the scripts in the order given, each
 * in its own TestGame built from those options. A list of known lettering faults, if named, is
 * read once beforehand and handed to each game that checks lettering. A script fails by throwing
 * or by leaving lettering faults behind, and the exit code sums up the whole run.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "runner/play_script.h"
#include "runner/test_game.h"

int main(int argc, char** argv) {
  curio::PlatformOptions options;
  std::vector<std::string> files;
  bool verbose = false;
  bool lettering = false;
  bool list_lettering = false;
  std::string known_lettering;

  CLI::App command_line("Plays each script in a fresh game, without a window. Run it from the project's root.");
  command_line.add_option("--seed", options.seed, "The seed of chance");
  command_line.add_option("--platform", options.platform_name, "The kind of device")
      ->check(CLI::IsMember({"pc", "mac", "ios", "android"}));
  command_line.add_flag("--developer", options.developer, "Play the developer build");
  command_line.add_option("--profiles", options.profiles_folder, "A profile folder to use and keep")->type_name("DIR");
  command_line.add_flag("--verbose", verbose, "Print the game's log");
  command_line.add_flag("--lettering", lettering, "Fail at a settle where the words on the screen cannot be read");
  command_line.add_flag("--list-lettering", list_lettering,
                        "The same, but play on and list each fault once; fail at the end if there was one");
  command_line
      .add_option("--known-lettering", known_lettering, "A list of faults of lettering to pass over, one a line")
      ->type_name("FILE");
  command_line.add_option("FILE", files, "Play scripts")->required();
  // Returns from main here on --help or a bad command line, so no list is read and no script is
  // played.
  CLI11_PARSE(command_line, argc, argv);
  // As the game does: a save past the limit on the size of files fails, and the script plays on.
  std::signal(SIGXFSZ, SIG_IGN);

  std::set<std::string> known;
  if (!known_lettering.empty()) {
    const std::optional<std::string> list = curio::ReadFile(known_lettering);
    // An unreadable list ends the run before the first script, even when neither lettering flag is
    // given.
    if (!list) {
      std::cerr << "cannot read " << known_lettering << '\n';
      return EXIT_FAILURE;
    }
    for (const std::string& line : curio::Split(*list, '\n')) {
      // Trimming comes first, so "  # menu" is skipped as a comment, while "key # menu" is kept
      // whole as one key.
      if (const std::string key = curio::Trim(line); !key.empty() && !key.starts_with("#")) known.insert(key);
    }
  }

  bool passed = true;
  for (const std::string& file : files) {
    // The try sits inside the loop so that one failed script does not stop those after it.
    try {
      curio::TestGame game(options);
      if (verbose) game.log_sink = [](std::string_view line) { std::cerr << line << '\n'; };
      if (lettering || list_lettering) {
        game.lettering_known = known;
        // With both flags given, listing wins.
        game.lettering = list_lettering ? curio::TestGame::Lettering::List : curio::TestGame::Lettering::Check;
      }
      curio::PlayFile(game, file);
      // Not reached when PlayFile throws: then just the exception's message is printed, without
      // this count.
      if (!game.lettering_found.empty()) {
        std::cerr << file << ": " << game.lettering_found.size() << " faults of lettering\n";
        passed = false;
      }
    } catch (const std::exception& failure) {
      std::cerr << failure.what() << '\n';
      passed = false;
    }
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
