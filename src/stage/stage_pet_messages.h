#pragma once

#include <cstdint>
#include <string>

#include "field/pet_messages_port.h"

namespace vaelmoor {

// The pet and carried-object messages on the own state's pet records and the scene's pet pools.
// The status value of a pet is its first value, the mode value its second. Main thread.
class StagePetMessages final : public PetMessagesPort {
 public:
  bool OwnPetRecordExists(int32_t slot) override;
  // The records keep the wide name; the narrow one is the message's own.
  void SetOwnPetRecordName(int32_t slot, const std::string& narrow,
                           const std::u16string& wide) override;
  void SetOwnPetRecordStatus(int32_t value) override;
  void ClearOwnPetRecordSecondValue() override;
  FieldPetObject OwnersPet(int32_t owner, int32_t slot) override;
  void SetPetDisplayName(int32_t owner, int32_t slot, const std::u16string& name) override;
  void SetPetStatusValue(int32_t owner, int32_t value) override;
  void SetPetModeValue(int32_t owner, int32_t value) override;
  void StartPetLeaving(int32_t owner) override;
  FieldPetObject OwnPetObject() override;
  void SetOwnPetObjectStatus(int32_t value) override;
  // The 20-byte copy of 259 on the stage: PetGradeHandler.
  void OnPetGrowth(const uint8_t* record) override;
  bool CarriedObjectExists() override;
  void CarriedObjectFollowsOwnPlayer() override;
  bool CarriedObjectFollowsPlayer(int32_t server_id) override;
  bool CarriedObjectDropsAt(int32_t x, int32_t y) override;
};

}  // namespace vaelmoor
