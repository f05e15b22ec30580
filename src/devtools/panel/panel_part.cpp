#include "devtools/panel/panel_part.h"

#include "framework/core/trace.h"
#include "framework/rules/cursors.h"

namespace curio {

void PanelPart::Log(const std::vector<Value>& items) const { world.trace.LogStamped(items); }

ObjectRef PanelPart::CreateBack(std::string_view name, std::string_view parent) const {
  return scene.Create(Kind::Sprite, name, parent).Resource(EDITOR_BACK).Size({2, 2});
}

ObjectRef PanelPart::CreateLine(std::string_view name, std::string_view font, double size,
                                std::string_view parent) const {
  const TextStyle style{.font_size = size, .align_x = Align::Start};
  return scene.Create(Kind::Text, name, parent).Resource(font).Style(style).Input(false);
}

void PanelPart::BindButton(std::string_view sprite, Callback press, double resting_red) const {
  const ObjectRef button = Object(sprite);
  const auto hover = [this, button](CursorId cursor, double red) {
    return [this, button, cursor, red] {
      world.cursors.SetDirectly(cursor);
      TintChannel(button, &Color::r, red);
    };
  };
  button.OnPress(std::move(press)).OnHover(hover(CURSOR_HAND, 0), hover(CURSOR_DEFAULT, resting_red));
}

void PanelPart::TintChannel(const ObjectRef& object, double Color::*channel, double value) {
  Color tint = object->tint;
  tint.*channel = value;
  object.Tint(tint);
}

}  // namespace curio
