#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The relay messages other clients' pets send to keep their followers in step: the speed with
// the facing (271), the line a pet says (280), and the defence, spell and skill messages
// (274, 276, 278) that only look the pet up. A message for an owner without a pet is dropped.
// Main thread, inside a receive step.
class PetRelayHandlers {
 public:
  // 32 bytes: +12 owner id, +16 facing, +20 f32 speed. Hidden pets are passed over.
  static void On_UDP_PetSpeed_C(const uint8_t* record, size_t size);
  // +12 owner id; nothing else is done with them.
  static void On_UDP_PetDefence_C(const uint8_t* record, size_t size);
  static void On_UDP_PetSpell_C(const uint8_t* record, size_t size);
  static void On_UDP_PetSkill_C(const uint8_t* record, size_t size);
  // 24 bytes: +12 owner id, +16 say kind, +20 line index. Hidden pets speak too.
  static void On_UDP_PetSay_C(const uint8_t* record, size_t size);
};

}  // namespace vaelmoor
