#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace curio {

class Assets;

// The game's texts by id, read from files of the form <strings><text id="greeting">Hello, {1}.</text></strings>.
class Strings {
 public:
  explicit Strings(const Assets& assets) : assets_(assets) {}

  // Reads every XML file under the folder `resource`, or else the one file of that name; a file read before is passed
  // over, and so is each file under one of the folders `later` ("assets/strings/island/"), for a later Load. Throws
  // LoadError for a missing table, a malformed file and an id that is taken, in the file read second.
  void Load(std::string_view resource, std::span<const std::string> later = {});
  // Reads as Load does, for texts that lie over the game's own: where one has an id that a text read by Load (or set)
  // has, it takes that id's place. An id that two files read this way give, or one gives twice, is taken as with Load.
  void LoadOver(std::string_view resource);
  // Adds or replaces one text.
  void Set(std::string id, std::string text);

  bool Has(std::string_view id) const;
  // The text as written, or the id itself when there is none.
  std::string Get(std::string_view id) const;
  // The text as shown: see FillText.
  std::string Format(std::string_view id, std::span<const std::string> parameters = {}) const;

 private:
  void Load(std::string_view resource, bool over, std::span<const std::string> later);
  void LoadFile(const std::string& resource, bool over);

  const Assets& assets_;
  std::set<std::string> loaded_files_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, std::string, std::less<>> read_at_;  // where each text that a file gave stands in it
  std::set<std::string, std::less<>> laid_over_;             // the ids that LoadOver gave
};

// Turns "&nl&" into a line break and {1} to {5} into the parameters; one that is not given is left out.
std::string FillText(std::string_view text, std::span<const std::string> parameters = {});

}  // namespace curio
