#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// Step 54's talk panel: the speaker's line over the seasonal or shop panel, the shop's NPC with
// its item and marks, and the speaker's avatar; while the panel is open, the cash shop is closed
// and the Flash frame is off.
void DrawTalkPanel(MyStage& stage);

// The mark of the miniicon sprite for the panel's item: the first rule that holds, -1 for none.
int32_t TalkItemClassFrame(int32_t itemId, int32_t kindValue);

}  // namespace vaelmoor
