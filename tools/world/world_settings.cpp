#include "world/world_settings.h"

namespace vaelmoor::world {

const WorldSettings& GetWorldSettings() {
  static const WorldSettings settings;
  return settings;
}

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
