/*
 * Recolors port buttons and sizes them to their content. The public width functions pick a shape
 * and leave the work to SizeButton, which moves the frame's vertices and then fits the press area
 * to the same width.
 */
#include "port/buttons.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/scene.h"
#include "port/layout.h"

namespace curio::port {
namespace {

struct ButtonShape {
  double least_width;
  double corner;
  double rim;  // of the width, what takes no press
};

constexpr ButtonShape STANDARD{.least_width = 240, .corner = 64, .rim = 70};
constexpr ButtonShape WHITE{.least_width = 100, .corner = 32, .rim = 0};
constexpr double PADDING = 60;
constexpr double CHILD_GAP = 10;
constexpr double PRESS_HEIGHT = 70;
constexpr double LABEL_OUTLINE = 1;
constexpr Vec2 SHADOW_OFFSET{1.75, 2.5};

void SizeButton(Scene& scene, std::string_view button_name, const ButtonShape& shape, double least_width) {
  const ObjectRef frame = scene.Find(Cat("grd_", button_name));
  double content = PADDING;
  // Every child adds its scaled width and a gap. A standard button with one child 230 wide comes
  // to 60 + 230 + 10 = 300; with one of 100 it comes to 170 and is raised to 240.
  for (const ObjectRef& child : frame.Children()) content += ScaledWidth(child) + CHILD_GAP;
  const double width = std::max({content, shape.least_width, least_width});

  // Four columns of two vertices: the outer strips keep the corner's width and only the middle
  // stretches. At 300 the columns stand at -150, -86, 86 and 150, and the press area is 230 wide.
  SetVerticesX(frame, {0, 4}, -width / 2);
  SetVerticesX(frame, {1, 5}, -width / 2 + shape.corner);
  SetVerticesX(frame, {2, 6}, width / 2 - shape.corner);
  SetVerticesX(frame, {3, 7}, width / 2);
  if (const ObjectRef press_area = scene.Find(Cat("but_", button_name))) {
    press_area.InputRect(Rect::Around({}, {width - shape.rim, PRESS_HEIGHT}));
  }
}

}  // namespace

void SetButtonColor(Scene& scene, std::string_view button_name, const ButtonColor& color) {
  scene.Find(Cat("grd_", button_name)).Resource(color.frame);
  const ObjectRef label = scene.Find(Cat("txt_", button_name));
  // Starts from the label's present style, so that whatever is not set here stays.
  TextStyle style = label->text.style;
  style.outline = LABEL_OUTLINE;
  style.outline_color = color.outline;
  style.shadow = color.shadow;
  style.shadow_offset = SHADOW_OFFSET;
  label.Style(style);
}

void SetButtonWidth(Scene& scene, std::string_view button_name, double width) {
  SizeButton(scene, button_name, STANDARD, width);
}

void SetButtonWhiteWidth(Scene& scene, std::string_view button_name, double width) {
  SizeButton(scene, button_name, WHITE, width);
}

void SetButtonPairWidth(Scene& scene, std::string_view first, std::string_view second) {
  // A floor for both, not a common width: each button still grows with its own content.
  const double widest =
      std::max(GetObjectDrawSize(scene, Cat("txt_", first)).x, GetObjectDrawSize(scene, Cat("txt_", second)).x);
  SetButtonWidth(scene, first, widest);
  SetButtonWidth(scene, second, widest);
}

}  // namespace curio::port
