#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Relay 39 or 385 with the kite marker 255 (MyStage::OnPeerKiteMove and
// MyStage::OnPeerKiteMove385), 48 bytes: +12 sender, +16 f32 x, +20 f32 y, +24 f32 and +28 i8
// the kite's stretch steps, +32 guild id + 1, +36 i16 bonus kind x 1000 + side id + 1, +40
// series item step. Only a sender flying a kite: it takes the guild, side and bonus kind, its
// kite grows by the steps (both 0: shrinks) and hangs at the sender's screen place. A short
// copy or a position or stretch out of range changes nothing. Main thread, inside a receive
// step.
void OnPeerKiteMove(const uint8_t* record, size_t size);

}  // namespace vaelmoor
