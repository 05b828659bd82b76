#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

class jObject;

// Draws `icon` above each shown player whose server id is listed (the own player included),
// 20 px left of and 65 px above its screen position; ids of 0 or below are free slots. The
// position is already on the screen, so the icon draws in a view at the origin.
void DrawIconOverPlayers(jObject& icon, std::span<const int32_t> ids);

}  // namespace vaelmoor
