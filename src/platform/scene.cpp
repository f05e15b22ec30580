/*
 * Holds the named objects of one level as a tree, and answers look-ups by name and by point. Slots
 * own the nodes; a handle carries a slot and that slot's generation, so it goes dead once its
 * object is removed. Reset builds the fixed roots first, since Link puts a node without a parent
 * under the storage root. Adopt gives a node its slot and name, and Link then places it in the
 * tree. Link and Remove raise the revision, which, like Tick, makes the remembered hit test stale.
 */
#include "platform/scene.h"

#include <memory_resource>
#include <unordered_map>

#include "platform/animator.h"
#include "platform/format.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "platform/players.h"
#include "platform/scene_file/scene_files.h"
#include "platform/strings.h"
#include "platform/text_layout.h"

namespace curio {
namespace {

bool MayBeHit(const Node& node, const Node* except) {
  return node.input && &node != except && (node.visible || node.hit_when_hidden);
}

// Called only for what MayBeHit lets through: most of the tree is turned away there, before a call.
const Node* Hit(const Node& node, Vec2 point_in_parent, const Node* except) {
  const Rect area = node.HitArea();
  if (node.children.empty() && area.IsEmpty()) return nullptr;
  std::optional<Vec2> point;
  if (node.angle == 0) {
    // What Unapply works out for a transform without a turn, in the same operations, so without any rounding of
    // its own.
    const Vec2 placed = node.Placement();
    // With scales 2 and 4 the determinant is 8, and a horizontal offset of 6 from the placement
    // becomes 6 * 4 / 8 = 3. A scale of zero leaves the point unset, and the node and its children
    // are then missed.
    const double det = node.scale.x * node.scale.y;
    if (det != 0) {
      point = Vec2{((point_in_parent.x - placed.x) * node.scale.y) / det,
                   ((point_in_parent.y - placed.y) * node.scale.x) / det};
    }
  } else {
    point = node.LocalTransform().Unapply(point_in_parent);
  }
  if (!point || (node.crop && !node.crop->Contains(*point))) return nullptr;

  const bool on_node = area.Contains(*point) && !node.IsStoppedVideo();
  if (node.visible) {
    const std::vector<Node*>& order = node.DrawOrder();
    // Goes from the front of the draw order backwards, so the first hit is the topmost. Children
    // with a negative z count as behind the node: once the point is on the node itself, reaching
    // one ends the search. Away from the node they are still tried.
    for (auto child = order.rbegin(); child != order.rend() && !(on_node && (*child)->z < 0); ++child) {
      if (!MayBeHit(**child, except)) continue;
      if (const Node* hit = Hit(**child, *point, except)) return hit;
    }
  }
  return on_node ? &node : nullptr;
}

}  // namespace

struct Scene::Index {
  struct Slot {
    std::unique_ptr<Node> node;
    // Starts at 1 because a handle with generation 0 stands for a name without an object.
    uint32_t generation = 1;
  };

  // Names outlive their objects, which is how a deleted object is told from a mistyped one.
  struct Name {
    Node* node = nullptr;       // answers look-ups
    std::vector<Node*> hidden;  // by the node, in the order they were made; seldom any
    bool declared = false;
    uint32_t number = 0;

    // The newest object of a name answers for it. After A, B and C are made, C answers and A and B
    // are hidden; erasing C brings B back, while erasing A leaves C in place.
    void Push(Node& added) {
      if (node) hidden.push_back(node);
      node = &added;
    }
    void Erase(Node& removed) {
      if (node != &removed) {
        std::erase(hidden, &removed);
      } else if (hidden.empty()) {
        node = nullptr;
      } else {
        node = hidden.back();
        hidden.pop_back();
      }
    }
  };
  // The names' texts are kept in `texts` until the level ends, and each object's name shares its entry's text.
  // A name with its hash, which a new name is not hashed again for.
  struct Key {
    std::string_view text;
    size_t hash;
    bool operator==(const Key& other) const { return text == other.text; }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return key.hash; }
  };
  using Names = std::pmr::unordered_map<Key, Name, KeyHash>;

  // Enters a name not seen before as undeclared, with the next number, so there is an entry to
  // return either way. The text is copied first because the map's key must outlive the caller's
  // string.
  Names::value_type& Lookup(std::string_view name) {
    const Key key{name, std::hash<std::string_view>()(name)};
    if (const auto found = names.find(key); found != names.end()) return *found;
    char* text = static_cast<char*>(texts.allocate(name.size(), 1));
    std::copy(name.begin(), name.end(), text);
    Names::value_type& entry =
        *names.emplace(Key{{text, name.size()}, key.hash}, Name{.number = static_cast<uint32_t>(numbered.size())})
             .first;
    numbered.push_back(&entry);
    return entry;
  }

