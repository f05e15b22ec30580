#include "framework/interface/place_names.h"

#include <algorithm>

#include "platform/text_layout.h"

namespace curio {
namespace {

void Show(const ObjectRef& caption, double font_size, const std::string& text) {
  if (caption->text.style.font_size != font_size) caption.FontSize(font_size);
  if (caption->text.shown != text) caption.RawText(text);
}

}  // namespace

void CaptionSize::Take(const ObjectRef& caption) {
  if (caption) font_size = caption->text.style.font_size;
}

void FitPlaceName(Fonts& fonts, const ObjectRef& caption, double font_size, double width) {
  if (!caption) return;
  const FittedLine fitted = FitLine(fonts, caption->text.shown, font_size, width, SMALLEST_PLACE_NAME);
  Show(caption, fitted.font_size, fitted.text);
}

// A wrapped name loses a whole line's height for each step down in size, so it is set smaller a point at a time.
void FitWrappedPlaceName(Fonts& fonts, const ObjectRef& caption, double font_size, Vec2 room) {
  if (!caption) return;
  TextStyle style = caption->text.style;
  style.wrap = room.x;
  const auto fits = [&](std::string_view text, double size) {
    style.font_size = size;
    const Vec2 laid_out = LayOutText(fonts, text, style).size;
    return laid_out.x <= room.x && laid_out.y <= room.y;
  };
  const std::string name = caption->text.shown;
  const double smallest = std::min(font_size, SMALLEST_PLACE_NAME);
  double size = font_size;
  while (size > smallest && !fits(name, size)) size = std::max(smallest, size - 1);
  if (fits(name, size)) return Show(caption, size, name);
  const std::optional<std::string> cut = CutAfterAWord(name, [&](std::string_view text) { return fits(text, size); });
  if (cut) return Show(caption, size, *cut);
  // Not even the first word fits: it is set on one line, and cut within.
  Show(caption, size, FitLine(fonts, name, size, room.x, size).text);
}

}  // namespace curio
