#pragma once

#include <cstdint>

namespace vaelmoor {

// The own guild as the messenger's guild state answer (3322) gives it: guild id, grade in the
// guild, alliance id, the alliance value players carry, and the alliance flag; -1 means none.
struct MyGuildInfoRecord {
  int32_t guildId = -1;
  int32_t grade = -1;
  int32_t allianceId = -1;
  int32_t allianceCode = -1;
  int32_t allianceFlag = 0;
};
static_assert(sizeof(MyGuildInfoRecord) == 20);

// Lives in the network folder's state (net_state.h); main thread.
extern MyGuildInfoRecord& MyGuildInfo;

}  // namespace vaelmoor
