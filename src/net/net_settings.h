#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// Every value of the network layer that the protocol leaves to us lives here, once, with its
// default. The application shell may replace them at start-up before any link opens; none of
// them is ever written to the log.
struct NetSettings {
  // Key B of the field and messenger ciphers, set at start-up; the messenger sets its key B to
  // these again when its session opens.
  std::array<uint32_t, 2> field_key_b{0x7C3E19A5u, 0x2D84F6B1u};
  std::array<uint32_t, 2> messenger_key_b{0x4F1A8C63u, 0xE2B75D09u};
  // Blocking connects give up after this long.
  uint32_t connect_timeout_ms = 5000;
  // A guild mark the messenger has not sent yet is asked for again after this long.
  uint32_t guild_mark_retry_ms = 30000;
};

// Fixed values of the messenger frame that both ends must share: the start value of the check
// byte and the sequence number the program starts from.
inline constexpr uint8_t kMessengerCheckSeed = 0x5A;
inline constexpr uint16_t kMessengerFirstSequence = 1;

// Process-wide settings; read from any thread, replaced only on the main thread at start-up.
const NetSettings& GetNetSettings();
void SetNetSettings(const NetSettings& settings);

}  // namespace vaelmoor
