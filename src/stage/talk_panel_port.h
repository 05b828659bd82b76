#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class jObject;
class jObject_Player;

// What the open talk panel shows: the speaker's line and name, the panel mode (2 and 3 show the
// shop's NPC and its item), the speaker's avatar and the item's marks. The objects are the
// panel owner's, borrowed for the frame.
struct TalkPanelView {
  uint8_t kind = 0;    // 0 or 1 (1 names the speaker with a level)
  int32_t mode = 0;    // 2 and 3 the shop panel
  int32_t level = -1;  // -1: no level
  std::u16string text;
  std::u16string name;
  jObject_Player* avatar = nullptr;
  jObject* npc = nullptr;
  int32_t itemId = 0;
  int32_t overrideItemId = 0;  // drawn instead of the item when positive
  int32_t itemKindValue = 0;   // the item's kind value (1 and 2 choose their class marks)
  uint8_t marked = 0;
  uint8_t gift = 0;
  uint8_t graded = 0;
  int32_t grade = 0;
};

// The talk panel of the wedding system, which the stage frame paints. Main thread, inside the
// stage draw.
// Implemented by: none yet, waiting for what nothing defines: nothing opens or fills the talk
// panel (features/ would answer).
class TalkPanelPort {
 public:
  virtual ~TalkPanelPort() = default;
  // Null while the panel is closed.
  virtual const TalkPanelView* OpenTalkPanel() = 0;
};

// No wedding system yet: the panel is closed.
class NullTalkPanelPort final : public TalkPanelPort {
 public:
  const TalkPanelView* OpenTalkPanel() override { return nullptr; }
};

// Not owned; null restores the null port.
void SetTalkPanelPort(TalkPanelPort* port);
TalkPanelPort& GetTalkPanelPort();

}  // namespace vaelmoor
