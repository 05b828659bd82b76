#pragma once

#include "stage/combat_messages_port.h"

namespace vaelmoor {

// The stage's combat messages answered by the combat handlers: a record shorter than its
// message is refused; nothing without a stage.
class CombatMessages final : public CombatMessagesPort {
 public:
  void OnSoulChange(const uint8_t* record, size_t size) override;
  void OnPositionCorrect(const uint8_t* record, size_t size) override;
  void TickFieldDamage() override;
};

}  // namespace vaelmoor
