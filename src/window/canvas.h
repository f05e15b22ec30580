#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/node.h"
#include "window/font.h"
#include "window/texture_cache.h"

namespace curio {

class Assets;
class Fonts;

// What an object inherits for drawing.
struct Pen {
  Transform transform;  // into game space
  Color color;          // tint and alpha
  bool additive = false;

  Pen Tinted(const Color& tint) const {
    return {transform, {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}, additive};
  }
  Pen Faded(double alpha) const { return Tinted({.a = alpha}); }
};

// How far in from each side a frame's picture is cut, so that only its middle stretches.
struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Draws shapes, lines of text and images in game units, each from a texture made at the screen's own resolution.
// A picture is gathered between Begin and Finish, and reaches the output only when it differs from the one there.
class Canvas {
 public:
  Canvas(SDL_Renderer& renderer, const Assets& assets, Fonts& fonts);

  // Starts a picture that fits the view, a part of game space, into the middle of the output.
  // With `release_unused`, lets go of the pictures that the frame before did not draw.
  void Begin(const Rect& view, double gamma, bool release_unused = false);
  // Clears the output and draws the picture, unless the output holds that picture already and `always` is false.
  // Answers whether it drew.
  bool Finish(bool always = false);
  Vec2 ToGame(Vec2 pixel) const { return to_pixels_.Unapply(pixel).value_or(Vec2{}); }
  // What texts are measured and set by.
  Fonts& Type() const { return fonts_; }
  // In the picture last drawn.
  int DrawCalls() const { return static_cast<int>(shown_.size()); }

  // Only the shape of the look, without its label.
  void DrawShape(const Pen& pen, const Look& look, const Rect& area);
  // The middle of the line's height lies on the anchor. With an outline, draws the grown glyphs instead.
  void DrawLine(const Pen& pen, const std::string& line, double font_size, Vec2 anchor, Align align = Align::Center,
                double outline = 0);
  // The same in the ink, but for glyphs with colours of their own, such as emoji, which keep them. The pen tints both.
  void DrawLetters(const Pen& pen, const Color& ink, const std::string& line, double font_size, Vec2 anchor,
                   Align align);
  // False when the resource has no image.
  bool DrawImage(const Pen& pen, const std::string& resource, const Rect& area, const Insets& insets = {});

  // While one lives, drawing keeps within the upright bounds of an area.
  class Clip {
   public:
    Clip(Canvas& canvas, const Pen& pen, const Rect& area);
    Clip(const Clip&) = delete;
    ~Clip() { canvas_.SetClip(outer_); }

   private:
    Canvas& canvas_;
    SDL_Rect outer_;
  };

 private:
  using Texture = TextureCache::Texture;
  using Box = std::array<int, 4>;  // x, y, width and height in pixels

  // One copy of a texture to the output, with all that it sets.
  struct Stroke {
    SDL_Texture* texture = nullptr;
    Box clip{};
    Box target{};
    std::optional<Box> part;
    std::array<int, 2> source{};  // the size of what is copied, in texels
    std::optional<double> angle;  // of a turned copy, in degrees
    bool mirrored = false;
    std::array<Uint8, 4> color{};
    SDL_BlendMode blend{};

    bool operator==(const Stroke&) const = default;
  };

  // The pixels that a stroke may touch.
  static SDL_Rect Reach(const Stroke& stroke);
  // Grows an area of the output until no stroke that is stretched far lies partly inside it.
  void TakeInStretched(SDL_Rect& area) const;
  // Draws the stroke as far as it lies in the area.
  void Replay(const Stroke& stroke, const SDL_Rect& area);

  // A line of white glyphs, or of glyphs in those letters' colour; either way, colour glyphs keep their own.
  void DrawGlyphs(const Pen& pen, const std::string& line, double font_size, Vec2 anchor, Align align, double outline,
                  std::optional<SDL_Color> letters);
  double Density(double scale, Vec2 size) const;
  const Texture& Cached(const std::string& key, const std::function<SurfaceHandle()>& make);
  const Texture& Image(const std::string& file, Vec2 pixels = {});
  void DrawSlices(const Pen& pen, const Texture& texture, double density, const Rect& area, const Insets& insets);
  void Blit(const Pen& pen, const Texture& texture, const Rect& area, const SDL_Rect* part = nullptr);
  Rect SeenPart(const Pen& pen, const Rect& area) const;
  void Copy(const Pen& pen, const Texture& texture, const Rect& area, const SDL_Rect* part);
  SDL_Rect PixelBounds(const Transform& transform, const Rect& area) const;
  void SetClip(const SDL_Rect& clip);
  Uint8 Level(double brightness) const;

  SDL_Renderer& renderer_;
  const Assets& assets_;
  Fonts& fonts_;
  Font font_;
  TextureCache textures_;
  bool keeps_output_;
  std::unordered_map<std::string, std::optional<std::string>> image_files_;  // by resource
  Transform to_pixels_;
  SDL_Rect clip_{};
  double gamma_ = 1;
  Box output_{};
  std::vector<Stroke> strokes_;
  // What the output shows, and how many textures had been made when it was drawn: a texture made since may have
  // taken the address of one that is gone.
  std::optional<Box> shown_output_;
  std::vector<Stroke> shown_;
  size_t shown_made_ = 0;
};

}  // namespace curio
