/*
 * Receives raw relay records and passes them as typed messages to the movement, damage, attack,
 * skill and condition handlers. Each entry first asks StageFor for the stage, which also rejects
 * short records, then copies the bytes into a fixed-size message. Movement messages must pass a
 * check of their numbers before they reach an object. Attacks, skills and spells of players are
 * first offered to the own-echo code, which can consume them.
 */
#include "skills/combat/player_relay.h"

#include "field/checked_record.h"
#include "skills/combat/own_echo.h"
#include "skills/combat/peer_kite_move.h"
#include "skills/combat/player_attack_sync.h"
#include "skills/combat/player_condition.h"
#include "skills/combat/player_damage.h"
#include "skills/combat/player_movement.h"
#include "skills/combat/player_skill_sync.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

// The stage, when there is one and the copy holds the header and the sender.
MyStage* StageFor(const uint8_t* record, size_t size) {
  // A null result covers a missing record, a record under 16 bytes and a missing stage alike, so
  // callers need one test.
  return record != nullptr && size >= 16 ? g_pMyStage : nullptr;
}

}  // namespace

void OnRelayPlayerMove(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  // The kite marker: the move drags the sender's kite, not the sender.
  if (size > 29 && record[29] == 255) {
    OnPeerKiteMove(record, size);
    return;
  }
  // A record of 29 bytes or fewer cannot hold the marker and is treated as an ordinary move.
  const auto m = CopiedRecord<PlayerMoveMsg>(record, size);
  // The offsets belong to this message's layout, so a changed field position has to be carried
  // over here. A refused message is dropped whole, before anything is written.
  if (WireNumbersOk(m, 16, {24})) OnPlayerMove(*stage, m);
}

void OnRelayPlayerMoveTo(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = CopiedRecord<PlayerMoveToMsg>(record, size);
  if (WireNumbersOk(m, 20, {28})) OnPlayerMoveTo(*stage, m);
}

void OnRelayPlayerSpeed(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  // The sender's position at 24 is not read.
  const auto m = CopiedRecord<PlayerSpeedMsg>(record, size);
  if (WireNumbersOk(m, 0, {20})) OnPlayerSpeed(*stage, m);
}

void OnRelayPlayerJump(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = CopiedRecord<PlayerJumpMsg>(record, size);
  if (WireNumbersOk(m, 20, {28, 32})) OnPlayerJump(*stage, m);
}

void OnRelayShadowWarp(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = CopiedRecord<ShadowWarpMsg>(record, size);
  if (WireNumbersOk(m, 16, {})) OnShadowWarp(*stage, m);
}

void OnRelayPlayerPlace(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = CopiedRecord<PlayerPlaceMsg>(record, size);
  if (WireNumbersOk(m, 16, {28})) OnPlayerPlace(*stage, m);
}

void OnRelayPlayerDamage(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  OnPlayerDamage(*stage, InitialisedRecord<PlayerDamageMsg>(record, size));
}

void OnRelayPlayerAttack(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  // The null test must stay first, because the echo call dereferences the stage. When the echo
  // code returns true the record is finished and the general handler does not see it.
  if (stage == nullptr || OnOwnAttackEcho(*stage, record, size)) return;
  OnPlayerAttack(*stage, 43, CopiedRecord<PlayerAttackMsg>(record, size));
}

// Shadows skip the echo test. The number 387 tells the shared handler that the attacker is a
// shadow.
void OnRelayShadowAttack(const uint8_t* record, size_t size) {
  if (MyStage* stage = StageFor(record, size))
    OnPlayerAttack(*stage, 387, CopiedRecord<PlayerAttackMsg>(record, size));
}

void OnRelayPlayerDefence(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  OnPlayerDefence(*stage, InitialisedRecord<PlayerDefenceMsg>(record, size));
}

void OnRelayPlayerSkill(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  // The own use of a skill ends here when OnOwnSkillUse claims it; what remains goes on as message
  // 49.
  if (stage == nullptr || OnOwnSkillUse(*stage, record, size)) return;
  OnPlayerSkill(*stage, 49, InitialisedRecord<PlayerSkillMsg>(record, size));
}

void OnRelayShadowSkill(const uint8_t* record, size_t size) {
  if (MyStage* stage = StageFor(record, size))
    OnPlayerSkill(*stage, 388, InitialisedRecord<PlayerSkillMsg>(record, size));
}

void OnRelayPlayerSpell(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  // Same order as for skills: the stage test guards the dereference, then the own spell is
  // filtered out before message 46 is played.
  if (stage == nullptr || OnOwnSpell(*stage, record, size)) return;
  OnPlayerSpell(*stage, 46, InitialisedRecord<PlayerSpellMsg>(record, size));
}

void OnRelayShadowSpell(const uint8_t* record, size_t size) {
  if (MyStage* stage = StageFor(record, size))
    OnPlayerSpell(*stage, 389, InitialisedRecord<PlayerSpellMsg>(record, size));
}

void OnRelayPlayerCondition(const uint8_t* record, size_t size) {
  // No number check is made here; OnPlayerCondition itself refuses status kinds outside 1 to 67.
  if (MyStage* stage = StageFor(record, size))
    OnPlayerCondition(*stage, InitialisedRecord<PlayerConditionMsg>(record, size));
}

}  // namespace vaelmoor
