/*
 * Turns the default settings into those of this run and builds the client's command line from
 * them. The environment is read once, on the first GetWorldSettings call, and later calls share
 * that result.
 */
#include "world/world_settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vaelmoor::world {

WorldSettings ShiftedWorldSettings(const char* shift_text, std::string& error) {
  WorldSettings settings;
  if (shift_text == nullptr || *shift_text == '\0') return settings;
  uint16_t shift = 0;
  const char* end = shift_text + std::strlen(shift_text);
  // Parsing into 16 bits refuses signs, leading spaces and values such as 70000, and the end check
  // refuses trailing text such as "12x".
  const auto [last, result] = std::from_chars(shift_text, end, shift);
  if (result != std::errc() || last != end || shift > 1000) {
    error = "VAELMOOR_WORLD_PORT_SHIFT must be a number from 0 to 1000; the ports stay";
    return settings;
  }
  // With the default ports the largest shift gives 15140 + 1000 = 16140, well within 16 bits.
  for (uint16_t* port :
       {&settings.server_port, &settings.channel_base_port, &settings.messenger_port,
        &settings.field_base_port, &settings.relay_port}) {
    *port = static_cast<uint16_t>(*port + shift);
  }
  return settings;
}

const WorldSettings& GetWorldSettings() {
  static const WorldSettings settings = [] {
    std::string error;
    WorldSettings shifted = ShiftedWorldSettings(std::getenv("VAELMOOR_WORLD_PORT_SHIFT"), error);
    if (!error.empty()) std::fprintf(stderr, "world: %s\n", error.c_str());
    return shifted;
  }();
  return settings;
}

// Words are split by single spaces, so a setting that contained a space would push the later words
// out of place.
std::string BuildLaunchLine(LaunchForm form, const WorldSettings& settings) {
  if (form == LaunchForm::kArea) {
    return "KOREA " + settings.server_address + " " + std::to_string(settings.server_port) + " " +
           settings.login_kind;
  }
  // Words 3 and 5 carry the account, word 11 the partner code; the rest are placeholders.
  return "INET - " + settings.account_id + " - " + settings.password + " - - - - - " +
         settings.partner_code;
}

}  // namespace vaelmoor::world
