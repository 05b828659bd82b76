#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/world_canvas.h"

namespace vaelmoor::world {

// The map events' pictures: the Chaos war's icons, boards, digits and result pictures, the
// TraGr event's digits, boards and windows, the infinity dungeon's panels, digits and
// animations, the keyboard quiz's windows and the link buff panel. Frame counts and sizes are
// those the client's drawing reads (digit sprites hold one frame a digit).
const std::vector<std::string>& EventSpriteNames();
std::optional<std::vector<Canvas>> EventArt(const std::string& name);

// Motion files the events load beside a sprite of another name (both entry icons share one).
struct EventMotion {
  std::string name;
  int frames;
  int delay = 4;  // updates a frame
};
const std::vector<EventMotion>& EventSharedMotions();

}  // namespace vaelmoor::world
