#pragma once

// A port button named B is the press area "but_" + B, the frame "grd_" + B and the label "txt_" + B. It grows with what
// its frame holds.

#include <string_view>

#include "platform/geometry.h"

namespace curio {
class Scene;
}

namespace curio::port {

struct ButtonColor {
  std::string_view frame;  // a resource
  Color shadow;            // of the label, like the outline
  Color outline;
};

namespace colors {
inline constexpr ButtonColor RED{
    "assets/levels/common/port/common/grd_button_red", {0.41568, 0.12156, 0.12156}, {0.6, 0.05882, 0.05882}};
inline constexpr ButtonColor GREEN{
    "assets/levels/common/port/common/grd_button_green", {0.0745, 0.2941, 0.0706}, {0.0706, 0.4039, 0.0392}};
inline constexpr ButtonColor GRAY{
    "assets/levels/common/port/common/grd_button_gray", {0.12549, 0.18039, 0.3294}, {0.2392, 0.25098, 0.5492}};
inline constexpr ButtonColor BLUE{
    "assets/levels/common/port/common/grd_button_blue", {0.1176, 0.2, 0.4156}, {0.047, 0.25882, 0.45882}};
}  // namespace colors

void SetButtonColor(Scene& scene, std::string_view button_name, const ButtonColor& color);

// `width` raises the least width, which is 240 for a standard button and 100 for a white one.
void SetButtonWidth(Scene& scene, std::string_view button_name, double width = 0);
void SetButtonWhiteWidth(Scene& scene, std::string_view button_name, double width = 0);
// Neither button comes out narrower than the longer of their labels.
void SetButtonPairWidth(Scene& scene, std::string_view first, std::string_view second);

}  // namespace curio::port
