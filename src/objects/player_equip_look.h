#pragma once

#include <cstdint>
#include <span>

#include "objects/player_object.h"

namespace vaelmoor {

// The item ids a player is dressed from; 0 (or an id outside its part's band) leaves that part
// empty. A hat takes the hair layer's place.
struct PlayerEquipIds {
  int32_t weapon = 0;
  int32_t dress = 0;
  int32_t dress2 = 0;
  int32_t mantle = 0;
  int32_t hair = 0;
  int32_t hat = 0;
  int32_t eye = 0;
  int32_t face = 0;
  int32_t face2 = 0;
  int32_t hairAccessory = 0;
  int32_t weaponAccessory = 0;
};

// The eleven ids of a look kept as words, in PlayerEquipIds' order.
PlayerEquipIds EquipIdsFromWords(std::span<const int32_t, 11> words);

// Whether `id` lies in the item band of equipment slot 0..10 (E0..E10 in PlayerEquipIds'
// order); false for another slot.
bool InEquipBand(int32_t slot, int32_t id);

// One layer through the player's own setter (the weapon's with its player flag 1); false for a
// layer that has none.
bool SetEquipLayer(jObject_Player& player, jObject_Player::LayerIndex index, jSprite* sprite,
                   jMotionSet* motions);

// Loads one part from the avatar packs into its layer, at the player's place and with its
// item id.
void DressEquipLayer(jObject_Player& player, jObject_Player::LayerIndex index, int32_t id);

// The stage's dressing of a player from its equipment: the layers are reset, each part in its
// band is loaded from the avatar packs, then (with `withCostume`) the event stage may override
// the costume. False only for a null player. Main thread.
bool ApplyPlayerEquipLook(jObject_Player* player, const PlayerEquipIds& ids,
                          bool withCostume = true);

}  // namespace vaelmoor
