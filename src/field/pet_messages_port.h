#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What a scene pet object shows of itself to the pet messages.
struct FieldPetObject {
  bool exists = false;
  bool shown = false;
  int32_t state = 0;  // 2 while leaving
};

// What the pet and carried-object messages (258 to 323) ask of the own pet records, the
// scene's pet pools, the carried object and the stage. Pet slot 1 is pet A, 2 pet B; an owner
// is a character index. Main thread, inside a receive step.
// Implemented by: stage/
class PetMessagesPort {
 public:
  virtual ~PetMessagesPort() = default;
  // The own pet records of MyInfoState (id above 0 when the pet exists).
  virtual bool OwnPetRecordExists(int32_t slot) = 0;
  virtual void SetOwnPetRecordName(int32_t slot, const std::string& narrow,
                                   const std::u16string& wide) = 0;
  virtual void SetOwnPetRecordStatus(int32_t value) = 0;
  virtual void ClearOwnPetRecordSecondValue() = 0;
  // The owner's pet object of pool A (slot 1) or B (slot 2): FindPetByOwnerId and
  // FindPetBByOwnerId with 0.
  virtual FieldPetObject OwnersPet(int32_t owner, int32_t slot) = 0;
  virtual void SetPetDisplayName(int32_t owner, int32_t slot, const std::u16string& name) = 0;
  // On the owner's pool-A object: SetStatusValue, the mode value, and the leaving state
  // (state 2, fade value 255.0).
  virtual void SetPetStatusValue(int32_t owner, int32_t value) = 0;
  virtual void SetPetModeValue(int32_t owner, int32_t value) = 0;
  virtual void StartPetLeaving(int32_t owner) = 0;
  // Pool A slot 0, the own pet.
  virtual FieldPetObject OwnPetObject() = 0;
  virtual void SetOwnPetObjectStatus(int32_t value) = 0;
  // MyStage::OnPetGrowth with the 20-byte copy of 259.
  virtual void OnPetGrowth(const uint8_t* record) = 0;
  // The carried object: the first pet-pool object that exists and is shown.
  virtual bool CarriedObjectExists() = 0;
  virtual void CarriedObjectFollowsOwnPlayer() = 0;
  // Follows the shown player of the 250 with this server id; false (nothing done) without one.
  virtual bool CarriedObjectFollowsPlayer(int32_t server_id) = 0;
  // Follows the ground holder (the shown player with server id 99999999), stands at (x, y) with
  // both speeds and the speed flag 0 and action 0; false (nothing done) without a holder.
  virtual bool CarriedObjectDropsAt(int32_t x, int32_t y) = 0;
};

// Installed until the owner installs its own: no records, no pets, no carried object.
class NullPetMessagesPort final : public PetMessagesPort {
 public:
  bool OwnPetRecordExists(int32_t) override { return false; }
  void SetOwnPetRecordName(int32_t, const std::string&, const std::u16string&) override {}
  void SetOwnPetRecordStatus(int32_t) override {}
  void ClearOwnPetRecordSecondValue() override {}
  FieldPetObject OwnersPet(int32_t, int32_t) override { return {}; }
  void SetPetDisplayName(int32_t, int32_t, const std::u16string&) override {}
  void SetPetStatusValue(int32_t, int32_t) override {}
  void SetPetModeValue(int32_t, int32_t) override {}
  void StartPetLeaving(int32_t) override {}
  FieldPetObject OwnPetObject() override { return {}; }
  void SetOwnPetObjectStatus(int32_t) override {}
  void OnPetGrowth(const uint8_t*) override {}
  bool CarriedObjectExists() override { return false; }
  void CarriedObjectFollowsOwnPlayer() override {}
  bool CarriedObjectFollowsPlayer(int32_t) override { return false; }
  bool CarriedObjectDropsAt(int32_t, int32_t) override { return false; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetPetMessagesPort(PetMessagesPort* port);
PetMessagesPort& GetPetMessagesPort();

}  // namespace vaelmoor
