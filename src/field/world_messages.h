#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class CFieldServer;

// The stage and world messages of ids 790 to 1851: auras, flags, lists and rankings, counter
// dialogs, the return to character selection and the server's position query. Main thread,
// inside a receive step.
void OnWorldMessage(CFieldServer& link, uint32_t id, const uint8_t* message, size_t available);

// The values of message 838 (its low 16 bits at 20), 862's kind 0 (value, first, second) and
// the text of 1043; read by the windows that show them.
extern uint16_t& Value838;
extern int32_t& Value862;
extern int32_t& Value862First;
extern int32_t& Value862Second;
extern char (&Text1043)[17];

}  // namespace vaelmoor
