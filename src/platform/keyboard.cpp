#include "platform/keyboard.h"

#include "platform/device.h"
#include "platform/format.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace curio {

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
  field.RawText(limit > 0 ? Utf8AppendWhole(edited, text, limit) : Cat(edited, text));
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
