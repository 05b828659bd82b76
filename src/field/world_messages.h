#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class CFieldServer;

// The stage and world messages of ids 790 to 1851: auras, flags, lists and rankings, counter
// dialogs, the return to character selection and the server's position query. Main thread,
// inside a receive step.
void OnWorldMessage(CFieldServer& link, uint32_t id, const uint8_t* message, size_t available);

// The values of message 838 (its low 16 bits at 20) and the text of 1043; read by the windows
// that show them. Message 862 (kind 0 here, 1 and 3 in the stage) marks the letter quest on
// offer: its state (0, 1 or 2 chooses the journal's letter button), its id and its value.
extern uint16_t& Value838;
extern uint32_t& LetterQuestState;
extern uint32_t& CurrentLetterQuest;
extern uint32_t& QuestMarkValue;
extern char (&Text1043)[17];

}  // namespace vaelmoor