  // Once no object is left.
  void Clear() {
    numbered.clear();
    names = Names(&texts);
    texts.release();
  }

  std::pmr::monotonic_buffer_resource texts;  // before the names and the objects, which it outlives
  Names names{&texts};
  std::vector<Slot> slots;
  std::vector<uint32_t> free_slots;
  std::vector<const Names::value_type*> numbered;
  Node* storage = nullptr;
};

Scene::Scene(Platform& platform)
    : platform_(platform),
      index_(std::make_unique<Index>()),
      animator_(std::make_unique<Animator>(platform, *this)),
      players_(std::make_unique<Players>(platform, *this)),
      files_(std::make_unique<SceneFiles>(platform, *this)) {
  Reset();
}

Scene::~Scene() = default;

void Scene::Reset() {
  animator_->Clear();
  players_->Clear();
  files_->EndLevel();
  level_paused_ = false;

  // The slots stay, so that a handle from the old level can never reach an object of the new one.
  index_->free_slots.clear();
  // Counts down so that slot 0 ends on top of the free list and is handed out first. Overwriting a
  // slot destroys its node, which must happen before the names' texts are released.
  for (uint32_t slot = index_->slots.size(); slot-- > 0;) {
    index_->slots[slot] = {nullptr, index_->slots[slot].generation + 1};
    index_->free_slots.push_back(slot);
  }
  index_->Clear();
  DeclareAbsent("");

  last_hit_.reset();
  index_->storage = &Add(STORAGE_ROOT, {.visible = false, .active = false, .input = false});
  Node& interface_root = Add(INTERFACE_ROOT, {});
  Link(Add(INTERFACE_HUB, {}), &interface_root);
  layers_ = {&Add(LEVEL_ROOT, {}), &interface_root, &Add(OVERLAY_ROOT, {}), &Add(CARRY_HOLDER, {})};
}

void Scene::Tick(double seconds) {
  // Clips move the anchors that objects follow without an edit.
  last_hit_.reset();
  animator_->Advance(seconds);
  players_->Advance(seconds);
  animator_->RunEndCallbacks();
  players_->RunEndCallbacks();
}

void Scene::Load(std::string_view module_path) { files_->Load(module_path); }

// A name without an object gives a handle of generation 0 that carries the name's number in place
// of a slot; MissingName reads the name back from it.
ObjectRef Scene::Find(std::string_view name) {
  const Index::Name& entry = index_->Lookup(name).second;
  return entry.node ? Ref(*entry.node) : ObjectRef(this, entry.number, 0);
}

ObjectRef Scene::Ref(const Node& node) { return {this, node.slot, index_->slots.at(node.slot).generation}; }

ObjectRef Scene::Create(Kind kind, std::string_view name, std::string_view parent) {
  if (name.empty()) throw ScriptError("an object needs a name");
  ObjectRef object = Find(name);
  if (!object) {
    Node& node = Add(name, {.kind = kind, .input = kind != Kind::Timer && kind != Kind::Particles});
    node.text.raw = kind == Kind::TextField;
    node.playing = kind == Kind::Particles;
    Link(node, nullptr);
    object = Ref(node);
  }
  return object.AttachTo(parent);
}

ObjectRef Scene::HitTest(Vec2 point, const ObjectRef& except) {
  // A press asks again where the pointer has just moved, and often nothing has changed in between.
  if (last_hit_ && last_hit_->revision == revision_ && last_hit_->point == point && last_hit_->except == except) {
    return last_hit_->hit;
  }
  ObjectRef found;
  for (auto layer = layers_.rbegin(); layer != layers_.rend() && !found; ++layer) {
    if (!MayBeHit(**layer, except.Get())) continue;
    if (const Node* hit = Hit(**layer, point, except.Get())) found = Ref(*hit);
  }
  last_hit_ = LastHit{.revision = revision_, .point = point, .except = except, .hit = found};
  return found;
}

size_t Scene::ObjectCount() const { return index_->slots.size() - index_->free_slots.size(); }

std::vector<ObjectRef> Scene::Busy() {
  std::vector<ObjectRef> busy;
  animator_->ListBusy(busy);
  players_->ListBusy(busy);
  return busy;
}

// Generation 0 must be turned away first, since such a handle's slot is a name number. A handle to
// slot 7 with generation 3 gives null once the object's removal has raised the slot to 4.
Node* Scene::Resolve(const ObjectRef& object) const {
  if (object.generation_ == 0) return nullptr;
  const Index::Slot& slot = index_->slots[object.slot_];
  return slot.generation == object.generation_ ? slot.node.get() : nullptr;
}

Node& Scene::Add(std::string_view name, Properties&& properties) {
  return Adopt(name, std::make_unique<Node>(std::move(properties)));
}

