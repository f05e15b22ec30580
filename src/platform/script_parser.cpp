/*
 * Reads script text by recursive descent into a list of calls, running none of them. One cursor
 * moves forward through the text, shared by the methods that take calls, value lists and literals
 * from it. The first mismatch throws, so a caller gets the whole list or nothing.
 */
#include "platform/script_parser.h"

#include "platform/callback.h"
#include "platform/format.h"
#include "platform/text_cursor.h"

namespace curio {
namespace {

constexpr int MAX_DEPTH = 8;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text), cursor_(text) {}

  std::vector<ScriptCall> Calls() {
    std::vector<ScriptCall> calls;
    while (!cursor_.AtEnd()) {
      // Semicolons are skipped wherever a call could start, so empty statements pass and a last
      // semicolon is optional.
      if (cursor_.Take(';')) continue;
      const std::string_view name = cursor_.TakeName();
      if (name.empty() || !cursor_.Take('(')) Fail("a call");
      calls.push_back({std::string(name), Values(')', 0)});
    }
    return calls;
  }

 private:
  Value::List Values(char close, int depth) {
    Value::List values;
    if (cursor_.Take(close)) return values;
    // After a comma a literal must follow, so f(1,) fails.
    do {
      values.push_back(Literal(depth));
    } while (cursor_.Take(','));
    if (!cursor_.Take(close)) Fail(std::string{'\'', close, '\''});
    return values;
  }

  Value Literal(int depth) {
    if (const auto text = cursor_.TakeQuoted()) return *text;
    if (const auto number = cursor_.TakeNumber()) return *number;
    // Arguments start at depth 0, so eight lists may nest; a ninth brace is left untaken and fails
    // below as no literal.
    if (depth < MAX_DEPTH && cursor_.Take('{')) return Values('}', depth + 1);
    const std::string_view word = cursor_.TakeName();
    if (word == "true" || word == "false") return word == "true";
    if (word != "nil") Fail("a literal");
    return {};
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    throw ScriptError(Cat("malformed script text, expected ", expected, ": ", text_));
  }

  std::string_view text_;
  TextCursor cursor_;
};

}  // namespace

std::vector<ScriptCall> ParseScript(std::string_view text) { return Parser(text).Calls(); }

}  // namespace curio
