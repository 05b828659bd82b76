#pragma once

#include <cstdint>
#include <vector>

#include "world/world_canvas.h"
#include "world/world_select_screen.h"

namespace vaelmoor::world {

// The storage courier the stage makes on entry: the doll (id 9232061) whose files the client's
// doll path list names below the pet folder, and the storage icon it throws (item 8890121),
// which sits in the consumables' icon pack. The doll walks in motion 0 and throws in motion 1.
inline constexpr int32_t kWorldCourierDollId = 9232061;
inline constexpr int32_t kWorldCourierItemId = 8890121;
inline constexpr const char* kWorldCourierDollStem = "Data/OBJ/PET/Ydoll_061_1";
// The doll is 36 x 44, its feet on its position; colours no other art of the world uses, so
// that a picture finds the doll and the icon.
inline constexpr int32_t kWorldCourierDollWidth = 36;
inline constexpr int32_t kWorldCourierDollHeight = 44;
inline constexpr Canvas::Colour kWorldCourierDollColour{250, 150, 190, 255};
inline constexpr Canvas::Colour kWorldCourierIconColour{40, 110, 250, 255};
inline constexpr Canvas::Colour kWorldCourierRingColour{190, 250, 215, 255};
// Enough motions for every one a pet object's routines select (0 to 13).
inline constexpr int32_t kWorldCourierDollMotions = 14;

// The doll's sprite and motion files; paths relative to the working directory.
std::vector<WorldFile> CourierDollFiles();
// The storage icon, 32 x 32: a ring round a small chest with its lid and lock, clear between
// them.
Canvas CourierIcon();

}  // namespace vaelmoor::world
