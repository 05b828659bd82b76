#pragma once

namespace vaelmoor {

class MyStage;

// The room the messenger server confirmed: the room window toggles; shown, it takes the focus
// into its input line and opens wide with its member panel. Then the opening line (unless an
// equal line stands among the first four) and, when the user asked for a room with chosen
// friends, one invitation per chosen row of the friend list, after which the messenger hides.
// Main thread.
void OnChatRoomOpened(MyStage& stage);

}  // namespace vaelmoor
