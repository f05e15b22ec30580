/*
 * Converts positions and scales between the game field and the screen size that Init reads once;
 * until then the stretch is 1 on both axes.
 */
#include "framework/core/screen.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/log.h"

namespace curio {

void Screen::Init() {
  const PixelSize size = platform.display.ScreenSize();
  screen_size_ = {static_cast<double>(size.w), static_cast<double>(size.h)};
  platform.log.Write("Platform ", platform.device.PlatformName(), ", screen ", size.w, " x ", size.h);
}

bool Screen::IsPC() const { return !platform.device.IsMobile(); }

double Screen::GetInterfaceScale() const { return std::min(Stretch().x, Stretch().y); }

Vec2 Screen::CorrectCoords(Vec2 pos) const { return {pos.x * Stretch().x, pos.y * Stretch().y}; }

Vec2 Screen::CorrectCoordsTutorial(Vec2 pos) const {
  // With k at 1.2, a value below the middle is multiplied by 0.8, any other by 1.2.
  const auto correct = [](double value, double middle, double k) { return value * (value < middle ? 2 - k : k); };
  return {correct(pos.x, FIELD_CENTER.x, Stretch().x), correct(pos.y, FIELD_CENTER.y, Stretch().y)};
}

Vec2 Screen::CorrectInterfaceScale(Vec2 scale) const {
  // With a stretch of 1.5 by 1.2, a scale of 1 becomes 0.8 by 1, which the screen stretches to an
  // even 1.2.
  return Vec2{scale.x / Stretch().x, scale.y / Stretch().y} * GetInterfaceScale();
}

}  // namespace curio
