#pragma once

#include <string>

namespace curio {

enum class ProfileStatus { Selected, NoProfiles, DamagedList };

struct CurrentProfile {
  ProfileStatus status;
  std::string name;  // empty unless one is selected
};

}  // namespace curio
