/*
 * Moves equipment ids between a character message, the named fields of PlayerEquipIds and the
 * player's stored array. The order in Slots ties the three together: index i means the same id in
 * each. MaskHiddenEquipment has to run before EquipIdsAt for hidden items to read as 0.
 */
#include "stage/character_equipment.h"

#include "net/wire_bytes.h"
#include "objects/player_object.h"

namespace vaelmoor {
namespace {

// The pointers lead into the caller's `ids`, so they are valid only as long as it is.
std::array<int32_t*, 11> Slots(PlayerEquipIds& ids) {
  return {&ids.weapon, &ids.dress, &ids.dress2, &ids.mantle,        &ids.hair,           &ids.hat,
          &ids.eye,    &ids.face,  &ids.face2,  &ids.hairAccessory, &ids.weaponAccessory};
}

}  // namespace

void MaskHiddenEquipment(uint8_t* message, const EquipFields& fields) {
  for (const EquipField& f : fields)
    if (f.at != 0 && f.showFlag != 0 && message[f.showFlag] == 0) PutLe32(message + f.at, 0);
}

PlayerEquipIds EquipIdsAt(const uint8_t* message, const EquipFields& fields) {
  PlayerEquipIds ids;
  const std::array<int32_t*, 11> slots = Slots(ids);
  for (size_t i = 0; i < fields.size(); ++i)
    *slots[i] = fields[i].at != 0 ? static_cast<int32_t>(GetLe32(message + fields[i].at)) : 0;
  return ids;
}

void StoreEquipIds(jObject_Player& player, const PlayerEquipIds& ids, int32_t baseLook,
                   bool withLast) {
  PlayerEquipIds copy = ids;
  const std::array<int32_t*, 11> slots = Slots(copy);
  for (size_t i = 0; i < 10; ++i) player.m_equipIds[i] = *slots[i];
  // Without `withLast`, entry 10 keeps its earlier value; entry 11 holds the base look, which
  // StoredEquipIds does not read back.
  if (withLast) player.m_equipIds[10] = *slots[10];
  player.m_equipIds[11] = baseLook;
}

PlayerEquipIds StoredEquipIds(const jObject_Player& player) {
  PlayerEquipIds ids;
  const std::array<int32_t*, 11> slots = Slots(ids);
  for (size_t i = 0; i < 11; ++i) *slots[i] = player.m_equipIds[i];
  return ids;
}

}  // namespace vaelmoor
