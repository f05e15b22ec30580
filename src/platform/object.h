#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyframes.h"
#include "platform/node.h"

namespace curio {

class Scene;

// A handle to a scene object. It is cheap to copy and safe to keep: changing an object that is missing or has been
// deleted does nothing, and reading one through -> is a script error, so test the handle first where it may be gone.
//
//   Object("spr_door").Visible(true).Alpha(0).AnimateTo(Property::Alpha, 1, 0.3, [this] { Opened(); });
//   if (const ObjectRef door = Object("spr_door")) width = door->size.x;
class ObjectRef {
 public:
  using Self = const ObjectRef&;

  ObjectRef() = default;

  bool Exists() const { return Get() != nullptr; }
  explicit operator bool() const { return Exists(); }
  const Node* Get() const;
  const Node* operator->() const;
  const Node& operator*() const { return *operator->(); }
  bool operator==(const ObjectRef&) const = default;

  // The tree. Attaching keeps the local transform.
  Self AttachTo(std::string_view parent) const;
  Self AttachTo(const ObjectRef& parent) const;
  Self Detach() const;
  void Delete() const;
  // A deep, detached copy with its handlers. Clone appends the suffix to every name; CloneAs names the top object and
  // suffixes the others with "_" and that name. A copy whose name is taken hides the older object from look-ups.
  ObjectRef Clone(std::string_view suffix) const;
  ObjectRef CloneAs(std::string_view name) const;
  ObjectRef Parent() const;
  std::vector<ObjectRef> Children() const;
  std::vector<std::string> ChildNames() const;

  // Where the origin is, in game space or in another object's; (0, 0) for a missing object.
  Vec2 GamePos() const;
  Vec2 PosIn(const ObjectRef& space) const;
  Vec2 ToGame(Vec2 local) const;
  Vec2 ToLocal(Vec2 game) const;
  // Under the level root or the interface root, with every object of the chain visible.
  bool IsOnScreen() const;
  bool Overlaps(const ObjectRef& other) const;

  Self Pos(Vec2 pos) const;
  Self Pos(double x, double y) const { return Pos({x, y}); }
  Self X(double x) const;
  Self Y(double y) const;
  Self Z(double z) const;
  Self Scale(Vec2 scale) const;
  Self Scale(double x, double y) const { return Scale({x, y}); }
  Self Scale(double scale) const { return Scale({scale, scale}); }
  Self Angle(double radians) const;
  Self Alpha(double alpha) const;
  Self Tint(Color tint) const;
  Self Visible(bool visible) const;
  Self Active(bool active) const;
  Self Input(bool input) const;
  // Visible, active and input at once.
  Self Enabled(bool enabled) const { return Visible(enabled).Active(enabled).Input(enabled); }
  Self Set(Property property, KeyValue value) const;

  Self Resource(std::string_view path) const;
  Self Size(Vec2 size) const;
  Self DrawOffset(Vec2 offset) const;
  Self Blend(int mode) const;
  Self Baked(bool baked) const;
  Self GraphicsLoaded(bool loaded) const;
  Self Crop(std::optional<Rect> crop) const;
  // 4, 8 or 16 points; the drawn area becomes their bounds.
  Self Vertices(std::vector<Vec2> vertices) const;
  Self Mask(std::string_view object) const;
  // Follows that anchor of its parent clip, its position then being measured from there; "" for none. A parent without
  // that anchor leaves it where its position says.
  Self Anchor(std::string_view anchor) const;
  Self Anchors(std::vector<ClipAnchor> anchors) const;
  Self Scroll(double position) const;
  Self UserData(Value data) const;
  // For objects made at run time, which no scene file describes.
  Self StandIn(Look look) const;
  Self Label(std::string_view label) const;

  Self InputRect(std::optional<Rect> rect) const;
  Self Draggable(bool draggable) const;
  Self FollowsPointer(bool follows) const;
  Self DragNeedsMove(bool needs) const;
  // A drop that its handler leaves alone puts the object back where the drag began, in the parent it had then.
  Self SpringsBack(bool springs) const;
  Self Bind(On event, Callback handler) const;
  Self BindScript(On event, std::string_view script_text) const;
  Self OnPress(Callback handler) const { return Bind(On::Press, std::move(handler)); }
  Self OnHover(Callback enter, Callback leave) const {
    return Bind(On::Enter, std::move(enter)).Bind(On::Leave, std::move(leave));
  }
  Callback Handler(On event) const;

  // Texts. The drawn size follows at once.
  Self Text(std::string_view id, std::vector<std::string> params = {}) const;
  Self RawText(std::string_view text) const;
  Self Style(const TextStyle& style) const;
  Self FontSize(double size) const;
  Self TextColor(Color color) const;
  Self Wrap(double width) const;

  // Property animation. The first key applies at once; nothing calls back inside the call.
  Self Animate(Property property, Keys keys, Callback on_end = {}) const;
  Self Animate(Property property, Keys keys, Playback playback, Callback on_end = {}) const;
  Self AnimateTo(Property property, KeyValue to, double seconds, Callback on_end = {}) const;
  Self AnimateTo(Property property, KeyValue to, double seconds, Curve curve, Callback on_end = {}) const;
  Self StopAnimation(Property property) const;

  // Timers. StartTimer keeps the standing callback when it is given none.
  Self StartTimer(double seconds, Callback on_end = {}) const;
  Self StartStopwatch(double from_seconds) const;
  Self Time(double seconds) const;

  // Clips play a named track; videos and particle systems play from their start. Each replaces the standing callback.
  Self Play(std::string_view track, Callback on_end = {}) const;
  Self Play(Callback on_end = {}) const;
  // Stops and drops the callback. A clip keeps its frame; a video draws nothing.
  Self Stop() const;
  Self SelectTrack(std::string_view track) const;
  Self Frame(double frame) const;
  Self Loop(bool loop) const;

  // Timers, clips and videos: pause or resume, and replace the end callback.
  Self Playing(bool playing) const;
  Self OnEnd(Callback on_end) const;

 private:
  friend class Scene;

  ObjectRef(Scene* scene, uint32_t slot, uint32_t generation) : scene_(scene), slot_(slot), generation_(generation) {}

  Node* Edit() const;
  template <class Field, class T>
  Self Assign(Field Properties::*field, T&& value) const;

  Scene* scene_ = nullptr;
  uint32_t slot_ = 0;  // with generation 0: the number of the name that was not found
  uint32_t generation_ = 0;
};

}  // namespace curio
