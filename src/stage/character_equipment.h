#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "objects/player_equip_look.h"

namespace vaelmoor {

class jObject_Player;

// Where one of E0..E10 lies in a character message and the byte of its show flag (0: none).
// An id offset of 0 names an id the message does not carry.
struct EquipField {
  size_t at;
  size_t showFlag;
};
using EquipFields = std::array<EquipField, 11>;

// Zeroes in place every id whose show flag is 0.
void MaskHiddenEquipment(uint8_t* message, const EquipFields& fields);
// The ids E0..E10 of a message (0 for an id it does not carry).
PlayerEquipIds EquipIdsAt(const uint8_t* message, const EquipFields& fields);
// E0..E9 and the base look into the player's equipment array; E10 too with `withLast`.
void StoreEquipIds(jObject_Player& player, const PlayerEquipIds& ids, int32_t baseLook,
                   bool withLast);
// The stored equipment array as the look operations take it.
PlayerEquipIds StoredEquipIds(const jObject_Player& player);

}  // namespace vaelmoor
