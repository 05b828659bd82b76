#pragma once

#include "objects/monster_contact_port.h"

namespace vaelmoor {

// The monsters' contact steps over the scene: the own pet in slot 0 of the first pet pool, the
// scene's box tests, and the stage's monster handler, which gets a client-side monster's message
// 56 as the field link would hand it over. The floating damage numbers are not part of the
// stage yet and show nothing.
class StageMonsterContact final : public MonsterContactPort {
 public:
  jObject_PET* SummonedPet() override;
  bool TouchesPet(const jObject_Monster& monster, const jObject_PET& pet, int32_t boxList) override;
  bool TouchesPlayer(const jObject_Monster& monster, const jObject_Player& player) override;
  void OnMonsterAction(const uint8_t* message) override;
  void SpawnDamageNumber(int32_t kind, int32_t value, int32_t x, int32_t y, int32_t layer, float dx,
                         float dy, int32_t flag) override;
};

}  // namespace vaelmoor
