#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// MyStage::TickFieldDamage: on every drawn frame whose field-damage counter is a multiple of 40,
// up to 1000 HP drained (never below 1), told to the peers and the relay (message 45) and to the
// field server (message 70). The stage's draw calls it while the map drains and HP is above 1.
// Main thread.
void TickFieldDamage(MyStage& stage);
// The HP a drain takes from `hp`.
int32_t FieldDamageOf(int32_t hp);

}  // namespace vaelmoor
