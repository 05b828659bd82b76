/*
 * Turns raw message bytes into typed messages and hands them, with the current stage, to the
 * combat handlers. Soul change and position correction demand a complete record; the other
 * messages accept a short one and fill the rest from the message's defaults. While g_pMyStage is
 * null, messages are dropped and the field damage tick does nothing.
 */
#include "skills/combat/combat_messages.h"

#include "field/checked_record.h"
#include "skills/combat/character_status_messages.h"
#include "skills/combat/character_step_messages.h"
#include "skills/combat/duel_messages.h"
#include "skills/combat/field_damage.h"
#include "skills/combat/player_shadow_message.h"
#include "skills/combat/soul_change.h"
#include "skills/combat/special_modes.h"
#include "skills/combat/trade_reply.h"
#include "stage/my_stage.h"

namespace vaelmoor {
void CombatMessages::OnSoulChange(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  // CheckedRecord tests for a null record itself, so only the stage is tested above.
  if (const auto m = CheckedRecord<FieldMsg609>(record, size))
    vaelmoor::OnSoulChange(*g_pMyStage, *m);
}

void CombatMessages::OnPositionCorrect(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  if (const auto m = CheckedRecord<FieldMsg1044>(record, size))
    vaelmoor::OnPositionCorrect(*g_pMyStage, *m);
}

void CombatMessages::OnConditionEnd(const uint8_t* record, size_t size) {
  // InitialisedRecord copies from the pointer without testing it, so null has to be stopped here.
  if (g_pMyStage == nullptr || record == nullptr) return;
  // The vaelmoor:: prefix is required: inside the class the plain name finds this member, which
  // takes other parameters, and not the free handler.
  vaelmoor::OnConditionEnd(*g_pMyStage, InitialisedRecord<ConditionEndMsg>(record, size));
}

void CombatMessages::OnToggleSkillState(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr || record == nullptr) return;
  vaelmoor::OnToggleSkillState(*g_pMyStage, InitialisedRecord<ToggleSkillStateMsg>(record, size));
}

void CombatMessages::OnTransform(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr || record == nullptr) return;
  vaelmoor::OnTransform(*g_pMyStage, InitialisedRecord<TransformMsg>(record, size));
}

void CombatMessages::TickFieldDamage() {
  if (g_pMyStage != nullptr) vaelmoor::TickFieldDamage(*g_pMyStage);
}

namespace {

// One registry message over its defaults, handed to its handler with the stage.
template <class Msg, void (*Handle)(MyStage&, const Msg&)>
void Route(const uint8_t* message, size_t available) {
  // The same two tests as in the members above, kept in one place for the five functions below.
  if (g_pMyStage == nullptr || message == nullptr) return;
  Handle(*g_pMyStage, InitialisedRecord<Msg>(message, available));
}

}  // namespace

// The message type and its handler are both template arguments, so a handler that takes another
// message type does not compile.
void OnDuelStartMessage(const uint8_t* message, size_t available) {
  Route<DuelStartMsg, &OnDuelStart>(message, available);
}

void OnDuelEndMessage(const uint8_t* message, size_t available) {
  Route<DuelEndMsg, &OnDuelEnd>(message, available);
}

void OnAuraEffectMessage(const uint8_t* message, size_t available) {
  Route<AuraEffectMsg, &OnAuraEffect>(message, available);
}

void OnPlayerShadowMessage(const uint8_t* message, size_t available) {
  Route<PlayerShadowMsg, &OnPlayerShadow>(message, available);
}

void OnTradeReplyMessage(const uint8_t* message, size_t available) {
  Route<TradeReplyMsg, &OnTradeReply>(message, available);
}

}  // namespace vaelmoor
