#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Monster;
class jObject_PET;
class jObject_Player;

// What the monsters' contact steps ask of the scene and the stage: the own summoned pet (slot 0
// of the first pet pool), the touch tests of a monster against a pet box list or another
// player, the monster action handler that client-side
// monsters feed their hits to (field message 56, 96 bytes), and the floating damage numbers.
// The null twin has no pet, reports no touch, handles and shows nothing. Main
// thread.
// Implemented by: stage/
class MonsterContactPort {
 public:
  virtual ~MonsterContactPort() = default;
  virtual jObject_PET* SummonedPet() = 0;
  // jProject::TestTouchPet with box list 1 or 2.
  virtual bool TouchesPet(const jObject_Monster& monster, const jObject_PET& pet,
                          int32_t boxList) = 0;
  // jProject::TestTouchPlayer with (0, 0, 0.0, 0.0).
  virtual bool TouchesPlayer(const jObject_Monster& monster, const jObject_Player& player) = 0;
  // MyStage::OnMonsterAction with a built message 56.
  virtual void OnMonsterAction(const uint8_t* message) = 0;
  // MyStage::SpawnDamageNumber.
  virtual void SpawnDamageNumber(int32_t kind, int32_t value, int32_t x, int32_t y, int32_t layer,
                                 float dx, float dy, int32_t flag) = 0;
};

class NullMonsterContactPort final : public MonsterContactPort {
 public:
  jObject_PET* SummonedPet() override { return nullptr; }
  bool TouchesPet(const jObject_Monster&, const jObject_PET&, int32_t) override { return false; }
  bool TouchesPlayer(const jObject_Monster&, const jObject_Player&) override { return false; }
  void OnMonsterAction(const uint8_t*) override {}
  void SpawnDamageNumber(int32_t, int32_t, int32_t, int32_t, int32_t, float, float,
                         int32_t) override {}
};

// The installed port (main thread); null restores NullMonsterContactPort. Not owned.
void SetMonsterContactPort(MonsterContactPort* port);
MonsterContactPort& GetMonsterContactPort();

}  // namespace vaelmoor
