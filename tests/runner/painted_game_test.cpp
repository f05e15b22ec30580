// The game as the window draws it in memory, where only what changed is drawn again.

#include <gtest/gtest.h>

#include "platform/format.h"
#include "runner/test_game.h"
#include "window/scene_painter.h"
#include "window/sdl.h"

namespace curio {
namespace {

// The pixels in which the picture drawn again where it changed differs from one drawn whole.
int Differences(Platform& platform, SDL_Renderer& renderer, const SDL_Surface& screen) {
  const SurfaceHandle whole = MakeSurface(screen.w, screen.h);
  const RendererHandle whole_renderer{SDL_CreateSoftwareRenderer(whole.get())};
  ScenePainter fresh{platform, *whole_renderer};
  fresh.Paint();
  SDL_RenderFlush(&renderer);
  SDL_RenderFlush(whole_renderer.get());
  int count = 0;
  for (int y = 0; y < screen.h; ++y) {
    for (int x = 0; x < screen.w; ++x) count += PixelRow(screen, y)[x] != PixelRow(*whole, y)[x];
  }
  return count;
}

// On a wide screen the shade fits the output exactly, and is drawn again in part.
TEST(PaintedGame, AnItemCarriedThroughTheShadeAroundACloseUpLeavesNoTrail) {
  TestGame game;
  game.Play("screen 1366 768\n walk level1 until win_bicycle\n click obj_int_dialog_ho_button\n settle");
  game.Play("click inv_repairkit\n settle\n expect shown deploy_inv_repairkit\n down inv_knife");
  const SurfaceHandle screen = MakeSurface(1366, 768);
  const RendererHandle renderer{SDL_CreateSoftwareRenderer(screen.get())};
  ScenePainter painter{game.platform(), *renderer};
  painter.Paint();
  for (const auto& [x, y] : {std::pair{380, 660}, {300, 640}, {200, 600}, {150, 450}, {110, 300}}) {
    game.Play(Cat("move ", x, " ", y, "\n wait 0.1"));
    painter.Paint();
    EXPECT_EQ(Differences(game.platform(), *renderer, *screen), 0) << x << " " << y;
  }
  game.Play("up");
}

}  // namespace
}  // namespace curio
