#pragma once

#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/value.h"

namespace curio {

// Damages a saved file at random, the way a bad disk or a careless editor would.
class Vandal {
 public:
  // `words` are texts that mean something to the game, to be put where they do not belong.
  Vandal(uint64_t seed, std::vector<std::string> words) : random_(seed), words_(std::move(words)) {}

  // Cuts the text short, or changes, wipes, drops or repeats a part of it.
  std::string DamageBytes(std::string text);
  // Drops or changes one entry somewhere under the dotted path. The result is still sound JSON.
  Value DamageUnder(const Value& document, const std::string& path);

  // What it has done so far, a line for each deed.
  const std::string& Report() const { return report_; }

 private:
  Value Descend(const Value& value, const std::string& path, const std::string& goal);
  Value Replacement(const Value& value);
  Value NearMiss(const Value& value);

  Random random_;
  std::vector<std::string> words_;
  std::string report_;
};

}  // namespace curio
