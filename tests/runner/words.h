#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace curio {

// The words of a line of a play script, taken from the left. Taking what is not there is a failure.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return taken_ == line_.size(); }
  std::string_view Peek() const { return Left().substr(0, Left().find(' ')); }
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);

  std::string Word(std::string_view what);
  std::optional<std::string> OptionalWord();
  double Number(std::string_view what);
  Vec2 Point();
  // Takes a name and answers what a table of pairs has for it.
  template <class Table>
  auto Choose(std::string_view what, const Table& table) {
    const std::string word = Word(what);
    for (const auto& [name, meaning] : table) {
      if (name == word) return meaning;
    }
    std::string known;
    for (const auto& entry : table) known.append(" ").append(entry.first);
    FailUnknown(what, word, known);
  }
  // All that is left, without double quotes around it.
  std::string Rest();
  void End() const;

 private:
  [[noreturn]] static void FailUnknown(std::string_view what, std::string_view word, std::string_view known);
  std::string_view Left() const { return std::string_view(line_).substr(taken_); }

  // A line is checked again in every tick of a wait, so the words are not copied until they are taken.
  std::string line_;
  size_t taken_ = 0;
};

}  // namespace curio
