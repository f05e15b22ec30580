/*
 * Takes a script line apart as it is asked for: the constructor drops the comment and trims the
 * ends, and each take moves taken_ past one word and the spacing behind it. So taken_ stands at
 * the start of a word or at the line's end, which is how AtEnd knows that nothing is left. What
 * does not fit is thrown as a PlayFailure.
 */
#include "runner/words.h"

#include "platform/format.h"
#include "runner/test_game.h"

namespace curio {
namespace {

constexpr std::string_view SPACING = " \t\r\n";  // between words, and trimmed off the line's ends

// A comment starts with a '#' that begins a word outside double quotes.
std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    quoted ^= line[i] == '"';
    if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ')) return line.substr(0, i);
  }
  return line;
}

}  // namespace

Words::Words(std::string_view line) : line_(Trim(WithoutComment(line))) {}

// A word that does not match stays for the next call, as && then skips the taking.
bool Words::Accept(std::string_view word) { return Peek() == word && OptionalWord(); }

std::string Words::Word(std::string_view what) {
  if (AtEnd()) throw PlayFailure(Cat(what, " is missing"));
  return *OptionalWord();
}

std::optional<std::string> Words::OptionalWord() {
  if (AtEnd()) return std::nullopt;
  const std::string_view word = Peek();
  // After the last word the search gives npos, which min turns into the line's size: in "wait 5"
  // taken_ goes 0, 5, 6.
  taken_ = std::min(line_.find_first_not_of(SPACING, taken_ + word.size()), line_.size());
  return std::string(word);
}

double Words::Number(std::string_view what) {
  const std::string word = Word(what);
  const std::optional<double> number = ParseNumber(word);
  if (!number) throw PlayFailure(Cat(what, " must be a number, not '", word, "'"));
  return *number;
}

// Braces evaluate from left to right, so X is taken before Y.
Vec2 Words::Point() { return {Number("X"), Number("Y")}; }

std::string Words::Rest() {
  const std::string rest(Left());
  taken_ = line_.size();
  return rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' ? rest.substr(1, rest.size() - 2) : rest;
}

void Words::FailUnknown(std::string_view what, std::string_view word, std::string_view known) {
  throw PlayFailure(Cat("unknown ", what, " '", word, "'; there are:", known));
}

void Words::End() const {
  if (!AtEnd()) throw PlayFailure(Cat("'", Left(), "' is one thing too many"));
}

}  // namespace curio
