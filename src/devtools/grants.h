#pragma once

// Cheats that hand out collectibles. Each grants only the open steps of the progress type in play.

#include <string_view>

namespace curio {

class World;

void GrantCollectItems(World& world, std::string_view except_step = {});
void GrantCoins(World& world);
void GrantMorphItems(World& world, std::string_view except_step = {});

}  // namespace curio
