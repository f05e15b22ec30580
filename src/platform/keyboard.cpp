#include "platform/keyboard.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/format.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace curio {
namespace {

// Whether a code typed after the text would be part of its last character.
bool Continues(std::string_view text, std::string_view code) {
  return !std::ranges::binary_search(Utf8CharacterEnds(Cat(text, code)), text.size());
}

// A flag goes in whole or not at all: tags that cannot follow their black flag take it out again with the tags before
// them, and so does the second of a pair of regional indicators the first.
bool WouldFinishFlag(std::string_view character, std::string_view refused) {
  if (character.empty() || refused.empty()) return false;
  const std::u32string codes = Utf8Decode(character);
  const char32_t next = Utf8Decode(Utf8Prefix(refused, 1)).front();
  if (IsTag(next) || next == CANCEL_TAG) return codes.front() == BLACK_FLAG;
  return IsRegionalIndicator(next) && codes.size() == 1 && IsRegionalIndicator(codes.front());
}

}  // namespace

void Keyboard::PressKey(int code, bool alt) {
  const auto send = [this](auto message) { platform_.Dispatch([&] { platform_.bus.Send(message); }); };

  if (code == KEY_ESCAPE && platform_.device.IsAndroid()) return send(msg::BackKey{});

  const bool is_function_key = code == KEY_PAUSE || (code >= KEY_F1 && code <= KEY_F12);
  if (const ObjectRef field = Focused(); field && !is_function_key) {
    if (code == KEY_ENTER) platform_.Dispatch(field.Handler(On::Submit));
    if (code == KEY_BACKSPACE) {
      std::string text = EditedText(field);
      Utf8EraseBack(text);
      field.RawText(text);
    }
    return;
  }

  if (!platform_.device.developer_build) return;
  if (alt && code == KEY_F1) return send(msg::AltF1{});
  send(msg::DeveloperKey{code});
  send(msg::PanelKey{code});
}

void Keyboard::Type(std::string_view text) {
  const ObjectRef field = Focused();
  if (!field) return;
  const std::string edited = EditedText(field);
  const int limit = static_cast<int>(field->text.max_length);
  if (limit <= 0) {
    field.RawText(Cat(edited, text));
    return;
  }
  // A keyboard may send the parts of one character as keys of their own: what still belongs to a character that did
  // not fit is refused with it.
  if (field != refused_in_ || edited != refused_after_) refused_.clear();
  while (!refused_.empty() && !text.empty()) {
    const std::string code = Utf8Prefix(text, 1);
    if (!Continues(refused_, code)) {
      refused_.clear();
      break;
    }
    refused_ += code;
    text.remove_prefix(code.size());
  }
  std::string typed = Utf8AppendWhole(edited, text, limit);
  if (typed.size() < edited.size() + text.size()) {
    const std::vector<std::size_t> ends = Utf8CharacterEnds(typed);
    const std::size_t last = ends.size() > 1 ? ends[ends.size() - 2] : 0;
    const std::string_view last_character = std::string_view(typed).substr(last);
    const std::string_view refused = text.substr(typed.size() - edited.size());
    refused_ = Cat(last_character, refused);
    if (WouldFinishFlag(last_character, refused)) typed.resize(last);
  }
  refused_in_ = field;
  refused_after_ = typed;
  field.RawText(typed);
}

void Keyboard::Focus(const ObjectRef& field) {
  if (field != field_) suggested_ = false;
  field_ = field;
}

void Keyboard::Suggest(const ObjectRef& field) {
  field_ = field;
  suggested_ = true;
}

std::string Keyboard::EditedText(const ObjectRef& field) { return TakeSuggestion() ? "" : field->text.text; }

ObjectRef Keyboard::Focused() const {
  for (const Node* node = field_.Get(); node; node = node->parent) {
    if (!node->visible || !node->input) return {};
  }
  return field_;
}

}  // namespace curio
