#pragma once

#include <array>
#include <cstdint>

#include "net/field_msg_header.h"

namespace vaelmoor {

// Message 71, header only: the own character's death (or its spent status value) told to the
// field server. Carries the current send serial, as every built field message does; a server
// that checks serials drops a message with another one.
std::array<uint8_t, kFieldMsgHeaderSize> BuildDeathReport();

}  // namespace vaelmoor
