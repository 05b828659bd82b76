#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

// How a relay message changes its sender's peer slot: not at all, learnt from a direct sender,
// set to the given address, or (type 37) a new port.
enum RelayAddressRule : uint8_t { kRelayAddressNone, kRelayLearn, kRelaySet, kRelayPort };
// A condition under which the handler runs.
enum RelayGate : uint8_t { kRelayAlways, kRelayInParty, kRelayBoardGame };

// One relay message type: the leading bytes its handler gets, where its sender index stands
// (-1: not tested), the handler that answers it (and the one for a byte 29 of 255; names for the
// reader only: the relay message registry finds the handler by type), the condition and the
// slot rule. A row without a handler has only its slot rule.
struct RelayRow {
  uint16_t type;
  const char* name;
  uint16_t copy;
  int8_t index_at;
  const char* handler;
  const char* handler_at_255;
  RelayGate gate;
  RelayAddressRule address;
};

inline constexpr uint16_t kRelayLargestCopy = 124;

// The row of `type`, or null for a type the relay drops.
const RelayRow* FindRelayRow(uint16_t type);
// Every row, by ascending type.
std::span<const RelayRow> RelayRows();

}  // namespace vaelmoor
