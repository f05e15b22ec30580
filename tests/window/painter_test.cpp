/*
 * Paints scenes with SDL's software renderer onto a surface in memory and reads the pixels back.
 * The Painter fixture holds the platform, the surface, the renderer and the ScenePainter; a test
 * changes the scene, and At paints if something is stale and answers a pixel at game coordinates.
 * Other tests compare a picture redrawn in part with one drawn whole, or go straight to the
 * texture cache, the screenshots, the font and the label layout.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/assets.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/format.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/platform_options.h"
#include "platform/scene.h"
#include "window/label_layout.h"
#include "window/scene_painter.h"
#include "window/screenshot.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

// Written as 0xRRGGBB, the form in which At answers, so that colours can be joined with | and a
// channel taken with a shift.
constexpr Uint32 BLACK = 0, RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;

// The screen is twice the field's size, with a bar of 100 pixels on either side.
class Painter : public testing::Test {
 protected:
  Painter() { platform.assets.Mount("assets/test", folder); }
  // The folder exists only if a test wrote to it; remove_all takes a missing one without an error.
  ~Painter() override { fs::remove_all(folder); }

  // Makes a square of 100 units centred on pos, drawn as a plain shape because it has no image.
  // Positions are relative to the parent.
  ObjectRef Box(std::string_view name, Color color, Vec2 pos, std::string_view parent = LEVEL_ROOT) {
    const ObjectRef box = platform.scene.Create(Kind::Sprite, name, parent);
    return box.Pos(pos).Size({100, 100}).StandIn({.shape = Shape::Rect, .fill = color});
  }

  // Takes game coordinates: (200, 200) is column 100 + 400 and row 400. A negative x down to -50
  // reads the left bar.
  Uint32 At(int x, int y) {
    if (painter.IsStale()) painter.Paint();
    // SDL queues what is drawn, and without the flush the surface could still hold the picture
    // before.
    SDL_RenderFlush(renderer.get());
    return PixelRow(*screen, 2 * y)[100 + 2 * x] & 0xffffff;
  }

  // The pixels in which the picture, drawn again where it changed, differs from one drawn whole.
  int DifferencesFromAWholePicture() {
    const SurfaceHandle whole = MakeSurface(screen->w, screen->h);
    const RendererHandle whole_renderer{SDL_CreateSoftwareRenderer(whole.get())};
    ScenePainter fresh{platform, *whole_renderer};
    fresh.Paint();
    SDL_RenderFlush(renderer.get());
    SDL_RenderFlush(whole_renderer.get());
    int count = 0;
    for (int y = 0; y < screen->h; ++y) {
      for (int x = 0; x < screen->w; ++x) count += PixelRow(*screen, y)[x] != PixelRow(*whole, y)[x];
    }
    return count;
  }

  const std::string folder = Cat(testing::TempDir(), "curio-painter-", getpid());
  Platform platform{{}};
  // 2 * 1024 + 2 * 100 by 2 * 768 pixels. The renderer draws on this surface and the painter uses
  // the renderer, so the three must be declared in this order: they are then also destroyed from
  // the painter back to the surface.
  SurfaceHandle screen = MakeSurface(2248, 1536);
  RendererHandle renderer{SDL_CreateSoftwareRenderer(screen.get())};
  ScenePainter painter{platform, *renderer};
};

TEST_F(Painter, DrawsInOrderWithWhatIsInherited) {
  // The parent covers x from 150 to 250, "behind" 90 to 190 and "before" 210 to 310. At 170 and
  // 230 two boxes overlap, and the colour tells which was drawn last. Being inactive does not hide
  // the parent.
  const ObjectRef parent = Box("parent", {1, 0, 0}, {200, 200}).Active(false);
  Box("behind", {0, 1, 0}, {-60, 0}, "parent").Z(-1);
  Box("before", {0, 0, 1}, {60, 0}, "parent");
  EXPECT_EQ(At(120, 200), GREEN);
  EXPECT_EQ(At(170, 200), RED);
  EXPECT_EQ(At(230, 200), BLUE);
  // Back from pixels to game units: (500 - 100) / 2 and 400 / 2.
  EXPECT_EQ(painter.ToGame({500, 400}), (Vec2{200, 200}));

  // With y pointing down, a positive quarter turn takes the child's offset (60, 0) to (0, -60), so
  // "before" now covers y from 90 to 190.
  parent.Angle(PI / 2);
  EXPECT_EQ(At(200, 110), BLUE);
  parent.Angle(0).Scale(-1, 1);
  EXPECT_EQ(At(120, 200), BLUE);
  parent.Scale(1).Alpha(0.5).Tint({1, 1, 0.5});
  // Only "before" lies here. Its blue is halved by the parent's alpha and again by the tint: 255 *
  // 0.5 * 0.5 is about 64. The whole pixel is compared, so red and green must be 0.
  EXPECT_NEAR(At(290, 200), 64, 2);
  // The crop is in the parent's own units and cuts its children too: x from 0 to 80 leaves 200 to
  // 280 in the game, so "before" shows at 270 but not at 290.
  parent.Alpha(1).Tint({}).Crop(Rect{0, -50, 80, 100});
  EXPECT_EQ(At(170, 200), BLACK);
  EXPECT_EQ(At(270, 200), BLUE);
  EXPECT_EQ(At(290, 200), BLACK);
  EXPECT_FALSE(painter.IsStale());
}

// The output is marked between paints: one that answers that it drew nothing must leave the mark.
TEST_F(Painter, DrawsAStillPictureOnlyOnce) {
  const ObjectRef box = Box("box", {1, 0, 0}, {100, 100});
  const ObjectRef hidden = Box("hidden", {0, 1, 0}, {300, 100}).Visible(false);
  const ObjectRef parked = Box("parked", {0, 1, 0}, {500, 100});
  parked.Detach();
  const auto paints = [&](const char* what) {
    SDL_Rect clip{};  // that the renderer left
    SDL_GetClipRect(screen.get(), &clip);
    // SDL_FillRect keeps to the surface's clip, so the clip is lifted for the marking and then put
    // back as the renderer had it.
    SDL_SetClipRect(screen.get(), nullptr);
    SDL_FillRect(screen.get(), nullptr, BLUE);
    SDL_SetClipRect(screen.get(), &clip);
    const bool drew = painter.Paint();
    SDL_RenderFlush(renderer.get());
    if (!drew) {
      // Column 300 and row 200 are the game's (100, 100), the middle of the red box, so a paint
      // that drew it would have covered the blue.
      EXPECT_EQ(PixelRow(*screen, 200)[300] & 0xffffff, BLUE) << what;
    }
    return drew;
  };
  EXPECT_TRUE(paints("the first picture"));
  EXPECT_FALSE(paints("nothing changed"));

  hidden.Pos(120, 100).Alpha(0.5);
  parked.Pos(100, 100);
  box.Pos(100, 100).Alpha(1);
  // IsStale says only that something was set. Paint then looks closer and finds the same picture:
  // one item is invisible, one is detached, and the box got the values it had.
  EXPECT_TRUE(painter.IsStale());
  EXPECT_FALSE(paints("only what is not seen changed, or nothing did"));
  SDL_FillRect(screen.get(), nullptr, BLUE);
  EXPECT_TRUE(painter.Paint(true)) << "asked to draw whatever the picture";

  box.Pos(110, 100);
  EXPECT_TRUE(paints("a move"));
  box.Pos(100, 100);
  // The picture is compared with the one painted last, so going back to an earlier place is a
  // change as well.
  EXPECT_TRUE(paints("a move back"));
  EXPECT_FALSE(paints("still again"));

  // What moves by time alone is drawn as time passes, and only then.
  platform.scene.Create(Kind::Particles, "sparkle", LEVEL_ROOT).Pos(400, 300).Playing(true);
  EXPECT_TRUE(paints("a sparkle appears"));
  EXPECT_FALSE(paints("no time has passed"));
  platform.Tick();
  EXPECT_TRUE(paints("the sparkle twinkles on"));
}

// Drawn again only where it changed, the picture is the same as one drawn whole.
TEST_F(Painter, DrawsOnlyWhatChangedAndGetsTheWholePicture) {
  ReplaceFile(folder + "/back.svg", R"svg(<svg width="64" height="48"><defs><linearGradient id="g">
    <stop offset="0" stop-color="#203040"/><stop offset="1" stop-color="#f0c080"/></linearGradient></defs>
    <rect width="64" height="48" fill="url(#g)"/><circle cx="20" cy="20" r="9" fill="#ffffff"/></svg>)svg");
  // The image is stretched to about 1107 by 773 units and so covers the whole field. With its
  // gradient, a part redrawn from a slightly wrong place would show up as different pixels.
  platform.scene.Create(Kind::Sprite, "back", LEVEL_ROOT)
      .Pos(512, 384)
      .Size({64, 48})
      .Scale(17.3, 16.1)
      .Resource("assets/test/back");
  // Half transparent, so a gear drawn over its own old pixels, without the back being restored
  // first, would come out in another colour.
  const ObjectRef gear = Box("gear", {0, 0, 1}, {300, 300}).Alpha(0.6);
  const ObjectRef label = platform.scene.Create(Kind::Text, "label", LEVEL_ROOT).Pos(700, 200).FontSize(30);
  label.TextColor({1, 1, 0}).RawText("Play");
  // This first picture is the one that the steps below redraw in part.
  ASSERT_TRUE(painter.Paint());
  // A turn in place, a move, a fade elsewhere.
  const std::tuple<double, double, double> steps[] = {{0.3, 300, 1}, {0.9, 300, 1}, {0.9, 300, 0.5}, {2, 340, 0.5}};
  for (const auto& [angle, x, alpha] : steps) {
    gear.Angle(angle).X(x);
    label.Alpha(alpha);
    ASSERT_TRUE(painter.Paint());
    EXPECT_EQ(DifferencesFromAWholePicture(), 0) << angle << " " << x << " " << alpha;
  }
}

// A shade is a single texel stretched over its area: the parts of it that a moving item uncovers are shaded again.
TEST_F(Painter, ShadesAgainWhereAnItemMovedOverAShade) {
  Box("back", {0.8, 0.6, 0.2}, {512, 384}).Size({1024, 768});
  // The offset moves the drawn shade down from 360 to 384, the middle of the field. The area to
  // shade again has to follow the drawn place and not the item's position.
  Box("shade", {0.04, 0.05, 0.09, 0.88}, {512, 360}).Size({1000, 700}).DrawOffset({0, 24});
  const ObjectRef item = Box("item", {0, 0, 1}, {100, 100}).Size({60, 60});
  ASSERT_TRUE(painter.Paint());
  for (int step = 1; step <= 3; ++step) {
    // The fractions put the item's edges between pixels: after one step its left edge is at 107.3,
    // which is column 314.6. The redrawn area must take in such partly covered pixels, at the old
    // place and at the new.
    item.Pos(100 + step * 37.3, 100 + step * 23.1);
    ASSERT_TRUE(painter.Paint());
    EXPECT_EQ(DifferencesFromAWholePicture(), 0) << step;
  }
}

TEST_F(Painter, KeepsToTheViewAndAppliesLightAndGamma) {
  // Half of this box lies left of the field, from -50 to 0, and must not show in the bar.
  Box("edge", {1, 0, 0}, {0, 100});
  Box("light", {0, 1, 0}, {60, 100}).Blend(2);
  Box("grey", {0.25, 0.25, 0.25}, {300, 100});
  EXPECT_EQ(At(-10, 100), BLACK);
  // Both boxes cover x = 30, and blend 2 adds the green to the red instead of replacing it.
  EXPECT_EQ(At(30, 100), RED | GREEN);
  // Gamma 0.5 squares the brightness: 0.25 becomes 0.0625, and 255 times that is about 16, or
  // 0x10. At paints only a stale picture, so setting the gamma has to make it stale.
  platform.display.SetGamma(0.5);
  EXPECT_EQ(At(300, 100), 0x101010u);
}

TEST_F(Painter, DrawsWhatShowsOfAHugeShape) {
  // The left edge is at 100,300 - 100,000 = 300, so red begins between the two points read. At two
  // pixels a unit the whole shape would be 400,000 pixels wide, far too large to prepare in full.
  const ObjectRef box = Box("box", {1, 0, 0}, {100'300, 300}).Size({200'000, 100'000});
  EXPECT_EQ(At(290, 300), BLACK);
  EXPECT_EQ(At(310, 300), RED);
  // Turned a quarter, the long side runs down the screen, and it is now the upper edge that lies
  // at 300.
  box.Pos(300, 100'300).Angle(PI / 2);
  EXPECT_EQ(At(300, 290), BLACK);
  EXPECT_EQ(At(300, 310), RED);
  // The scale makes the ellipse 500,000 units wide, so the whole field lies well inside it.
  box.Pos(300, 300).Size({100, 100}).Scale(5000).StandIn({.shape = Shape::Ellipse, .fill = Color{0, 0, 1}});
  EXPECT_EQ(At(900, 700), BLUE);
}

TEST_F(Painter, LeavesOutWhatIsOffOrStopped) {
  const ObjectRef gate = Box("gate", {}, {100, 100});
  gate.StandIn({.shape = Shape::Rect, .fill = Color{1, 0, 0}, .when_off = WhenOff::Hide});
  const ObjectRef video = platform.scene.Create(Kind::Video, "video", LEVEL_ROOT);
  video.Pos(300, 100).Size({100, 100}).StandIn({.shape = Shape::Card, .fill = Color{0, 0, 1}});
  EXPECT_EQ(At(100, 100), RED);
  EXPECT_EQ(At(300, 100), BLACK);
  // With WhenOff::Hide, switching the input off also takes the shape off the screen.
  gate.Input(false);
  video.Play();
  EXPECT_EQ(At(100, 100), BLACK);
  EXPECT_EQ(At(300, 100), BLUE);
}

TEST_F(Painter, AlignsAndWrapsTextAroundItsOrigin) {
  const ObjectRef text = platform.scene.Create(Kind::Text, "text", LEVEL_ROOT).Pos(500, 300).FontSize(40);
  text.TextColor({1, 0, 0}).RawText("WWW WWW");
  // Which side of the origin shows red, for each alignment.
  const auto inked = [this](int left, int right, int y) {
    int count = 0;
    for (int x = left; x < right; ++x) count += (At(x, y) >> 16) > 128;
    return count > 3;
  };
  // Leaves out five units on either side of the origin, so that a letter's edge there counts for
  // neither side.
  const auto sides = [&](int y) { return std::pair(inked(380, 495, y), inked(505, 620, y)); };
  const std::tuple<Align, bool, bool> cases[] = {
      {Align::Start, false, true}, {Align::Center, true, true}, {Align::End, true, false}};
  for (const auto& [align, left, right] : cases) {
    // The style is set as a whole, so a copy with one field changed keeps the rest.
    TextStyle style = text->text.style;
    style.align_x = align;
    text.Style(style);
    EXPECT_EQ(sides(300), std::pair(left, right)) << static_cast<int>(align);
  }
  // Wrapped, the two words lie one above the other, and the block is centred on the origin.
  TextStyle style = text->text.style;
  style.align_x = Align::Center;
  // As wide as one of the words at this font size, so the line has to break at the space.
  style.wrap = TextWidth(platform.fonts, "WWW", 40);
  text.Style(style);
  // The origin now falls in the gap between the two lines, which lie about 20 units above and
  // below it.
  EXPECT_EQ(sides(300), std::pair(false, false));
  EXPECT_EQ(sides(280), std::pair(true, true));
  EXPECT_EQ(sides(320), std::pair(true, true));
}

TEST_F(Painter, DrawsATextCutInsideACharacter) {
  // The byte E2 opens a UTF-8 character of three bytes, of which only two are here. The letters
  // before it must still be drawn, both in a text and in a label.
  const std::string cut = "WWWW\xE2\x82";
  const ObjectRef text = platform.scene.Create(Kind::Text, "text", LEVEL_ROOT).Pos(200, 100).FontSize(40);
  text.TextColor({1, 0, 0}).RawText(cut);
  const ObjectRef place = Box("place", {0, 0, 1}, {600, 300}).Size({300, 200});
  place.StandIn({.shape = Shape::Rect, .fill = Color{0, 0, 1}, .label = cut, .is_place = true});
  // Counts the pixels that have all bits of the mask: RED asks for full red, and 0xc0c0c0 for at
  // least 192 in each channel, which the blue of the place does not reach.
  const auto lit = [this](int left, int top, int right, int bottom, Uint32 mask) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += (At(x, y) & mask) == mask;
    }
    return count;
  };
  EXPECT_GT(lit(150, 90, 250, 110, RED), 20);
  // The title's plate sits on the upper edge of the place, with light letters on it.
  EXPECT_GT(lit(550, 190, 650, 210, 0xc0c0c0), 5);
}

// The frame's image is 30 pixels wide with a border of 10, and the box is 100 units wide.
TEST_F(Painter, PrefersAnImageAndStretchesOnlyTheMiddleOfAFrame) {
  ReplaceFile(folder + "/frame.svg", R"(<svg width="30" height="30"><rect width="30" height="30" fill="#00ff00"/>
                                        <rect x="10" y="10" width="10" height="10" fill="#0000ff"/></svg>)");
  ReplaceFile(folder + "/broken.png", "not a picture");
  const ObjectRef box = Box("box", {1, 0, 0}, {100, 100}).Resource("assets/test/broken");
  // The file cannot be read as a picture, so the box's red shape is drawn in its place.
  EXPECT_EQ(At(75, 75), RED);
  box.Resource("assets/test/frame");
  // Stretched evenly, the image has its border here: 25 of 100 units across is 7.5 of 30 pixels.
  EXPECT_EQ(At(75, 75), GREEN);
  std::vector<Vec2> grid;
  for (const double y : {-50, -40, 40, 50}) {
    for (const double x : {-50, -40, 40, 50}) grid.push_back({x, y});
  }
  // Sixteen points, row by row. They hold the border to 10 units and give the middle the other 80,
  // so (75, 75), which is 25 units in, now falls in the blue middle, while x = 55 is still in the
  // border.
  box.Vertices(grid);
  EXPECT_EQ(At(75, 75), BLUE);
  EXPECT_EQ(At(55, 100), GREEN);
}

// A screenshot goes into "screenshots" in the folder that was opened for it, whatever becomes of that folder's path,
// and never through a link in place of "screenshots".
TEST_F(Painter, AnswersAScreenshotLaterWithAFileInsideItsFolder) {
  const std::string profiles = folder + "/profiles", moved = folder + "/moved", elsewhere = folder + "/elsewhere";
  fs::create_directories(elsewhere);
  // The folder is opened once, here; the later steps change what its path leads to.
  ServeScreenshots(platform, Folder(profiles));
  std::string path;
  platform.bus.Subscribe<msg::ScreenshotSaved>(this, [&](const msg::ScreenshotSaved& saved) { path = saved.path; });
  // "none" stands for no answer yet and must outlast the Send, as the answer comes with the Flush.
  // An empty path is the answer that nothing was saved.
  const auto take = [&] {
    path = "none";
    platform.bus.Send(msg::TakeScreenshot{"../street"});
    EXPECT_EQ(path, "none");
    platform.Flush();
  };
  take();
  EXPECT_EQ(fs::path(path).parent_path(), profiles + "/screenshots");
  const SurfaceHandle picture(IMG_Load(path.c_str()));
  ASSERT_TRUE(picture);
  // The shot has the field's width, 1024, not the 2248 pixels of this screen with its bars.
  EXPECT_EQ(picture->w, 1024);

  fs::remove_all(profiles + "/screenshots");
  fs::create_directory_symlink(elsewhere, profiles + "/screenshots");
  take();
  EXPECT_EQ(path, "");
  EXPECT_TRUE(fs::is_empty(elsewhere));

  // remove takes away the link itself and leaves the folder it points to.
  fs::remove(profiles + "/screenshots");
  fs::rename(profiles, moved);
  fs::create_directories(profiles);
  take();
  EXPECT_NE(path, "");
  EXPECT_TRUE(fs::is_empty(profiles));
  // The folder opened at the start is followed to its new place, and the new one at the old path
  // stays empty. Each character of "../" in the asked name has become an underscore.
  EXPECT_TRUE(fs::exists(moved + "/screenshots/___street.png"));
}

TEST_F(Painter, TexturesUsedLongestAgoGiveWay) {
  // A surface of 500 by 500 pixels at four bytes each takes 1,000,000 bytes, so two fit and a
  // third does not. When "c" comes, "b" has gone unused longest and gives way, so the last "b" is
  // made again; "a" was used in between and stays.
  TextureCache cache(*renderer, 2'500'000);
  std::string made;
  for (const std::string key : {"a", "b", "a", "c", "a", "b"}) {
    cache.Get(key, [&] {
      made += key;
      return MakeSurface(500, 500);
    });
    cache.Trim();
  }
  EXPECT_EQ(made, "abcb");
}

TEST_F(Painter, ReleasingDropsOnlyWhatTheLastFrameDidNotDraw) {
  // The limit is far above what these small surfaces need, so what goes is dropped by
  // ReleaseUnused alone.
  TextureCache cache(*renderer, 100'000'000);
  std::string made;
  const auto frame = [&](std::string_view keys, bool release) {
    // Releasing comes before the frame's own keys, so it judges by the frame before: the second
    // drew only "b", hence the third has to make "a" again.
    if (release) cache.ReleaseUnused();
    cache.Trim();
    for (const char key : keys) {
      cache.Get(std::string(1, key), [&] {
        made += key;
        return MakeSurface(10, 10);
      });
    }
  };
  frame("ab", false);
  frame("b", false);
  frame("ab", true);
  frame("ab", false);
  EXPECT_EQ(made, "aba");
}

TEST(Font, SetsALineAsWideAsThePlatformMeasuresIt) {
  Assets assets;
  Fonts fonts(assets);
  Font font(fonts.MainFile());
  // Pairs that fonts set closer (AVA, To), letters that they may join (ffi) and letters beyond
  // ASCII are where two ways of measuring would drift apart.
  const std::string line = "The lock is bolted on. AVA To Wäldchen Жук, illicit office work.";
  for (const double size : {9.0, 15.5, 40.0}) {
    EXPECT_NEAR(font.Render(line, fonts.Set(Utf8Decode(line)), size, 0)->w, TextWidth(fonts, line, size), 3);
  }
}

TEST(Label, ShrinksToFitAndNeverLosesOrSplitsAWord) {
  Assets assets;
  Fonts fonts(assets);
  const std::string label = "Grandfather's old screwdriver";
  for (const Rect box : {Rect{0, 0, 300, 30}, Rect{0, 0, 100, 36}, Rect{0, 0, 70, 90}, Rect{0, 0, 12, 12}}) {
    const LabelLayout layout = LayOutLabel(fonts, label, false, 15, box);
    // Joined again with spaces, the lines give the label back only if no word was dropped or
    // broken.
    EXPECT_EQ(Join(layout.text.lines, " "), label);
    EXPECT_GE(layout.font_size, 9);
    // The last box, 12 by 12, is too small for the label at the smallest size of 9, so there the
    // text sticks out instead of losing words.
    EXPECT_EQ(layout.text.size.x <= box.w && layout.text.size.y <= box.h, box.w > 12);
  }
}

// The columns and rows of the screen where something bright is drawn: left, top, right and bottom, past the last.
std::array<int, 4> BrightArea(const SDL_Surface& screen) {
  // Starts inside out, so a screen with nothing bright answers a right edge of -1, left of its
  // left edge.
  std::array<int, 4> area{screen.w, screen.h, -1, -1};
  for (int y = 0; y < screen.h; ++y) {
    for (int x = 0; x < screen.w; ++x) {
      const Uint32 p = PixelRow(screen, y)[x];
      // Judged by the darkest channel, so white letters count, while the card's blue, at most 0.2
      // of full brightness, does not.
      if (std::min({p >> 16 & 255, p >> 8 & 255, p & 255}) < 160) continue;
      area = {std::min(area[0], x), std::min(area[1], y), std::max(area[2], x + 1), std::max(area[3], y + 1)};
    }
  }
  return area;
}

// A film made at half size and drawn doubled shows the words of its card as one made at full size does.
TEST_F(Painter, DrawsTheWordsOfADoubledFilmsCardAsOfAWholeOne) {
  const auto words_of = [&](Vec2 size, double scale) {
    const ObjectRef film = platform.scene.Create(Kind::Video, "vid_film", LEVEL_ROOT);
    film.Pos(512, 384).Size(size).Scale(scale).Playing(true);
    film.StandIn({.shape = Shape::Card,
                  .fill = Color{0.1, 0.1, 0.2},
                  .ink = {1, 1, 1},
                  .label_size = 15,
                  .label = "The beam sweeps out over the sea, and the ship sails on into the night"});
    painter.Paint(true);
    SDL_RenderFlush(renderer.get());
    // Takes the film away so that the next one is drawn alone. Its pixels stay on the surface, as
    // nothing is painted before they are read.
    film.Delete();
    return BrightArea(*screen);
  };
  const std::array<int, 4> whole = words_of({1024, 768}, 1);
  // Without words both areas would be the same empty one, and the comparison below would pass for
  // nothing.
  ASSERT_GT(whole[2], whole[0]) << "the words are drawn";
  const std::array<int, 4> doubled = words_of({512, 384}, 2);
  // Four pixels of the screen, or two game units, allow for letters rounded at another size.
  for (size_t side = 0; side < 4; ++side) EXPECT_NEAR(doubled[side], whole[side], 4) << side;
}

// A film's card keeps its words on the 4:3 screen, at the size that a card filling it has, however large the film is
// drawn: a half-size film doubled, or one stretched across the screen.
TEST(Label, FitsAFilmCardsWordsToTheScreen) {
  Assets assets;
  Fonts fonts(assets);
  const std::string label = "The beam sweeps out over the sea";
  // Lays the label out in the film's own units and multiplies by the scale, so that the answers
  // for different films compare as sizes on the screen.
  const auto words_of = [&](Vec2 size, double scale) {
    Node video;
    video.kind = Kind::Video;
    video.size = size;
    video.look = {.shape = Shape::Card, .label_size = 30, .label = label};
    const std::optional<LabelSpot> spot = VideoCardLabel(video, Transform::Of({}, {scale, scale}, 0));
    EXPECT_TRUE(spot);
    const LabelLayout layout = LayOutLabel(fonts, label, false, spot->label_size, spot->box);
    EXPECT_EQ(Join(layout.text.lines, " "), label);
    return std::pair(layout.text.size.x * scale, layout.font_size * scale);
  };
  // The measure for the rest: a film at scale 1 that is already wider than the field's 1024 units.
  const auto [width, font_size] = words_of({1366, 768}, 1);
  EXPECT_EQ(font_size, 30);
  const struct {
    Vec2 size;
    double scale;
  } films[] = {{{683, 384}, 2}, {{1024, 576}, 1.333}, {{683, 384}, 2.666}, {{1366, 768}, 2}};
  for (const auto& [size, scale] : films) {
    const auto [scaled_width, scaled_size] = words_of(size, scale);
    // At most 0.8 of the field's width, about 819 units, though the last film is 2732 wide as
    // drawn. The tiny margin is for rounding.
    EXPECT_LE(scaled_width, FIELD_SIZE.x * 0.8 + 1e-6) << size.x << " at " << scale;
    EXPECT_NEAR(scaled_size, font_size, 1e-6) << size.x << " at " << scale;
    EXPECT_NEAR(scaled_width, width, 1e-6) << size.x << " at " << scale;
  }
}

}  // namespace
}  // namespace curio
