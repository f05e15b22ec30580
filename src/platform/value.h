#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace curio {

// A value whose type is only known at run time: null, a flag, a number, a text, a list or a table. It is for the edges
// of the game (saves, configuration, script text, the device); everything inside is typed.
class Value {
 public:
  using List = std::vector<Value>;
  using Table = std::vector<std::pair<std::string, Value>>;  // in insertion order

  Value();
  Value(std::nullptr_t);
  Value(bool flag);
  Value(double number);
  template <std::integral Integer>
  Value(Integer number) : Value(static_cast<double>(number)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(List list);
  Value(Table table);
  Value(const void*) = delete;  // or any pointer would pass for a flag

  // Out of line, which spares every user the variant's machinery.
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  // Each is empty when the value is of another type; nothing is converted.
  bool IsNull() const;
  std::optional<bool> AsBool() const;
  std::optional<double> AsNumber() const;
  std::optional<int> AsInt() const;  // a whole number that fits
  std::optional<std::string> AsString() const;
  const std::string* AsText() const;  // the same without a copy
  const List* AsList() const;
  const Table* AsTable() const;

  // The entries of a list or a table, to loop over; none for any other type.
  const List& Items() const;
  const Table& Fields() const;
  // Moves the entries of a table out, leaving it empty; none for any other type.
  Table TakeFields();
  std::size_t Size() const;

  const Value* Find(std::string_view key) const;
  // Follows "a.b.2.c" through tables and lists. List positions count from 0.
  const Value* FindPath(std::string_view dotted_path) const;

  // Null where there is no such entry, so that look-ups chain: value["a"][0].AsInt().value_or(1).
  const Value& operator[](std::string_view key) const;
  const Value& operator[](std::size_t index) const;
  template <std::size_t N>
  const Value& operator[](const char (&key)[N]) const {
    return (*this)[std::string_view(key)];
  }

  // A null value becomes a table or a list as needed; any other mismatch throws. Both return the stored entry.
  Value& Set(std::string_view key, Value value);
  Value& Append(Value value);
  void Erase(std::string_view key);

  // The order of a table's entries makes no difference.
  bool operator==(const Value& other) const;

  // For people: a text as it is, anything else as compact JSON.
  std::string ToString() const;

 private:
  std::variant<std::monostate, bool, double, std::string, List, Table> data_;
};

}  // namespace curio
