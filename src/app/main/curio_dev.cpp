/*
 * Runs the game as the developer build, which alone accepts --editor.
 */
#include "app/developer_modules.h"
#include "app/program.h"

int main(int argc, char** argv) {
  return curio::RunProgram(argc, argv, curio::Build::Developer, curio::DeveloperModules());
}
