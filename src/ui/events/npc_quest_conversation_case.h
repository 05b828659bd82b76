#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIButton;
class CGUIDialog;

// The quest buttons of the NPC dialog (40001 to 49499 without a case of their own, quest id =
// id - 40000): the level gate, the limit of quests under way, then the quest's offer or talk
// conversation a page at a time, its answers as buttons and messages 123 and 124. The clicked
// button is removed with the conversation; the removal is deferred until the callback returns.
// Main thread.
class NpcQuestConversationCase final : public GuiEventHandler {
 public:
  bool OnGuiEvent(GuiEvent& event) override;

 private:
  bool OfferPath(GuiEvent& event, CGUIButton* clicked, uint32_t tag);
  bool ShowOfferPage(GuiEvent& event);
  bool OfferNo(GuiEvent& event, CGUIButton* clicked);
  bool OfferQuestYes(GuiEvent& event);
  bool OfferQuestNo(GuiEvent& event);
  bool TalkPath(GuiEvent& event, CGUIButton* clicked, uint32_t tag);
  bool ShowTalkPage(GuiEvent& event, int32_t npc, int32_t page);
  bool TalkNo(GuiEvent& event, CGUIButton* clicked, int32_t npc, int32_t page);

  // One click's quest and its conversation text.
  int32_t quest_ = 0;
  std::vector<std::u16string> texts_;
};

// A quest's message with its id: 124 (the quest done) or 123 (the quest given up).
void SendQuestMessage(uint16_t type, int32_t quest);

// The conversation's texts: an entry with "ANSWER_" anywhere is an answer; a marker is cut where
// it stands; "PLAYERNAME" becomes the own character's name (every one, or the first only).
bool IsAnswerEntry(const std::u16string& entry);
std::u16string CutMarker(std::u16string entry, std::u16string_view marker);
std::u16string ReplacePlayerName(std::u16string text, bool everyOne);

}  // namespace vaelmoor
