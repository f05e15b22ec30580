#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace curio {

class Animator;
class Platform;
class Players;
class SceneFiles;

inline constexpr std::string_view LEVEL_ROOT = "level_root";
inline constexpr std::string_view INTERFACE_ROOT = "interface_root";  // above the level
inline constexpr std::string_view INTERFACE_HUB = "interface_hub";    // inside the interface root
inline constexpr std::string_view STORAGE_ROOT = "storage_root";      // neither drawn, hit nor active
inline constexpr std::string_view CARRY_HOLDER = "carry_holder";      // holds the item in hand, above the interface

// The tree of named objects of one level, and all that moves in it.
class Scene {
 public:
  explicit Scene(Platform& platform);
  ~Scene();

  // Reads the scene file of a module ("assets/levels/level1/rm_street/mod_street"), once per level. Its top objects
  // start under the storage root. A missing or malformed file is a script error that names file and line.
  void Load(std::string_view module_path);

  ObjectRef Find(std::string_view name);
  // Whether an object of that name was ever made in this level, or a scene file lists it as absent.
  bool Declares(std::string_view name) const;
  // The resources that the scene files read in this level give stand-in pictures (<picture res="...">), sorted.
  std::vector<std::string> Pictures() const;
  ObjectRef Ref(const Node& node);
  // A new object, detached unless a parent is named. If the name exists, that object is answered as it is (and moved
  // to the parent). Timers and particle systems take no input.
  ObjectRef Create(Kind kind, std::string_view name, std::string_view parent = {});

  // The topmost object that takes a press at a point of game space, passing over `except` and all inside it.
  ObjectRef HitTest(Vec2 point, const ObjectRef& except = {});
  // Back to front: the level root, the interface root, the carry holder.
  const std::vector<Node*>& Layers() const { return layers_; }
  // Changes whenever any object does.
  uint64_t Revision() const { return revision_; }
  size_t ObjectCount() const;

  void PauseLevel(bool paused) { level_paused_ = paused; }
  bool IsLevelPaused() const { return level_paused_; }
  // Objects with an animation, clip, video or timer that is under way and will call back by itself.
  std::vector<ObjectRef> Busy();

  // Told of slips that the game passes over: changing a name that never existed, an unknown track, a missing text.
  std::function<void(const std::string&)> on_slip;

 private:
  friend class Animator;
  friend class ObjectRef;
  friend class Platform;
  friend class Players;
  friend class SceneFiles;
  struct Index;

  void Reset();
  void Tick(double seconds);

  Node* Resolve(const ObjectRef& object) const;
  Node& Add(std::string_view name, Properties&& properties);
  // A name that an object has already is refused when it must be unique, as in scene files.
  Node& Adopt(std::string_view name, std::unique_ptr<Node> made, bool unique = false);
  Node& Copy(const Node& original, std::string_view name, std::string_view suffix);
  void Link(Node& child, Node* parent);
  void Remove(Node& node);
  void DeclareAbsent(std::string_view name);
  std::string MissingName(const ObjectRef& object) const;
  void NoteChangeOfMissing(const ObjectRef& object);
  void Slip(const std::string& what) const;
  void RefreshText(Node& node);
  bool IsPaused(const Node& node) const;
  bool IsRunning(const Node& node) const;

  Platform& platform_;
  std::unique_ptr<Index> index_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<Players> players_;
  std::unique_ptr<SceneFiles> files_;
  std::vector<Node*> layers_;
  uint64_t revision_ = 0;
  bool level_paused_ = false;
  // The answer of the last hit test, good while nothing has changed and no time has passed.
  struct LastHit {
    uint64_t revision = 0;
    Vec2 point;
    ObjectRef except;
    ObjectRef hit;
  };
  std::optional<LastHit> last_hit_;
};

}  // namespace curio
