#pragma once

#include <cstdint>

namespace vaelmoor {

// What the pets read and keep in the own character state: the summoned pet's id, the packed
// pet bonus value, the stamina frame counter with the summoned pet's stamina copy, the eleven
// speech cooldowns (one per topic), and their reset (with the counter beside the stamina
// counter) when the own pet is set up. The null twin answers no pet (0), bonus 0, counters 0,
// no room in the bags, and keeps nothing. Main thread.
// Implemented by: state/
class PetOwnStatePort {
 public:
  virtual ~PetOwnStatePort() = default;
  virtual int32_t SummonedPetId() = 0;
  virtual int32_t PackedPetBonus() = 0;
  virtual void ResetPetCounters() = 0;
  virtual int32_t StaminaTick() = 0;
  virtual void SetStaminaTick(int32_t frames) = 0;
  virtual void SetSummonedStamina(int32_t stamina) = 0;
  // Topic 0..10.
  virtual int32_t SpeechCooldown(int32_t topic) = 0;
  virtual void SetSpeechCooldown(int32_t topic, int32_t frames) = 0;
  // MyInfoState::HasRoomForItem: whether the bags take n of the item.
  virtual bool HasRoomForItem(int32_t itemId, int32_t count) = 0;
};

class NullPetOwnStatePort final : public PetOwnStatePort {
 public:
  int32_t SummonedPetId() override { return 0; }
  int32_t PackedPetBonus() override { return 0; }
  void ResetPetCounters() override {}
  int32_t StaminaTick() override { return 0; }
  void SetStaminaTick(int32_t) override {}
  void SetSummonedStamina(int32_t) override {}
  int32_t SpeechCooldown(int32_t) override { return 0; }
  void SetSpeechCooldown(int32_t, int32_t) override {}
  bool HasRoomForItem(int32_t, int32_t) override { return false; }
};

// The installed port (main thread); null restores NullPetOwnStatePort. Not owned.
void SetPetOwnStatePort(PetOwnStatePort* port);
PetOwnStatePort& GetPetOwnStatePort();

}  // namespace vaelmoor
