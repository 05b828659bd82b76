#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/world_canvas.h"

namespace vaelmoor::world {

// The cash shop's pictures: its back, frame, display stand, digits, dialogs, buttons and tabs
// (frame k is the look the select screen's button motion sets show in motion k), laid out where the
// shop draws and clicks them (the shop's origin is (112, 84) on the 1024 x 768 screen).
const std::vector<std::string>& CashShopSpriteNames();
std::optional<std::vector<Canvas>> CashShopArt(const std::string& name);

}  // namespace vaelmoor::world
