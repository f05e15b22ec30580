/*
 * Expands the braces in attribute text and handles the repeats and wildcards that go with them.
 * Substitution copies the text piece by piece into a buffer and settles each pair of braces as it
 * closes, so inner results become part of the outer expression, which a small recursive descent
 * parser or a parameter lookup then resolves. Braces that are neither arithmetic nor a parameter
 * name pass through unchanged; the scene reader later cuts a repeat out of them and has it split
 * into values. Nothing is kept between calls except the buffer that the caller lends.
 */
#include "platform/scene_file/expansion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/callback.h"
#include "platform/format.h"
#include "platform/text_cursor.h"

namespace curio {
namespace {

// Bounds the distance between the ends of a range, so a range gives at most 2001 values.
constexpr int MAX_REPEATS = 2000;

std::string_view Lookup(const Parameters& parameters, std::string_view name) {
  for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
    if (it->first == name) return it->second;
  }
  throw ScriptError(Cat("unknown parameter '", name, "'"));
}

// One method for each level of precedence, each calling the next tighter one; the shared cursor
// only moves forward.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Parameters& parameters)
      : text_(text), cursor_(text), parameters_(parameters) {}

  double Evaluate() {
    const double value = Sum();
    // Leftover text is refused, and so is a result such as that of 1/0, which is infinite.
    Check(cursor_.AtEnd() && std::isfinite(value));
    return value;
  }

 private:
  double Sum() {
    for (double value = Product();;) {
      if (cursor_.Take('+')) {
        value += Product();
      } else if (cursor_.Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Operand();;) {
      if (cursor_.Take('*')) {
        value *= Operand();
      } else if (cursor_.Take('/')) {
        value /= Operand();
      } else if (cursor_.Take('%')) {
        // The sign follows the left operand: -7 % 3 gives -1.
        value = std::fmod(value, Operand());
      } else {
        return value;
      }
    }
  }

  double Operand() {
    if (cursor_.Take('-')) return -Operand();
    if (const auto number = cursor_.TakeNumber()) return *number;
    const std::string_view name = cursor_.TakeName();
    // Tested before the lookup, so a function's name is never sought among the parameters.
    if (!cursor_.Take('(')) {
      const auto number = TextCursor(Lookup(parameters_, name)).TakeNumber();
      Check(number.has_value());
      return *number;
    }
    const double inner = Sum();
    Check(cursor_.Take(')'));
    if (name == "floor") return std::floor(inner);
    if (name == "sin") return std::sin(inner);
    if (name == "cos") return std::cos(inner);
    // An empty name means plain parentheses; any other name left here is an unknown function.
    Check(name.empty());
    return inner;
  }

  void Check(bool sound) const {
    if (!sound) throw ScriptError(Cat("malformed arithmetic: ", text_));
  }

  std::string_view text_;
  TextCursor cursor_;
  const Parameters& parameters_;
};

// Turns away what must keep its braces, such as 1..3 for its digit and a,b for its comma.
bool IsParameterName(std::string_view text) {
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
         std::none_of(text.begin(), text.end(),
                      [](char c) { return c == ' ' || c == ',' || c == '.' || c == '{' || c == '\''; });
}

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters) {
  std::string buffer;
  const std::string_view result = Substitute(text, parameters, buffer);
  return result.data() == buffer.data() ? std::move(buffer) : std::string(result);
}

// `text` and the parameter values must not point into `result`, which is rewritten while they are
// read. With n as 1, {size_{n}} first becomes {size_1 and, at the last brace, the value of size_1.
// Inserted values are not scanned for braces of their own.
std::string_view Substitute(std::string_view text, const Parameters& parameters, std::string& result) {
  if (text.find('{') == std::string_view::npos) return text;
  result.clear();
  result.reserve(text.size() + 32);
  // Where the braces that are still open start in `result`. Values are seldom nested more than twice.
  std::array<size_t, 8> few;
  std::vector<size_t> many;
  size_t open_count = 0;
  for (size_t at = 0; at < text.size();) {
    // Outside braces a closing one is plain text.
    size_t brace = text.find('{', at);
    if (open_count > 0) brace = std::min(brace, text.find('}', at));
    brace = std::min(brace, text.size());
    result.append(text.substr(at, brace - at));
    if (brace == text.size()) break;
    const char c = text[brace];
    at = brace + 1;
    if (c == '{') {
      if (open_count < few.size()) {
        few[open_count] = result.size();
      } else {
        many.push_back(result.size());
      }
      ++open_count;
    }
    result += c;
    if (c != '}' || open_count == 0) continue;

    // Lowered first, so that the count is again the index under which this brace was stored.
    --open_count;
    size_t start = 0;
    if (open_count < few.size()) {
      start = few[open_count];
    } else {
      start = many.back();
      many.pop_back();
    }
    // Both values are worked out before the text that `inner` looks into changes.
    const std::string_view inner = std::string_view(result).substr(start + 1, result.size() - start - 2);
    if (inner.starts_with('=')) {
      const std::string value = Cat(Arithmetic(inner.substr(1), parameters).Evaluate());
      result.replace(start, std::string::npos, value);
    } else if (IsParameterName(inner)) {
      const std::string_view value = Lookup(parameters, inner);
      result.replace(start, std::string::npos, value);
    }
  }
  return result;
}

std::vector<std::string> RepeatValues(std::string_view repeat) {
  const size_t dots = repeat.find("..");
  if (dots == std::string_view::npos) return Split(repeat, ',');

  const auto first = TextCursor(repeat.substr(0, dots)).TakeNumber();
  const auto last = TextCursor(repeat.substr(dots + 2)).TakeNumber();
  if (!first || !last || *last - *first > MAX_REPEATS) throw ScriptError(Cat("malformed repeat: ", repeat));
  std::vector<std::string> values;
  // A last value below the first gives no values, and 0.5..2 gives 0.5 and 1.5.
  for (int i = 0; i <= *last - *first; ++i) values.push_back(Cat(*first + i));
  return values;
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  for (; !pattern.empty() && pattern.front() != '*'; pattern.remove_prefix(1), name.remove_prefix(1)) {
    // Also fails once the name has run out, which keeps remove_prefix within bounds.
    if (!name.starts_with(pattern.front())) return false;
  }
  if (pattern.empty()) return name.empty();

  pattern.remove_prefix(1);
  // After the last star, only the end of the name matters.
  if (pattern.find('*') == std::string_view::npos) return name.ends_with(pattern);
  for (size_t skipped = 0; skipped <= name.size(); ++skipped) {
    if (MatchesPattern(pattern, name.substr(skipped))) return true;
  }
  return false;
}

}  // namespace curio
