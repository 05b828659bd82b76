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
};

// The NPC dialogue keys of the key pass: talking, advancing and the answer highlight; true
// when the pass ends here.
bool ProcessNpcDialogueKeys(MyStage& stage, jObject_MyPlayer& player);
// The NPC dialogue with the NPC within reach (mode 1) or under the cursor (mode 0); the first
// answers whether a conversation started.
bool TalkToNpc(MyStage& stage, int32_t mode);
void OpenNpcConversation(MyStage& stage, int32_t mode);

}  // namespace vaelmoor
