/*
 * Works out sizes, scales and positions from the device and from the objects' own measures, and
 * writes them to the scene. The device's size, turned to landscape, gives the rescale factors, and
 * those give the scale of a window. The frame functions set a least size or move single vertices,
 * and the rest line objects up in rows or shape their press areas.
 */
#include "port/layout.h"

#include <algorithm>

#include "framework/core/object_names.h"
#include "framework/interface/frames.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace curio::port {
namespace {

constexpr double TALL_PHONE_WIDTH = 1140;
constexpr double BACKDROP_SIDE = 32;
constexpr Vec2 LEAST_DIALOG{500, 300};
constexpr FrameCells DIALOG_CELLS{.corner = {32, 32}, .mid = {2, 2}};
constexpr double DECOR_LIFT = 9;

void SetVertices(const ObjectRef& frame, std::initializer_list<size_t> indices, double Vec2::*axis, double value) {
  std::vector<Vec2> vertices = frame->vertices;
  // An index past the frame's last vertex throws here, before the changed copy is handed back, so
  // the frame stays as it was.
  for (const size_t index : indices) vertices.at(index).*axis = value;
  frame.Vertices(std::move(vertices));
}

}  // namespace

std::string GetObjectPrefix(std::string_view object) {
  // The qualified name matters: without it the call would find this very function and recurse
  // without end.
  return curio::GetObjectPrefix(object).value_or(std::string(object));
}

Vec2 GetAppSize(const Platform& platform) {
  const auto [w, h] = platform.device.IsAndroid() ? platform.display.ScreenSize() : platform.display.AppSize();
  return {static_cast<double>(std::max(w, h)), static_cast<double>(std::min(w, h))};
}

Vec2 GetRescaleParam(const Platform& platform) {
  const double base_width = platform.device.IsTallPhone() ? TALL_PHONE_WIDTH : FIELD_SIZE.x;
  const Vec2 app = GetAppSize(platform);
  const Vec2 scale{base_width / app.x, FIELD_SIZE.y / app.y};
  // Dividing by the larger factor makes that one 1 and keeps the ratio: factors of 0.5 and 0.4
  // become 1 and 0.8.
  return scale / std::max(scale.x, scale.y);
}

void FitToDevice(const Platform& platform, const ObjectRef& wrapper, const ObjectRef& backdrop) {
  // The horizontal factor is for a field that is stretched over a wide screen. Ours gets margins, and needs no squeeze.
  wrapper.Scale(GetRescaleParam(platform).y);
  // Twice the side that its scale is reckoned for, since a small screen has fewer pixels than the field has units.
  backdrop.Size(Vec2{BACKDROP_SIDE, BACKDROP_SIDE} * 2).Scale(GetAppSize(platform).x / BACKDROP_SIDE);
}

Vec2 GetObjectDrawSize(Scene& scene, std::string_view object) { return scene.Find(object)->size; }

double ScaledWidth(const ObjectRef& object) { return object->size.x * object->scale.x; }

void SetObjectsCentered(Scene& scene, std::initializer_list<std::string_view> args, double diff) {
  // Starts one gap short, because the loop adds a gap after every object, the last one too. Widths
  // of 100 and 50 with a gap of 15 make a row of 165, and the centres land at -32.5 and 57.5.
  double row_width = -diff;
  for (const std::string_view name : args) row_width += ScaledWidth(scene.Find(name)) + diff;

  double left = -row_width / 2;
  for (const std::string_view name : args) {
    const ObjectRef object = scene.Find(name);
    object.X(left + ScaledWidth(object) / 2);
    left += ScaledWidth(object) + diff;
  }
}

void FitLinkArea(const ObjectRef& link) {
  const Rect drawn = link->DrawnArea(), area = link->HitArea();
  link.InputRect(Rect{drawn.x, area.y, drawn.w, area.h});
}

void SetDialogBackSize(Scene& scene, std::string_view dialog, Vec2 size) {
  // Each side has its own minimum, so a request for 400 x 700 gives 500 x 700.
  FrameGridSet(scene, dialog, {std::max(size.x, LEAST_DIALOG.x), std::max(size.y, LEAST_DIALOG.y)}, DIALOG_CELLS);
}

void SetDecoratedDialogBackSize(Scene& scene, std::string_view dialog, Vec2 size) {
  SetDialogBackSize(scene, dialog, size);
  scene.Find(Cat("obj_", dialog, "_decor")).Y(-size.y / 2 - DECOR_LIFT);
}

void SetVerticesX(const ObjectRef& frame, std::initializer_list<size_t> indices, double x) {
  SetVertices(frame, indices, &Vec2::x, x);
}

void SetVerticesY(const ObjectRef& frame, std::initializer_list<size_t> indices, double y) {
  SetVertices(frame, indices, &Vec2::y, y);
}

}  // namespace curio::port
