#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Player;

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

// The stage's dressing of a player from its equipment: the layers are reset, each part in its
// band is loaded from the avatar packs, then the event stage may override the costume. False
// only for a null player. Main thread.
bool ApplyPlayerEquipLook(jObject_Player* player, const PlayerEquipIds& ids);

}  // namespace vaelmoor
