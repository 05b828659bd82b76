#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The relay handlers of the players' movement and hit reports, registered by type in
// InstallSkills. The relay table names them as the peer handlers; each hands the relay's copy
// to the stage's combat operation:
//   39, 385 PlayerMove                     -> MyStage::OnPlayerMove
//   39, 385 PlayerMove, kite marker 255    -> MyStage::OnPeerKiteMove
//   40 PlayerMoveTo                        -> MyStage::OnPlayerMoveTo
//   41, 384 PlayerSpeed                    -> MyStage::OnPlayerSpeed
//   42, 386 PlayerJump                     -> MyStage::OnPlayerJump
//   390 SPlayerWarp                        -> MyStage::OnShadowWarp
//   744 peer position                      -> MyStage::OnPlayerPlace
//   45 PlayerDamage                        -> MyStage::OnPlayerDamage
//   43 PlayerAttack, own character         -> OnOwnAttackEcho
//   43 PlayerAttack, another player        -> MyStage::OnPlayerAttack
//   387 PlayerAttack, a player shadow      -> MyStage::OnPlayerAttack
//   44 PlayerDefence                       -> MyStage::OnPlayerDefence
//   49 PlayerSkill, own character          -> OnOwnSkillUse (a spirit's: MyStage::OnPlayerSkill)
//   49, 388 PlayerSkill, others, shadows   -> MyStage::OnPlayerSkill, MyStage::OnShadowSkill
//   46 PlayerSpell, own character          -> OnOwnSpell
//   46, 389 PlayerSpell, others, shadows   -> MyStage::OnPlayerSpell, MyStage::OnShadowSpell
//   727 PlayerCondition                    -> MyStage::OnPlayerCondition
// Nothing without a stage or with a copy shorter than its header and sender. Main thread.
void OnRelayPlayerMove(const uint8_t* record, size_t size);
void OnRelayPlayerMoveTo(const uint8_t* record, size_t size);
void OnRelayPlayerSpeed(const uint8_t* record, size_t size);
void OnRelayPlayerJump(const uint8_t* record, size_t size);
void OnRelayShadowWarp(const uint8_t* record, size_t size);
void OnRelayPlayerPlace(const uint8_t* record, size_t size);
void OnRelayPlayerDamage(const uint8_t* record, size_t size);
void OnRelayPlayerAttack(const uint8_t* record, size_t size);
void OnRelayShadowAttack(const uint8_t* record, size_t size);
void OnRelayPlayerDefence(const uint8_t* record, size_t size);
void OnRelayPlayerSkill(const uint8_t* record, size_t size);
void OnRelayShadowSkill(const uint8_t* record, size_t size);
void OnRelayPlayerSpell(const uint8_t* record, size_t size);
void OnRelayShadowSpell(const uint8_t* record, size_t size);
void OnRelayPlayerCondition(const uint8_t* record, size_t size);

}  // namespace vaelmoor
