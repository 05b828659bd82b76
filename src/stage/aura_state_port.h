#pragma once

#include <cstdint>

namespace vaelmoor {

// The skill-aura status handlers that a character's appearance feeds with locally built
// messages (their feature folder implements them). `variant` tells apart the handlers of one
// type: 0 the first, 1 the second, 2 the third (types 400 and 402). Main thread.
// Implemented by: features/
class AuraStatePort {
 public:
  virtual ~AuraStatePort() = default;
  virtual void OnAuraState(uint16_t type, int32_t variant, const uint8_t* message,
                           uint16_t size) = 0;
};

// No aura handling yet: nothing is switched on.
class NullAuraStatePort final : public AuraStatePort {
 public:
  void OnAuraState(uint16_t, int32_t, const uint8_t*, uint16_t) override {}
};

// Not owned; null restores the null port.
void SetAuraStatePort(AuraStatePort* port);
AuraStatePort& GetAuraStatePort();

}  // namespace vaelmoor
