#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;

// The NPC dialogue keys and the event NPC round.
struct MyStageNpcTalk {
  uint8_t NpcKeysActive = 0;
  uint8_t NpcKeyUsed = 0;
  uint32_t NpcKeyTime = 0;
  uint32_t NpcDialogueKeyTime = 0;
  int32_t NpcHighlight = -1;
  int32_t NpcHighlightState = 1;
  int32_t NpcHighlightId = 0;
  uint8_t NpcHighlightScroll = 0;
  uint8_t NpcListMoved = 0;
  // Set while talking is blocked by the stage.
  uint8_t NpcTalkBlock = 0;
  // The event round 1..4 of message 1011; 0 while none runs.
  int16_t EventNpcRound = 0;
  // When the last conversation with answer buttons opened (milliseconds).
  uint32_t NpcTalkStartTime = 0;
  // What the NPC scripts read of the stage besides its event states: the PC-room type (0 none).
  uint8_t PcRoomType = 0;
};

// The NPC dialogue keys of the key pass: talking, advancing and the answer highlight; true
// when the pass ends here.
bool ProcessNpcDialogueKeys(MyStage& stage, jObject_MyPlayer& player);
// The conversation with the NPC under the cursor (mode 0) or within reach (mode 1; any other
// mode talks to NPC id 0): fills the NPC dialog from the NPC's script and shows it when the
// script spoke or added answer buttons; true when the dialog was shown.
bool TalkToNpc(MyStage& stage, int32_t mode);
void OpenNpcConversation(MyStage& stage, int32_t mode);
// Whether an in-use NPC in view lies under the mouse.
bool MouseOverAnyNpc(const MyStage& stage);

}  // namespace vaelmoor
