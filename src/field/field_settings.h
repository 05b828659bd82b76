#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// Values of the field protocol that are ours to choose, in one place; the shell may replace them
// at start-up before any link opens (main thread). None is ever logged.
struct FieldSettings {
  // The modulus shared with the field server: the send-serial step is the entry serial modulo it.
  uint32_t serial_step_modulus = 97;
  // Local address the relay socket binds to ("0.0.0.0" is every interface).
  std::string udp_bind_address = "0.0.0.0";
  // The first relay port tried; the search goes up from here.
  uint16_t udp_first_port = 8000;
  // How many ports the search tries before giving up without a socket.
  uint32_t udp_port_attempts = 200;
  // The operating-system version the field-entry reply reports as major.minor (0.0: none).
  uint32_t reported_os_major = 0;
  uint32_t reported_os_minor = 0;
  // The build number this client is made as for its service area; the field server's entry
  // message must carry the same one.
  uint32_t client_build_number = 1;
  // How far beyond the current map's edges a position from a message may lie (pixels), and the
  // largest speed (pixels a frame) a message may carry.
  double wire_position_margin = 2048.0;
  double wire_speed_limit = 256.0;
};

const FieldSettings& GetFieldSettings();
void SetFieldSettings(const FieldSettings& settings);

}  // namespace vaelmoor
