/*
 * Looks for a point where a press would land on the object itself and not on something above it.
 * Probe takes a rectangle from ProbeArea and offsets from ProbeOffsets, hit-tests each of them and
 * keeps totals along with the first hit. Logging and clicking wait for a delayed callback, and
 * neither happens when no point hits.
 */
#include "devtools/bot/click_probe.h"

#include <cstdio>

#include "devtools/bot/bot_mouse.h"
#include "framework/core/trace.h"
#include "framework/rules/delays.h"
#include "platform/format.h"

namespace curio {
namespace {

constexpr double GRID_CELLS = 10;
constexpr double DRAWN_SIZES_PROBED = 1.5;

struct Findings {
  Rect area;
  int presses = 0;  // that reached any object
  int hits = 0;
  std::optional<Vec2> point;
};

Rect ProbeArea(const ObjectRef& object) {
  const Vec2 at = object.GamePos();
  // An explicit input rectangle wins over the drawn size.
  if (const auto& rect = object->input_rect) return {at.x + rect->x, at.y + rect->y, rect->w, rect->h};
  const Vec2 size = object->size;
  // An object of width 100 at x 200 gets an area from 150 to 300.
  return {at.x - size.x / 2, at.y - size.y / 2, size.x * DRAWN_SIZES_PROBED, size.y * DRAWN_SIZES_PROBED};
}

// From the object's origin: a small cross first, then a grid on all four sides.
std::vector<Vec2> ProbeOffsets(const Rect& area) {
  // Rounding up keeps a step at 1 or more, so the loops below advance even for a tiny object.
  const Vec2 step{std::ceil(area.w / GRID_CELLS), std::ceil(area.h / GRID_CELLS)};
  const Vec2 half{std::ceil(step.x / 2), std::ceil(step.y / 2)};
  const Vec2 cells{area.w / step.x, area.h / step.y};

  std::vector<Vec2> offsets;
  // For an area of 100 by 100 the step is 10 and there are 10 cells, so this line tries y at -10,
  // 0 and 10.
  for (double y = -cells.y; y <= cells.y; y += step.y) offsets.push_back({0, y});
  for (double x = -cells.x; x <= cells.x; x += step.x) offsets.push_back({x, 0});
  for (int row = 1; row <= cells.y; ++row) {
    for (int column = 1; column <= cells.x; ++column) {
      // In the same example x and y take -5 and 5, and multiplying by column and row spreads the
      // points out to 50 on each side, nearest ones first within a row.
      for (double x = -half.x; x <= half.x; x += step.x) {
        for (double y = -half.y; y <= half.y; y += step.y) offsets.push_back({column * x, row * y});
      }
    }
  }
  return offsets;
}

Findings Probe(Scene& scene, const ObjectRef& object) {
  Findings findings{.area = ProbeArea(object)};
  if (findings.area.IsEmpty()) return findings;
  for (const Vec2 offset : ProbeOffsets(findings.area)) {
    const Vec2 point = object.ToGame(offset);
    const ObjectRef pressed = scene.HitTest(point);
    if (pressed) ++findings.presses;
    // Probing goes on after the first hit because the report needs the totals.
    if (pressed == object && ++findings.hits == 1) findings.point = point;
  }
  return findings;
}

Value ToValue(Vec2 point) { return Value::List{point.x, point.y}; }

void Report(const Trace& trace, const Findings& findings, Vec2 point) {
  const Rect& area = findings.area;
  const double units = area.w * area.h;
  char share[32];
  // A report is made only when there was a hit, so presses is at least 1 here. 3 hits in 12
  // presses print 25.
  std::snprintf(share, sizeof share, "%g", 100.0 * findings.hits / findings.presses);
  trace.LogStamped({Cat("BOT: Clickable point finded >> \nПроверено точек >> ", findings.presses, " из ",
                        units == std::floor(units) ? FormatNumber(units) : "nil",
                        "\nВсего найдено кликабельных точек объекта >> ", findings.hits, " ( ", share, " percents )")});
  trace.LogStamped({ToValue(point), Value::Table{{"from", ToValue({area.x, area.y})},
                                                 {"to", ToValue({area.x + area.w, area.y + area.h})},
                                                 {"center", ToValue(area.Center())},
                                                 {"width", area.w},
                                                 {"height", area.h}}});
}

}  // namespace

void BotTryObjClick_FindClickablePoint(World& world, const BotMouse& mouse, const ObjectRef& object) {
  const Findings findings = Probe(world.platform.scene, object);
  if (!findings.point) return;
  // Findings and point are copied, since the locals are gone when the callback runs; world and
  // mouse must still exist then.
  world.delays.DelayFunc(0, [&world, &mouse, findings, point = *findings.point] {
    Report(world.trace, findings, point);
    mouse.MoveAndClick(point);
  });
}

}  // namespace curio
