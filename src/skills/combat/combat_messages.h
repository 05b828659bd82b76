#pragma once

#include "stage/combat_messages_port.h"

namespace vaelmoor {

// The stage's combat messages answered by the combat handlers: a record shorter than its
// message is refused; nothing without a stage.
class CombatMessages final : public CombatMessagesPort {
 public:
  void OnSoulChange(const uint8_t* record, size_t size) override;
  void OnPositionCorrect(const uint8_t* record, size_t size) override;
  void OnConditionEnd(const uint8_t* record, size_t size) override;
  void OnToggleSkillState(const uint8_t* record, size_t size) override;
  void OnTransform(const uint8_t* record, size_t size) override;
  void TickFieldDamage() override;
};

// The duel, aura and shadow messages as the field registry hands them (166, 167, 381, 391), and
// the trade reply (147) as the trade port does: each read into the dispatcher's copy of its size
// (bytes it lacks keep the message's defaults); nothing without a stage.
void OnDuelStartMessage(const uint8_t* message, size_t available);
void OnDuelEndMessage(const uint8_t* message, size_t available);
void OnAuraEffectMessage(const uint8_t* message, size_t available);
void OnPlayerShadowMessage(const uint8_t* message, size_t available);
void OnTradeReplyMessage(const uint8_t* message, size_t available);

}  // namespace vaelmoor
