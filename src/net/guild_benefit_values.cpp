/*
 * Reads the guild values from the messenger's raw records on each call and keeps no copy.
 */
#include "net/guild_benefit_values.h"

#include "net/wire_bytes.h"

namespace vaelmoor {

int32_t GuildInfoLevel(const CMessengerServer& link) {
  // The unsigned word is taken as signed: FF FF FF FF reads as -1.
  return static_cast<int32_t>(GetLe32(link.guildInfo.data() + 8));
}

int32_t GuildInfoFund(const CMessengerServer& link) {
  return static_cast<int32_t>(GetLe32(link.guildInfo.data() + 12));
}

int64_t GuildBenefitsMoney(CMessengerServer& link) {
  const uint8_t* record = link.Records().guildBenefits.data();
  return static_cast<int64_t>(GetLe64(record + 2));
}

}  // namespace vaelmoor
