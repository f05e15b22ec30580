#pragma once

#include "window/canvas.h"

namespace curio {

class Platform;

// Draws the scene tree, back to front.
class ScenePainter {
 public:
  ScenePainter(Platform& platform, SDL_Renderer& renderer);

  // Draws the scene, unless the picture would be the one that the output holds and `always` is false. Answers whether
  // it drew.
  bool Paint(bool always = false);
  // Whether painting now may give another picture than last time. Cheap: a change to what is not seen counts too.
  bool IsStale() const;

  Vec2 ToGame(Vec2 pixel) const { return canvas_.ToGame(pixel); }
  int DrawCalls() const { return canvas_.DrawCalls(); }

 private:
  // All that a picture depends on, apart from time.
  struct Inputs {
    uint64_t revision = 0;
    int width = 0;
    double gamma = 0;
    const Node* focused = nullptr;
    std::optional<std::string> fatal_error;

    bool operator==(const Inputs&) const = default;
  };

  Inputs CurrentInputs() const;
  void PaintTree(const Node& node, const Pen& outer);
  void PaintObject(const Node& node, Pen pen);
  void PaintText(const Node& node, const Pen& pen);
  void PaintCaret(const Pen& pen, const TextStyle& style, Vec2 center);
  void PaintParticles(const Node& node, const Pen& pen);

  Platform& platform_;
  Canvas canvas_;
  Inputs painted_;
  bool shows_motion_ = false;  // something in the picture moves by time alone
};

}  // namespace curio
