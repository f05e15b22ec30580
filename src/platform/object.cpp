/*
 * Implements the handle through which nodes are read and changed. Get resolves it to a node or
 * null; Edit does so too, but counts a new scene revision or notes the attempt on a missing
 * object. Setters return the handle, so a chain on a missing object runs through without effect,
 * while reading through the arrow throws. Setters whose fields feed other state also refresh the
 * text, the parent's draw order or the players.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/overlap.h"
#include "platform/platform.h"
#include "platform/players.h"
#include "platform/scene.h"
#include "platform/scene_file/scene_files.h"
#include "platform/script_table.h"

namespace curio {
namespace {

using Self = ObjectRef::Self;

// The furthest position the container may scroll to, in scroll units. Children's unscrolled
// positions are used, so the result does not depend on the present scroll. If the view ends at
// 300, the lowest child at 400 and the step is 20, the limit is 5; contents that fit give 0.
double ScrollLimit(const Node& container) {
  if (container.scroll_max) return *container.scroll_max;
  const Rect view = container.DrawnArea();
  double overhang = 0;
  for (const Node* child : container.children) {
    const Rect area = child->DrawnArea();
    overhang = std::max(overhang, child->pos.y + (area.y + area.h) * child->scale.y - (view.y + view.h));
  }
  return overhang / container.scroll_step;
}

}  // namespace

const Node* ObjectRef::Get() const { return scene_ ? scene_->Resolve(*this) : nullptr; }

const Node* ObjectRef::operator->() const {
  if (const Node* node = Get()) return node;
  throw ScriptError(Cat("cannot read ", scene_ ? scene_->MissingName(*this) : "an object", ": it does not exist"));
}

// Counts a revision on the mere call, before anything is written, so code that only reads should
// use Get.
Node* ObjectRef::Edit() const {
  if (!scene_) return nullptr;
  Node* node = scene_->Resolve(*this);
  if (node) {
    ++scene_->revision_;
  } else {
    scene_->NoteChangeOfMissing(*this);
  }
  return node;
}

// For fields that need no upkeep when they change. Z, scroll, frame and the text fields that
// affect layout must take their own setters instead.
template <class Field, class T>
Self ObjectRef::Assign(Field Properties::*field, T&& value) const {
  if (Node* node = Edit()) node->*field = std::forward<T>(value);
  return *this;
}

// The tree

Self ObjectRef::AttachTo(std::string_view parent) const { return scene_ ? AttachTo(scene_->Find(parent)) : *this; }

Self ObjectRef::AttachTo(const ObjectRef& parent) const {
  Node* child = Edit();
  // Both ends are resolved before the test, so a missing one is noted on either side. If the
  // parent is missing, the object keeps its old one.
  Node* holder = parent.Edit();
  if (child && holder) scene_->Link(*child, holder);
  return *this;
}

Self ObjectRef::Detach() const {
  if (Node* node = Edit()) scene_->Link(*node, nullptr);
  return *this;
}

void ObjectRef::Delete() const {
  if (Node* node = Edit()) scene_->Remove(*node);
}

// The copy comes back detached, so the caller has to attach it. Cloning "lamp" with "_2" gives
// "lamp_2"; a missing object gives an empty reference.
ObjectRef ObjectRef::Clone(std::string_view suffix) const {
  const Node* node = Edit();
  return node ? scene_->Ref(scene_->Copy(*node, Cat(node->name, suffix), suffix)).Detach() : ObjectRef{};
}

ObjectRef ObjectRef::CloneAs(std::string_view name) const {
  const Node* node = Edit();
  // Here the suffix is made from the new name: CloneAs("b") hands "_b" to Copy.
  return node ? scene_->Ref(scene_->Copy(*node, name, Cat("_", name))).Detach() : ObjectRef{};
}

ObjectRef ObjectRef::Parent() const {
  const Node* node = Get();
  return node && node->parent ? scene_->Ref(*node->parent) : ObjectRef{};
}

// A list of its own, so the caller may move or delete children while going through it.
std::vector<ObjectRef> ObjectRef::Children() const {
  std::vector<ObjectRef> children;
  if (const Node* node = Get()) {
    for (const Node* child : node->children) children.push_back(scene_->Ref(*child));
  }
  return children;
}

std::vector<std::string> ObjectRef::ChildNames() const {
  std::vector<std::string> names;
  for (const ObjectRef& child : Children()) names.emplace_back(child->name);
  return names;
}

// Spaces

Vec2 ObjectRef::GamePos() const { return ToGame({}); }

// A missing object yields the origin, whereas a missing space leaves the game position as it is.
Vec2 ObjectRef::PosIn(const ObjectRef& space) const { return Exists() ? space.ToLocal(GamePos()) : Vec2{}; }

Vec2 ObjectRef::ToGame(Vec2 local) const { return Exists() ? Get()->GameTransform().Apply(local) : local; }

Vec2 ObjectRef::ToLocal(Vec2 game) const {
  // A transform that cannot be undone gives the origin.
  return Exists() ? Get()->GameTransform().Unapply(game).value_or(Vec2{}) : game;
}

// Looks at the visible flags up to the root and at nothing else: a transparent object, or one
// beyond the screen's edge, still counts.
bool ObjectRef::IsOnScreen() const {
  for (const Node* node = Get(); node; node = node->parent) {
    if (!node->visible) return false;
  }
  return Exists();
}

// Both are tested first, since dereferencing a missing one throws.
bool ObjectRef::Overlaps(const ObjectRef& other) const { return Exists() && other && Overlap(**this, *other); }

// Plain properties

Self ObjectRef::Pos(Vec2 pos) const { return Assign(&Properties::pos, pos); }
Self ObjectRef::X(double x) const { return Set(Property::X, x); }
Self ObjectRef::Y(double y) const { return Set(Property::Y, y); }
// Goes through Set, which also marks the parent's draw order as stale; a plain Assign would leave
// the old order in use.
Self ObjectRef::Z(double z) const { return Set(Property::Z, z); }
Self ObjectRef::Scale(Vec2 scale) const { return Assign(&Properties::scale, scale); }
Self ObjectRef::Angle(double radians) const { return Assign(&Properties::angle, radians); }
Self ObjectRef::Alpha(double alpha) const { return Assign(&Properties::alpha, alpha); }
Self ObjectRef::Tint(Color tint) const { return Assign(&Properties::tint, tint); }
Self ObjectRef::Visible(bool visible) const { return Assign(&Properties::visible, visible); }
Self ObjectRef::Input(bool input) const { return Assign(&Properties::input, input); }
Self ObjectRef::Size(Vec2 size) const { return Assign(&Properties::size, size); }
Self ObjectRef::DrawOffset(Vec2 offset) const { return Assign(&Properties::draw_offset, offset); }
Self ObjectRef::Blend(int mode) const { return Assign(&Properties::blend, mode); }
Self ObjectRef::Baked(bool baked) const { return Assign(&Properties::baked, baked); }
Self ObjectRef::GraphicsLoaded(bool loaded) const { return Assign(&Properties::graphics_loaded, loaded); }
Self ObjectRef::Crop(std::optional<Rect> crop) const { return Assign(&Properties::crop, crop); }
Self ObjectRef::Mask(std::string_view object) const { return Assign(&Properties::mask, object); }
Self ObjectRef::Anchor(std::string_view anchor) const { return Assign(&Properties::anchor, anchor); }
Self ObjectRef::Anchors(std::vector<ClipAnchor> anchors) const {
  return Assign(&Properties::anchors, std::move(anchors));
}
Self ObjectRef::UserData(Value data) const { return Assign(&Properties::user_data, std::move(data)); }
Self ObjectRef::StandIn(Look look) const { return Assign(&Properties::look, std::move(look)); }
Self ObjectRef::InputRect(std::optional<Rect> rect) const { return Assign(&Properties::input_rect, rect); }
Self ObjectRef::Draggable(bool draggable) const { return Assign(&Properties::draggable, draggable); }
Self ObjectRef::FollowsPointer(bool follows) const { return Assign(&Properties::follows_pointer, follows); }
Self ObjectRef::DragNeedsMove(bool needs) const { return Assign(&Properties::drag_needs_move, needs); }
Self ObjectRef::SpringsBack(bool springs) const { return Assign(&Properties::springs_back, springs); }
Self ObjectRef::Loop(bool loop) const { return Assign(&Properties::loop, loop); }
Self ObjectRef::Time(double seconds) const { return Assign(&Properties::time, seconds); }
Self ObjectRef::OnEnd(Callback on_end) const { return Assign(&Properties::on_end, std::move(on_end)); }

Self ObjectRef::Active(bool active) const {
  // Compared first, so that setting the same value again does not trouble the players.
  if (Exists() && Get()->active != active) scene_->players_->Reconsider();
  return Assign(&Properties::active, active);
}

// Sets a property chosen at run time. Single numbers come from the first part of the value, points
// from two, colours from three.
Self ObjectRef::Set(Property property, KeyValue value) const {
  Node* node = Edit();
  if (!node) return *this;
  const auto [a, b, c] = value.parts;
  // The first change of one crop edge starts from the drawn area: CropW of 40 on a 100 by 50
  // sprite narrows it and keeps the other edges. From then on the crop is fixed and no longer
  // follows the size.
  const auto crop = [node]() -> Rect& { return *(node->crop = node->crop.value_or(node->DrawnArea())); };
  switch (property) {
    case Property::X: node->pos.x = a; break;
    case Property::Y: node->pos.y = a; break;
    case Property::Pos: node->pos = {a, b}; break;
    case Property::Z:
      node->z = a;
      // The parent caches its sorted children and would go on drawing them in the old order.
      if (node->parent) node->parent->draw_order_stale_ = true;
      break;
    case Property::ScaleX: node->scale.x = a; break;
    case Property::ScaleY: node->scale.y = a; break;
    case Property::Scale: node->scale = {a, b}; break;
    case Property::Angle: node->angle = a; break;
    case Property::Alpha: node->alpha = a; break;
    case Property::Tint: node->tint = {a, b, c}; break;
    case Property::TextColor: return TextColor({a, b, c});
    // Font size, frame and scroll are passed on to their setters, which refresh the text, reckon
    // the time or keep the limits.
    case Property::FontSize: return FontSize(a);
    case Property::CropX: crop().x = a; break;
    case Property::CropY: crop().y = a; break;
    case Property::CropW: crop().w = a; break;
    case Property::CropH: crop().h = a; break;
    case Property::Frame: return Frame(a);
    case Property::Scroll: return Scroll(a);
  }
  return *this;
}

Self ObjectRef::Resource(std::string_view path) const {
  if (Node* node = Edit()) {
    node->resource = path;
    // The plain look is put back before the new picture is looked up, so that changes made by one
    // picture do not pile up on those of the last.
    if (const auto plain = std::exchange(node->plain_look_, nullptr)) node->look = *plain;
    if (std::optional<Look> look = scene_->files_->PictureLook(node->resource, node->look)) {
      // The inner exchange installs the picture's look and hands out the plain one, which is kept
      // for the next change of resource.
      node->plain_look_ = std::make_shared<Look>(std::exchange(node->look, std::move(*look)));
    }
  }
  return *this;
}

// Derives size and draw offset from the bounding box, as the drawn area is centred on the offset.
// The corners (0, 0), (10, 0) and (10, 20) give a size of 10 by 20 and an offset of (5, 10). An
// empty list changes nothing.
Self ObjectRef::Vertices(std::vector<Vec2> vertices) const {
  Node* node = Edit();
  if (!node || vertices.empty()) return *this;
  Vec2 low = vertices.front(), high = low;
  for (const Vec2 vertex : vertices) {
    low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
    high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
  }
  node->vertices = std::move(vertices);
  return Size(high - low).DrawOffset((low + high) / 2);
}

Self ObjectRef::Scroll(double position) const {
  // The outer max has the last word, so even a negative limit gives 0.
  if (Node* node = Edit()) node->scroll = std::max(0.0, std::min(position, ScrollLimit(*node)));
  return *this;
}

Self ObjectRef::Label(std::string_view label) const {
  if (Node* node = Edit()) node->look.label = label;
  return *this;
}

// Handlers

Self ObjectRef::Bind(On event, Callback handler) const {
  if (Node* node = Edit()) node->handlers[static_cast<size_t>(event)] = std::move(handler);
  return *this;
}

Self ObjectRef::BindScript(On event, std::string_view script_text) const {
  // Nothing is compiled for a missing object.
  if (!Edit()) return *this;
  try {
    return Bind(event, scene_->platform_.scripts.Compile(script_text));
  } catch (const ScriptError& error) {
    scene_->platform_.log.Write(error.what());
    scene_->Slip(error.what());
    // A script that fails to compile clears the handler, so the former one does not go on
    // answering the event.
    return Bind(event, {});
  }
}

// Returns a copy, which stays valid if the handler is rebound while it runs.
Callback ObjectRef::Handler(On event) const {
  return Exists() ? Get()->handlers[static_cast<size_t>(event)] : Callback{};
}

// Texts

Self ObjectRef::Text(std::string_view id, std::vector<std::string> params) const {
  if (Node* node = Edit()) {
    node->text.text = id;
    node->text.params = std::move(params);
    // An earlier RawText may have set the flag, and the id would then be shown as it stands.
    node->text.raw = false;
    scene_->RefreshText(*node);
  }
  return *this;
}

Self ObjectRef::RawText(std::string_view text) const {
  if (Node* node = Edit()) {
    node->text.text = text;
    node->text.raw = true;
    scene_->RefreshText(*node);
  }
  return *this;
}

Self ObjectRef::Style(const TextStyle& style) const {
  if (Node* node = Edit()) {
    node->text.style = style;
    scene_->RefreshText(*node);
  }
  return *this;
}

Self ObjectRef::FontSize(double size) const {
  if (Node* node = Edit()) {
    node->text.style.font_size = size;
    // The refresh comes after the change, because it works from the node's fields.
    scene_->RefreshText(*node);
  }
  return *this;
}

Self ObjectRef::Wrap(double width) const {
  if (Node* node = Edit()) {
    node->text.style.wrap = width;
    scene_->RefreshText(*node);
  }
  return *this;
}

Self ObjectRef::TextColor(Color color) const {
  // No refresh here: a colour alters neither the wording nor the layout.
  if (Node* node = Edit()) node->text.style.color = color;
  return *this;
}

// Property animation

Self ObjectRef::Animate(Property property, Keys keys, Callback on_end) const {
  return Animate(property, std::move(keys), Playback{}, std::move(on_end));
}

Self ObjectRef::Animate(Property property, Keys keys, Playback playback, Callback on_end) const {
  // For a missing object the callback is dropped, not called.
  if (Edit()) scene_->animator_->Start(*this, property, std::move(keys), playback, std::move(on_end));
  return *this;
}

Self ObjectRef::AnimateTo(Property property, KeyValue to, double seconds, Callback on_end) const {
  return AnimateTo(property, to, seconds, Curve::Linear, std::move(on_end));
}

// Starts from the value the property has at the call: alpha at 1 sent to 0 in half a second
// becomes the keys (0, 1) and (0.5, 0).
Self ObjectRef::AnimateTo(Property property, KeyValue to, double seconds, Curve curve, Callback on_end) const {
  const Node* node = Edit();
  return node ? Animate(property, {{0, ReadProperty(*node, property)}, {seconds, to, curve}}, std::move(on_end))
              : *this;
}

Self ObjectRef::StopAnimation(Property property) const {
  if (Edit()) scene_->animator_->Stop(*this, property);
  return *this;
}

// Timers, clips and videos

Self ObjectRef::Playing(bool playing) const {
  if (Node* node = Edit()) {
    // Starting at the end means starting over: a clip at 2 of 2 seconds goes back to 0. Timers are
    // exempt because their time is what is left; with no track their duration is 0, and the test
    // would wipe it.
    if (playing && node->kind != Kind::Timer && node->time >= node->Duration()) node->time = 0;
    node->playing = playing;
    scene_->players_->Update(*this);
  }
  return *this;
}

Self ObjectRef::StartTimer(double seconds, Callback on_end) const {
  // Without a new callback the earlier one stays, so a timer can be started again without
  // repeating it.
  if (on_end) OnEnd(std::move(on_end));
  // Asked before the assignments below, while the node still holds the state of its former run.
  const double left = Exists() ? scene_->players_->Rearmed(*this, seconds) : seconds;
  return Assign(&Properties::stopwatch, false).Time(left).Playing(true);
}

Self ObjectRef::StartStopwatch(double from_seconds) const {
  return Assign(&Properties::stopwatch, true).Time(from_seconds).Playing(true);
}

Self ObjectRef::SelectTrack(std::string_view track) const {
  if (Node* node = Edit()) {
    // An unknown track is reported but still stored; the duration is then 0.
    node->track = track;
    const auto is_it = [node](const Track& candidate) { return candidate.name == node->track; };
    if (std::none_of(node->tracks.begin(), node->tracks.end(), is_it)) {
      scene_->Slip(Cat(node->name, " has no track '", node->track, "'"));
    }
  }
  return *this;
}

Self ObjectRef::Play(std::string_view track, Callback on_end) const {
  // The track comes first, since Frame and Playing both reckon with its duration.
  return SelectTrack(track).Play(std::move(on_end));
}

// Frame pauses the object, so Playing(true) must come last. Unlike with StartTimer, an empty
// callback removes the earlier one.
Self ObjectRef::Play(Callback on_end) const { return Frame(0).OnEnd(std::move(on_end)).Playing(true); }

Self ObjectRef::Stop() const {
  // A video goes back to time 0, where it counts as stopped and is no longer drawn; a clip keeps
  // its present frame.
  if (Exists() && Get()->kind == Kind::Video) Frame(0);
  // The callback is cleared first, so that a stopped object does not report an end.
  return OnEnd({}).Playing(false);
}

// Shows one frame and pauses there. The time follows from the frame: with 2 seconds and a last
// frame of 40, frame 10 stands at 0.5 seconds. Frames out of range are moved to the nearest end,
// and without a last frame the time is 0.
Self ObjectRef::Frame(double frame) const {
  if (Node* node = Edit()) {
    node->frame = std::max(0.0, std::min(frame, node->last_frame));
    node->time = node->last_frame > 0 ? node->Duration() * (node->frame / node->last_frame) : 0;
  }
  return Playing(false);
}

}  // namespace curio
