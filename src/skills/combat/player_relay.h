#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_dispatch_port.h"

namespace vaelmoor {

// The relay handlers of the players' movement and hit reports, reached through the field
// dispatcher's port. The relay table names them as the peer handlers; they are routed by message
// id to the stage's combat operations:
//   39, 385 PlayerMove (not a route move)  -> MyStage::OnPlayerMove
//   40 PlayerMoveTo                        -> MyStage::OnPlayerMoveTo
//   41, 384 PlayerSpeed                    -> MyStage::OnPlayerSpeed
//   42, 386 PlayerJump                     -> MyStage::OnPlayerJump
//   390 SPlayerWarp                        -> MyStage::OnShadowWarp
//   744 peer position                      -> MyStage::OnPlayerPlace
//   45 PlayerDamage                        -> MyStage::OnPlayerDamage
//   43 PlayerAttack, own character         -> OnOwnAttackEcho
//   49 PlayerSkill, own character          -> OnOwnSkillUse (not a spirit's)
// Everything else, and everything without a stage, goes on to the dispatch installed before.
// Main thread.
class PlayerRelayDispatch final : public FieldDispatchPort {
 public:
  // The dispatch that handles the rest; not owned, null for the null dispatch. Chaining to
  // itself is ignored.
  void Chain(FieldDispatchPort* next);

  void FieldCase(uint32_t id, const uint8_t* message, size_t available) override;
  void RelayHandler(const char* handler, const uint8_t* record, int32_t size) override;
  void AnswerPeerSync(int32_t sender) override;

 private:
  // True when the record was one of the combat messages.
  static bool Route(const uint8_t* record, size_t size);
  FieldDispatchPort& Next();

  FieldDispatchPort* next_ = nullptr;
};

}  // namespace vaelmoor
