/*
 * Answers the scripts from the current guild and war state on each call, with nothing cached.
 */
#include "features/guild_war/script_guild_adapter.h"

#include "net/net_state.h"
#include "stage/stage_state.h"
#include "ui/events/guild_messenger_common.h"

namespace vaelmoor {

int32_t ScriptGuildAdapter::GuildIndex() {
  return OwnGuildId();
}

int32_t ScriptGuildAdapter::GuildGrade() {
  return OwnGuildRank();
}

int32_t ScriptGuildAdapter::AllianceIndex() {
  return OwnAllianceId();
}

int32_t ScriptGuildAdapter::AllianceLeader() {
  return OwnAllianceLeader();
}

// The cast keeps the low eight bits, so phases must stay within 0 to 255.
uint8_t ScriptGuildAdapter::CastleWarPhase() {
  return static_cast<uint8_t>(MessengerWarState.state);
}

}  // namespace vaelmoor
