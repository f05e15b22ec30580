# The play-script runner, the benchmarks and every test. All of them run from the project's root.

find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

curio_library(runner SOURCES tests/runner/*.cpp tests/fixtures/*.cpp EXCEPT "(/main|_test)[.]cpp$"
              PUBLIC developer window)
curio_include(runner PUBLIC tests)

# Each tests/fixtures/NAME/chapter.cpp defines fixture::NAME(). This lists them for the runner.
file(GLOB fixtures CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/fixtures tests/fixtures/*/chapter.cpp)
list(TRANSFORM fixtures REPLACE "(.*)/chapter.cpp" "FIXTURE(\\1)")
list(JOIN fixtures "\n" fixtures)
file(CONFIGURE OUTPUT generated/fixtures.inc CONTENT "${fixtures}\n")
target_include_directories(runner PRIVATE ${PROJECT_BINARY_DIR}/generated)

curio_program(curio-run SOURCES tests/runner/main.cpp PRIVATE runner CLI11::CLI11)
curio_program(curio-bench SOURCES bench/*.cpp PRIVATE runner benchmark::benchmark)

# One GoogleTest program for each folder, so that working on one part of the game builds only its tests.
curio_precompile(precompiled-tests ${GAME_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled-tests PRIVATE GTest::gmock)

# Makes each case of the program a test, or only those that the GoogleTest filter lets through, with the properties
# given after it.
function(curio_discover name filter)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_FILTER ${filter} ${ARGN})
endfunction()

function(curio_test_program name sources)
  curio_program(${name} SOURCES ${sources} PRECOMPILED precompiled-tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  curio_include(${name} PRIVATE tests)
endfunction()

function(curio_tests name sources)
  curio_test_program(${name} ${sources} ${ARGN})
  curio_discover(${name} *)
endfunction()

curio_tests(platform-tests tests/platform/*.cpp platform SQLite::SQLite3)
curio_tests(window-tests tests/window/*.cpp window SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer
            SDL2_ttf::SDL2_ttf Fontconfig::Fontconfig)
curio_tests(core-tests tests/framework/core/*.cpp runner)
curio_tests(interface-tests tests/framework/interface/*.cpp runner)
curio_tests(rules-tests tests/framework/rules/*.cpp runner)
curio_tests(levels-tests tests/levels/*.cpp runner)
curio_tests(port-tests tests/port/*.cpp runner)
curio_tests(devtools-tests tests/devtools/*.cpp runner)
curio_test_program(app-tests tests/app/*.cpp runner)
# What the cases of a suite start from and takes long to make by play, a case of its own makes once before them
# (tests/app/made_once.h). It starts early, as the longest do.
set(made_once ENVIRONMENT CURIO_MADE_ONCE=${PROJECT_BINARY_DIR}/made-once)
set(six_players "SavesFolder.*:*/IntrudedFolder.*:*/FailingSaves.*")
set(moments "*/DamagedSave.*")
curio_discover(app-tests MadeOnce.SixPlayers PROPERTIES FIXTURES_SETUP six-players COST 1000 ${made_once})
curio_discover(app-tests ${six_players} PROPERTIES FIXTURES_REQUIRED six-players ${made_once})
curio_discover(app-tests */MadeOnceMoments.* PROPERTIES FIXTURES_SETUP moments COST 1000 ${made_once})
curio_discover(app-tests ${moments} PROPERTIES FIXTURES_REQUIRED moments COST 100 ${made_once})
curio_discover(app-tests "-MadeOnce*:*/MadeOnce*:${six_players}:${moments}")
curio_tests(runner-tests tests/runner/*_test.cpp runner SDL2::SDL2 SDL2_image::SDL2_image)

file(GLOB_RECURSE play_scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*.play)
# A walkthrough's subfolder holds its puzzles' solutions, which start in the middle of a game.
list(FILTER play_scripts EXCLUDE REGEX "^tests/walkthroughs/.*/")
# The walkthroughs, and the walks that follow the hints through a chapter, also check at every rest that the words on
# the screen can be read; each walkthrough does so again as on a phone.
set(lettering --lettering)
foreach(script IN LISTS play_scripts)
  if(script MATCHES "^tests/walkthroughs/" OR script MATCHES "^tests/app/[^/]*/hints[^/]*[.]play$")
    add_test(NAME ${script} COMMAND curio-run ${lettering} ${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  else()
    add_test(NAME ${script} COMMAND curio-run ${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  endif()
  set_tests_properties(${script} PROPERTIES LABELS play)
  if(script MATCHES "^tests/walkthroughs/[^/]*[.]play$")
    add_test(NAME ${script}@android COMMAND curio-run --platform android ${lettering} ${script}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${script}@android PROPERTIES LABELS play)
  endif()
endforeach()
# On a first run, before ctest has timed them, the longest walks start first, so that none of them is left to run
# alone at the end.
foreach(script IN LISTS play_scripts)
  if(script MATCHES "^tests/app/[^/]*/(restarts|hints|monkey)")
    set_tests_properties(${script} PROPERTIES COST 100)
  endif()
endforeach()
# A restart after every step of a chapter takes up to half an hour under the sanitizers. The release run walks each
# chapter whole with restarts (restarts.play, restarts_alone.play), so that what they build up is seen to the end; the
# sanitizer run leaves those out and plays the pieces that chapters 1 to 3 have of them (restarts_N.play) instead.
foreach(script IN LISTS play_scripts)
  if(script MATCHES "^tests/app/[^/]*/restarts(_alone)?[.]play$")
    set_tests_properties(${script} PROPERTIES LABELS "play;long")
  elseif(script MATCHES "^tests/app/[^/]*/restarts(_alone)?_[0-9]+[.]play$")
    set_tests_properties(${script} PROPERTIES LABELS "play;piece")
  endif()
endforeach()

# These drive the real game, whose path is their argument, on a virtual display.
file(GLOB window_scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/window/*.sh)
foreach(script IN LISTS window_scripts)
  # The window in the desktop is seen on a common laptop's screen.
  set(screen 1600x900)
  if(script STREQUAL tests/window/in_the_desktop.sh)
    set(screen 1366x768)
  endif()
  add_test(NAME ${script} COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 ${screen}x24"
                                  bash ${script} ${PROJECT_BINARY_DIR}/curio
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${script} PROPERTIES LABELS display RESOURCE_LOCK display TIMEOUT 180)
endforeach()
# It plays a few minutes of every chapter in real time.
set_tests_properties(tests/window/chapters.sh PROPERTIES TIMEOUT 600)

add_test(NAME tests/app/release_has_no_cheats.sh
         COMMAND bash tests/app/release_has_no_cheats.sh $<TARGET_FILE:curio> $<TARGET_FILE:curio-dev>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

add_test(NAME tests/app/file_size_limit.sh
         COMMAND bash tests/app/file_size_limit.sh $<TARGET_FILE:curio-run> $<TARGET_FILE:curio> $<TARGET_FILE:curio-dev>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

add_test(NAME tests/app/launch_log.sh
         COMMAND bash tests/app/launch_log.sh $<TARGET_FILE:curio-run> $<TARGET_FILE:curio>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

add_test(NAME tests/scripts/install_packages.sh COMMAND bash tests/scripts/install_packages.sh
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# Under the sanitizers GCC writes the full path of each source into the reports of undefined behaviour (its stack
# traces name the files from the root all the same), so only the other builds are held to it.
if(NOT CURIO_SANITIZE)
  add_test(NAME tests/scripts/compiled_paths.sh
           COMMAND bash tests/scripts/compiled_paths.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
                   $<TARGET_FILE:platform-tests> $<TARGET_FILE:curio-run> $<TARGET_FILE:curio>
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()
