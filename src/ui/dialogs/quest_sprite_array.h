#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "resources/sprite.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

// The quest windows' own sprites: the quest journal's background, tabs, check boxes and letter
// buttons, and the pictures the quest tree and the daily-mission displays draw. Indices 0 to 22;
// 20 and 21 are never filled.
inline constexpr int32_t kQuestSpriteCount = 23;
std::array<jSprite, kQuestSpriteCount>& QuestSpriteArray();

// The files of the array by index.
std::span<const GuiSpriteFile> QuestSpriteFiles();
// The entry that holds the file; null for a file the array does not hold.
jSprite* QuestSprite(std::u16string_view file);
// Loads every file of the list into its entry (InitFeatureWindows); a file that does not load
// leaves its entry empty.
void LoadQuestSprites();

}  // namespace vaelmoor