// Takes over the node and leaves it without a parent, for the caller to link. The check for a
// second declaration comes before a slot is taken, so a refusal uses none up.
Node& Scene::Adopt(std::string_view name, std::unique_ptr<Node> made, bool unique) {
  auto& [key, entry] = index_->Lookup(name);
  if (unique && entry.node) throw ScriptError(Cat(name, " is declared twice"));
  if (index_->free_slots.empty()) {
    index_->free_slots.push_back(index_->slots.size());
    index_->slots.emplace_back();
  }
  const uint32_t slot = index_->free_slots.back();
  index_->free_slots.pop_back();

  Node& node = *(index_->slots[slot].node = std::move(made));
  node.name = key.text;
  node.slot = slot;
  entry.Push(node);
  entry.declared = true;
  if (node.playing) players_->Update(Ref(node), /*from_file=*/true);
  return node;
}

// Copies a node with everything below it, adding the suffix to the names of its descendants: with
// the suffix "_2", a child "lid" becomes "lid_2". The copy itself has no parent yet.
Node& Scene::Copy(const Node& original, std::string_view name, std::string_view suffix) {
  Node& copy = Add(name, Properties(original));
  copy.plain_look_ = original.plain_look_;
  for (const Node* child : original.children) Link(Copy(*child, Cat(child->name, suffix), suffix), &copy);
  return copy;
}

void Scene::Link(Node& child, Node* parent) {
  if (!parent) parent = index_->storage;
  // Tested before anything changes, as a loop in the tree would make the walks down it endless.
  if (parent->IsInside(child)) throw ScriptError(Cat("cannot attach ", child.name, " inside itself"));
  // Attaching to the parent it has already keeps its place among its siblings.
  if (child.parent == parent) return;
  if (child.parent) {
    std::erase(child.parent->children, &child);
    child.parent->draw_order_stale_ = true;
  }
  child.parent = parent;
  parent->children.push_back(&child);
  parent->draw_order_stale_ = true;
  players_->Reconsider();
  ++revision_;
}

// Takes the children first, from the last, since each call shortens the list read here. A node
// without a parent, such as a root, is refused. The name's entry stays declared.
void Scene::Remove(Node& node) {
  if (!node.parent) throw ScriptError(Cat("cannot delete ", node.name));
  while (!node.children.empty()) Remove(*node.children.back());
  std::erase(node.parent->children, &node);
  node.parent->draw_order_stale_ = true;
  // The name and the slot are read from the node, so they must be used before the slot is
  // overwritten, which destroys it.
  index_->Lookup(node.name).second.Erase(node);

  Index::Slot& slot = index_->slots[node.slot];
  index_->free_slots.push_back(node.slot);
  slot = {nullptr, slot.generation + 1};
  ++revision_;
}

void Scene::DeclareAbsent(std::string_view name) { index_->Lookup(name).second.declared = true; }

std::vector<std::string> Scene::Pictures() const { return files_->Pictures(); }

bool Scene::Declares(std::string_view name) const {
  // Searches the map directly, as Lookup would enter the name that is asked about.
  const auto found = index_->names.find({name, std::hash<std::string_view>()(name)});
  return found != index_->names.end() && found->second.declared;
}

std::string Scene::MissingName(const ObjectRef& object) const {
  if (object.generation_ != 0 || object.slot_ >= index_->numbered.size()) return "a deleted object";
  return Cat("'", index_->numbered[object.slot_]->first.text, "'");
}

void Scene::NoteChangeOfMissing(const ObjectRef& object) {
  if (!on_slip || object.generation_ != 0 || object.slot_ >= index_->numbered.size()) return;
  if (!index_->numbered[object.slot_]->second.declared) Slip("no scene declares " + MissingName(object));
}

void Scene::Slip(const std::string& what) const {
  if (on_slip) on_slip(what);
}

void Scene::RefreshText(Node& node) {
  TextState& text = node.text;
  // Raw text is shown as it stands, or masked; other text is a key into the strings. Masking thus
  // has no effect on a text that is looked up.
  if (text.raw || text.text.empty()) {
    text.shown = text.masked ? Utf8Encode(std::u32string(Utf8Length(text.text), U'•')) : text.text;
  } else {
    if (!platform_.strings.Has(text.text)) Slip(Cat("no text for '", text.text, "', shown by ", node.name));
    text.shown = platform_.strings.Format(text.text, text.params);
  }
  if (node.kind == Kind::Text) node.size = LayOutText(platform_.fonts, text.shown, text.style).size;
}

// The level root is the first layer, so the interface and the item in hand run on through a pause.
bool Scene::IsPaused(const Node& node) const { return level_paused_ && node.IsInside(*layers_.front()); }

}  // namespace curio
