#pragma once

#include <string>
#include <vector>

#include "world/world_canvas.h"
#include "world/world_select_screen.h"

namespace vaelmoor::world {

// What the resource-loading chapter reads beyond the interface sprites: the sprite and motion
// packs of its effect groups (a few small records each, the number group's ten digits among
// them), the files it reads by path and the motion packs beside the item icons; also the three
// effect packs of the system dialogs' set-up.
std::vector<WorldFile> LoadingChapterFiles();

// The avatar packs the data start-up reads: one small part each, its id in the part's range
// (the weapon pack holds the world's two weapons); the mantle's motions in the pack layout.
std::vector<WorldFile> AvatarPackFiles();

// A character's body: a figure per frame, its arms swinging, in the body colour.
std::vector<Canvas> CharacterFigure(Canvas::Colour body);
// The body colours of the male and the female base character.
inline constexpr Canvas::Colour kMaleBodyColour{60, 90, 170, 255};
inline constexpr Canvas::Colour kFemaleBodyColour{170, 60, 110, 255};
// The 32 motions of a character's body over the four figure frames, the feet at the object's
// position: 0 stands, 1 walks, 2 runs, 3 to 8 are the jump, fall and landing poses.
std::vector<uint8_t> CharacterMotionBytes(const std::string& name);

// The emoticon packs, which sit in the interface folder the resource-path table names.
const std::vector<std::string>& EmoticonPackNames();

}  // namespace vaelmoor::world
