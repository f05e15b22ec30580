// The save benchmark's database half.

#include "platform/log.h"
#include "platform/profile_database.h"
#include "save_bench.h"

namespace curio {
namespace {

// Passes Save's answer on as it comes: a false makes the benchmark report an error instead of
// figures.
class DatabaseStore final : public MeasuredStore {
 public:
  DatabaseStore(const std::string& folder, const Log& log) : database_(folder, log) {
    // A folder in other hands, or a player who cannot be added or selected, throws here, so Save
    // runs only on a store with its player selected.
    if (database_.Use() != FolderUse::Own || !database_.Add(PLAYER) || !database_.Select(PLAYER)) {
      throw std::runtime_error("the database cannot be written in " + folder);
    }
  }

  bool Save(const Value& game) override { return database_.Save(game); }

 private:
  ProfileDatabase database_;
};

}  // namespace

std::unique_ptr<MeasuredStore> OpenDatabase(const std::string& folder, const Log& log) {
  return std::make_unique<DatabaseStore>(folder, log);
}

}  // namespace curio
