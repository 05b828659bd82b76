#pragma once

#include <string>
#include <vector>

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

// The emoticon packs, which sit in the interface folder the resource-path table names.
const std::vector<std::string>& EmoticonPackNames();

}  // namespace vaelmoor::world
