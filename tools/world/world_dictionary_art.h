#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/world_canvas.h"

namespace vaelmoor::world {

// The monster encyclopedia's pictures: the book the window shows, one monster picture a frame of
// the table's order, the nine piece masks, the grey page the client fills from the picture, and the
// completion animation. The client cuts and greys the pictures pixel by pixel in 16-bit textures,
// so these sprites are written in the 16-bit format.
inline constexpr int kDictionaryPictureWidth = 220;
inline constexpr int kDictionaryPictureHeight = 140;
const std::vector<std::string>& DictionarySpriteNames();
std::optional<std::vector<Canvas>> DictionaryArt(const std::string& name);
bool IsDictionaryPixelSprite(const std::string& name);

// The piece word the field server sends on arrival for the field monster (the file "mob.mdd"
// names it first): its high byte, doubled by the client, sets pieces 1, 2 and 4, its low byte
// pieces 6 and 8.
inline constexpr uint8_t kFieldMonsterPiecesHigh = 0x0B;
inline constexpr uint8_t kFieldMonsterPiecesLow = 0x05;

}  // namespace vaelmoor::world
