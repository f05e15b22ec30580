/*
 * Holds a value of run-time type in one variant and reads it through accessors that check the type
 * and convert nothing. Look-ups by key, position and path go through Items and Fields, which stand
 * in an empty list or table for a value of another type, so that a wrong type reads as a miss. Set
 * and Append instead throw on a mismatch, after turning a null into what they need. A table is a
 * plain vector, so a look-up by key scans it from the front.
 */
#include "platform/value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/format.h"
#include "platform/json.h"

namespace curio {
namespace {

// One constant per type that lives until the program ends, so a reference to it can be returned
// where there is nothing to refer to.
template <typename Type>
const Type& Empty() {
  static const Type empty;
  return empty;
}

template <typename Type>
std::optional<Type> Copy(const Type* held) {
  return held ? std::optional<Type>(*held) : std::nullopt;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : data_(flag) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Table table) : data_(std::move(table)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The parameter is a value of its own before data_ changes, so a value can be assigned one of its
// own entries, as in v = v["a"].
Value& Value::operator=(Value other) noexcept {
  data_ = std::move(other.data_);
  return *this;
}

bool Value::IsNull() const { return std::holds_alternative<std::monostate>(data_); }
std::optional<bool> Value::AsBool() const { return Copy(std::get_if<bool>(&data_)); }
std::optional<double> Value::AsNumber() const { return Copy(std::get_if<double>(&data_)); }
std::optional<std::string> Value::AsString() const { return Copy(std::get_if<std::string>(&data_)); }
const std::string* Value::AsText() const { return std::get_if<std::string>(&data_); }
const Value::List* Value::AsList() const { return std::get_if<List>(&data_); }
const Value::Table* Value::AsTable() const { return std::get_if<Table>(&data_); }

std::optional<int> Value::AsInt() const {
  using Limits = std::numeric_limits<int>;
  const auto number = AsNumber();
  // The range is tested before the cast, which is undefined for a double that does not fit. 3.0
  // gives 3; 3.5, 1e10, infinity and NaN (unequal even to itself) give none.
  if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max()) return {};
  return static_cast<int>(*number);
}

const Value::List& Value::Items() const { return AsList() ? *AsList() : Empty<List>(); }
const Value::Table& Value::Fields() const { return AsTable() ? *AsTable() : Empty<Table>(); }
Value::Table Value::TakeFields() {
  Table* table = std::get_if<Table>(&data_);
  return table ? std::exchange(*table, {}) : Table{};
}
std::size_t Value::Size() const { return Items().size() + Fields().size(); }

const Value* Value::Find(std::string_view key) const {
  for (const auto& [name, field] : Fields()) {
    if (name == key) return &field;
  }
  return nullptr;
}

const Value* Value::FindPath(std::string_view dotted_path) const {
  const Value* value = this;
  for (const std::string& step : Split(dotted_path, '.')) {
    const int index = ParseInt(step).value_or(-1);
    // A number within the list is a position; any other step is sought as a key, so "2" also finds
    // a field named "2" in a table.
    value = index >= 0 && index < std::ssize(value->Items()) ? &value->Items()[index] : value->Find(step);
    if (!value) break;
  }
  return value;
}

const Value& Value::operator[](std::string_view key) const {
  const Value* field = Find(key);
  return field ? *field : Empty<Value>();
}

const Value& Value::operator[](std::size_t index) const {
  return index < Items().size() ? Items()[index] : Empty<Value>();
}

Value& Value::Set(std::string_view key, Value value) {
  if (IsNull()) data_ = Table{};
  Table* table = std::get_if<Table>(&data_);
  if (!table) throw std::logic_error(Cat("cannot set '", key, "' in ", ToString(), ", which is not a table"));
  for (auto& [name, field] : *table) {
    if (name == key) return field = std::move(value);
  }
  // A new key goes last, while one already there keeps its place. Growth may move the entries, so
  // references returned earlier do not outlast it.
  return table->emplace_back(key, std::move(value)).second;
}

Value& Value::Append(Value value) {
  if (IsNull()) data_ = List{};
  List* list = std::get_if<List>(&data_);
  if (!list) throw std::logic_error(Cat("cannot append to ", ToString(), ", which is not a list"));
  return list->emplace_back(std::move(value));
}

void Value::Erase(std::string_view key) {
  if (Table* table = std::get_if<Table>(&data_)) {
    std::erase_if(*table, [key](const auto& entry) { return entry.first == key; });
  }
}

bool Value::operator==(const Value& other) const {
  if (!AsTable() || !other.AsTable()) return data_ == other.data_;
  // Equal sizes are needed too: {a: 1} has all its fields in {a: 1, b: 2}, yet differs.
  return Size() == other.Size() && std::ranges::all_of(Fields(), [&other](const auto& entry) {
           const Value* field = other.Find(entry.first);
           return field && *field == entry.second;
         });
}

std::string Value::ToString() const {
  if (const auto text = AsString()) return *text;
  if (const auto number = AsNumber()) return FormatNumber(*number);
  return ToJson(*this);
}

}  // namespace curio
