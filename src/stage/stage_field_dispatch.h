#pragma once

#include "field/field_dispatch_port.h"

namespace vaelmoor {

// The field messages of later subsystems that the stage answers: the dungeon message (481), the
// pet A value (263) and the information update (545).
class StageFieldDispatch final : public FieldDispatchPort {
 public:
  void FieldCase(uint32_t id, const uint8_t* message, size_t available) override;
  // The relay's own mana value (752): the relay takes it only from the relay server, never
  // straight from a peer (it names no slot), so it is trusted here.
  void RelayHandler(const char* handler, const uint8_t* record, int32_t size) override;
  void AnswerPeerSync(int32_t) override;
};

}  // namespace vaelmoor
