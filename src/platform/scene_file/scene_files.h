#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/look.h"

namespace curio {

class Platform;
class Scene;

// Turns scene files into objects. The format is described in docs/scenes.md.
class SceneFiles {
 public:
  SceneFiles(Platform& platform, Scene& scene);
  ~SceneFiles();

  void Load(std::string_view module_path);
  void EndLevel();

  // `plain` as changed by the stand-in picture of a resource, if a loaded file declares one.
  std::optional<Look> PictureLook(std::string_view resource, const Look& plain) const;
  // The resources that the loaded files give stand-in pictures, sorted.
  std::vector<std::string> Pictures() const;

 private:
  class Reader;
  struct Library;

  Platform& platform_;
  Scene& scene_;
  std::unique_ptr<Library> library_;
};

}  // namespace curio
