#pragma once

#include <memory>
#include <string>

#include "platform/value.h"

namespace curio {

class Log;

// A store of the saves as the save benchmark measures it: opened on a folder of its own with one player, whose game in
// progress it saves again and again.
class MeasuredStore {
 public:
  static constexpr char PLAYER[] = "Tester";

  virtual ~MeasuredStore() = default;
  // False where the game did not reach the disk.
  virtual bool Save(const Value& game) = 0;
};

// The database, in save_bench_database.cpp, which only a build with CURIO_SAVE_BENCH_DATABASE compiles.
std::unique_ptr<MeasuredStore> OpenDatabase(const std::string& folder, const Log& log);

void RegisterSaveBenchmarks();

}  // namespace curio
