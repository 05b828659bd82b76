#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class CFieldServer;

// Message 134, the server's answer to a map change request: an accepted change applies the
// stage rules, records the destination, starts the stage's fade-out and clears what must not
// outlive the map; a refusal shows its box. A refusal made here (world event, entry allowance,
// capture, level cap) clears `run_end`. Main thread, inside a receive step.
void OnMapChangeReply(CFieldServer& link, const uint8_t* message, size_t available, bool& run_end);

}  // namespace vaelmoor
