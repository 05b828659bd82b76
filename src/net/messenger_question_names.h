#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The names (and the value) the messenger's questions keep for their answers: the invitation of
// kind 37504, the request of kind 37597 with its value, the guild name of kind 37543 and the
// member name of kind 37550. Empty while none is pending. Main thread.
struct MessengerQuestionNames {
  std::u16string inviteName;
  std::u16string requestName;
  uint32_t requestValue = 0;
  std::u16string guildName;
  uint8_t guildNamePending = 0;
  std::u16string leaveName;
};

}  // namespace vaelmoor
