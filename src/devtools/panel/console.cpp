#include "devtools/panel/console.h"

#include "framework/core/trace.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr std::string_view KEY_SPRITE = "spr_cheater_console_keyboard_keys_";
constexpr std::string_view KEY_LABEL = "txt_cheater_console_keyboard_keys_";

// One character a key, row by row. A key with a blank keeps the label that it has.
using Labels = std::array<std::string_view, 4>;
constexpr Labels LETTERS{"qwertyuiop ", "asdfghjkl", " zxcvbnm ", " , ."};
constexpr Labels CAPITALS{"QWERTYUIOP ", "ASDFGHJKL", " ZXCVBNM ", " , ."};
constexpr Labels SIGNS{"1234567890 ", "#/{}()*:\"", " []+=-_; ", " , ."};
constexpr Labels SHIFTED_SIGNS{"", " \\      '", "", ""};

// Visits each key by its position, such as "2_9".
template <class Visit>
void ForEachKey(const Labels& labels, Visit visit) {
  for (size_t row = 0; row < labels.size(); ++row) {
    for (size_t key = 0; key < labels[row].size(); ++key) visit(Cat(row + 1, "_", key + 1), labels[row][key]);
  }
}

}  // namespace

void Console::InitKeyboard() {
  ForEachKey(LETTERS,
             [this](const std::string& pos, char) { BindButton(Cat(KEY_SPRITE, pos), [this, pos] { KeyDown(pos); }); });
  const auto key = [this](std::string_view pos) { return Object(Cat(KEY_SPRITE, pos)); };
  key("1_11").OnPress([this] { Backspace(); });
  key("3_1").OnPress([this] { ShiftDown(); });
  key("4_1").OnPress([this] { Switch(); });
  key("4_3").OnPress([this] { Type(" "); });
  key("3_9").OnPress([this] {
    ConsoleDown();
    ToggleKeyboard();
  });
}

void Console::ShowConsole() const { Log({"ShowConsole"}); }

void Console::ConsoleClearDown() const {
  Object(CONSOLE_FIELD).RawText("");
  Log({"ConsoleClearDown"});
}

void Console::ToggleKeyboard() {
  const ObjectRef keys = Object("cheater_console_keyboard_keys");
  const bool show = !keys->visible;
  keys.Visible(show).Input(show);
  signs_ = shift_ = false;
  if (show) Update();
}

void Console::Run() const {
  Callback script;
  try {
    script = platform.scripts.Compile(Text());
  } catch (const ScriptError&) {
    // Reported below, like a text without any call.
  }
  if (!script) return Log({Cat("ERROR console can't execute '", Text(), "'")});
  script();
}

void Console::ConsoleDown() const {
  Log({"ConsoleDown"});
  world.trace.LogTrace("Code executed: " + Text());
}

void Console::KeyDown(const std::string& pos) {
  if (const ObjectRef label = Object(Cat(KEY_LABEL, pos))) Type(label->text.text);
}

void Console::Type(std::string_view symbol) {
  Object(CONSOLE_FIELD).RawText(Cat(Text(), symbol));
  if (shift_) ShiftDown();
}

void Console::Backspace() const {
  std::string text = Text();
  Utf8PopBack(text);
  Object(CONSOLE_FIELD).RawText(text);
}

void Console::ShiftDown() {
  shift_ = !shift_;
  Update();
}

void Console::Switch() {
  Object(Cat(KEY_LABEL, "4_1")).RawText(signs_ ? "123" : "abc");  // where it leads back to
  signs_ = !signs_;
  shift_ = false;
  Update();
}

void Console::Update() const {
  const Labels& labels = signs_ ? (shift_ ? SHIFTED_SIGNS : SIGNS) : (shift_ ? CAPITALS : LETTERS);
  ForEachKey(labels, [this](const std::string& pos, char label) {
    if (label != ' ') Object(Cat(KEY_LABEL, pos)).RawText(Cat(label));
  });
}

}  // namespace curio
