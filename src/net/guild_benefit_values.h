#pragma once

#include <cstdint>

#include "net/messenger_server.h"

namespace vaelmoor {

// The guild values the benefits window reads from the messenger's records: the guild level
// and fund of the own guild information (3113, i32 at 8 and at 12), and the guild's 64-bit
// money of the benefits record (3915, at 2). Main thread.
int32_t GuildInfoLevel(const CMessengerServer& link = GetMessengerServer());
int32_t GuildInfoFund(const CMessengerServer& link = GetMessengerServer());
int64_t GuildBenefitsMoney(CMessengerServer& link = GetMessengerServer());

}  // namespace vaelmoor
