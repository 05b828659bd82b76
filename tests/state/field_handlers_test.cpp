/*
 * Feeds hand-built server messages to field handlers and checks what they leave in dialogs,
 * message boxes, pockets and global state. StateMessage places values at byte offsets, with the
 * fields starting at 12. Handlers find their windows through GUIManager, so a test adds its
 * dialogs there before the call. The string fixture makes texts predictable, which lets a test
 * tell from the box which string id was used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/captions_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/system_message.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/state_message_builder.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/own_quest_script_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::StateMessage;

class FieldHandlersTest : public ::testing::Test {
 protected:
  FieldHandlersTest() {
    state_->OnStageEnter();
    ResetStateState();
    ClearRecentSystemMessages();
    ClientCodePage = 949;
  }
  void TearDown() override {
    // The dialogs in this list are locals of the test that added them, so the pointers must not
    // reach the next test.
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    ResetStateState();
    ResetGuiState();
  }
  static std::u16string LastBox() {
    const auto boxes = RecentSystemMessages();
    // An empty result means no box was shown, so a test can compare the text without checking the
    // list first.
    return boxes.empty() ? u"" : boxes.back().text;
  }

  // An id in the first list reads as "T" and its number, while the second list gives some ids a
  // text of their own. "T110902 grew" is thus string 110010 with string 110902 filled in.
  test::StringTableFixture strings_{
      {1015215, 1113083, 1071016, 1016070, 110010, 110902, 1015214, 1044006, 1044005},
      {{1044006, "%s is nowhere"}, {1044004, "%s in state %d"}, {110010, "%s grew"}}};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(FieldHandlersTest, PocketExtensionSetsTheRangeAndTheGaugeOfThePocket) {
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(inventory.AddInvenListBox(kInventoryGrid, 0, 0, 36, 36, 6, 4, &list));
  CGUIDialog gauge;
  gauge.id = kInventoryExpandDialogId;
  CGUIStatic* marker = nullptr;
  ASSERT_TRUE(gauge.AddStatic(kInventoryExpandMarker, 0, 0, nullptr, 0, 1, &marker));
  GUIManager.dialogList.Add(&inventory);
  GUIManager.dialogList.Add(&gauge);

  // Byte 12 selects the pocket and the five counts start at byte 13, so the count of pocket 2 is
  // at 13 + 2 = 15.
  state_->OnPocketExtension(StateMessage(641, 20).U8(12, 2).U8(15, 8).data(), 20);
  EXPECT_EQ(list->GetPocketExtension(2), 8);
  // A count outside 0..8 is stored clamped: a pocket never has more than 72 cells.
  state_->OnPocketExtension(StateMessage(641, 20).U8(12, 2).U8(15, 100).data(), 20);
  EXPECT_EQ(list->GetPocketExtension(2), 8);
  // Twelve rows of six cells are the 72-cell maximum, so no extra row is offered and the gauge
  // marker is hidden.
  EXPECT_EQ(list->scrollBar.end, 4 + 8) << "the four base rows and the eight extension rows";
  EXPECT_EQ(marker->visible, 0);
  EXPECT_EQ(LastBox(), u"T110902 grew");

  state_->OnPocketExtension(StateMessage(641, 20).U8(12, 0).U8(13, 2).data(), 20);
  EXPECT_EQ(list->scrollBar.end, 4 + 2 + 1) << "and one more row while the pocket can grow";
  EXPECT_EQ(marker->visible, 1);
  // The marker moves 23 pixels for each extension row: two rows put it at 46 + 155 = 201.
  EXPECT_EQ(marker->y, 2 * 23 + 155);
  // A pocket index beyond the five counts reads as no count.
  state_->OnPocketExtension(StateMessage(641, 20).U8(12, 9).data(), 20);
  EXPECT_EQ(list->scrollBar.end, 4);
  // The position corresponds to a count of -1. The range agrees with that, since 4 - 1 + 1 is just
  // the four base rows.
  EXPECT_EQ(marker->y, -23 + 155);

  // Byte 12 also carries refusals: 255 and 200 each show a message of their own, while an unknown
  // index such as 9 does not count as one.
  state_->OnPocketExtension(StateMessage(641, 20).U8(12, 255).data(), 20);
  EXPECT_EQ(LastBox(), u"T1071016");
  state_->OnPocketExtension(StateMessage(641, 20).U8(12, 200).data(), 20);
  EXPECT_EQ(LastBox(), u"T1016070");
}

TEST_F(FieldHandlersTest, ASlotPickOutsideThePocketOrWithTheDialogClosedShowsItsRefusal) {
  // Slots run from 0 to 71, so 72 is the first index outside the pocket. The box comes up although
  // no dialog is open yet.
  state_->OnPocket1SlotPick(StateMessage(741, 16).U8(12, 1).U8(13, 72).data(), 16);
  EXPECT_EQ(LastBox(), u"T1015215");
  state_->OnPocket5SlotPick(StateMessage(730, 16).U8(12, 1).U8(13, 3).data(), 16);
  EXPECT_EQ(LastBox(), u"T1113083");  // the exchange dialog is closed

  CGUIDialog exchange;
  exchange.id = kCaptionsDialogId;
  exchange.visible = 1;
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  inventory.visible = 1;
  CGUISlot* first = nullptr;
  CGUISlot* picked = nullptr;
  CGUIStatic* text = nullptr;
  exchange.AddSlot(kCaptionsCell1, 0, 0, 1, 32, 32, 1, &first);
  exchange.AddSlot(kCaptionsCell3, 0, 0, 1, 32, 32, 1, &picked);
  exchange.AddStatic(kCaptionsHelpLine, 0, 0, nullptr, 0, 1, &text);
  // A leftover content makes it visible that a successful pick empties the first cell.
  first->ContentId = 5;
  GUIManager.dialogList.Add(&exchange);
  GUIManager.dialogList.Add(&inventory);
  state_->Pockets().pockets[0][7] = test::StateItem(7010001);
  // The two refusals above are still in the list and would spoil the check that a good pick shows
  // no box.
  ClearRecentSystemMessages();
  state_->OnPocket1SlotPick(StateMessage(741, 16).U8(12, 1).U8(13, 7).data(), 16);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(first->ContentId, -1);
  EXPECT_EQ(picked->ContentId, 7010001);
  // The source list counts from 1, so the item from pockets[0] is recorded as list 1, with its
  // slot index unchanged.
  EXPECT_EQ(picked->SourceList, 1);
  EXPECT_EQ(picked->SourceIndex, 7);
}

TEST_F(FieldHandlersTest, LocationReplyWithoutAMapNameNamesOnlyTheCharacter) {
  CGUIDialog chat;
  chat.id = kChatWindowDialogId;
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(chat.AddListBox(kChatList, 0, 0, 200, 100, nullptr, 0, 0, &list));
  GUIManager.dialogList.Add(&chat);
  // The name is at byte 12 and the state at byte 32. State 0 without a map name picks the
  // "nowhere" text, while state 3 below is printed as a number.
  OnLocationReply(StateMessage(700, 44).Text(12, "Mira").I32(32, 0).I32(36, 10).I32(40, 5).data(),
                  44);
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(list->GetItem(0)->text), u"Mira is nowhere");
  OnLocationReply(StateMessage(700, 44).Text(12, "Mira").I32(32, 3).data(), 44);
  EXPECT_EQ(std::u16string(list->GetItem(1)->text), u"Mira in state 3");
}

TEST_F(FieldHandlersTest, Message982WritesItsHeadByteIntoAllFourRecords) {
  StateMessage m(982, 152);
  // Four ids fill bytes 12 to 27, and the shared byte is at 28. From 32 each record has ten bytes,
  // so record 3 starts at 62. From 72 each has a 20-byte text, so record 2's is at 112 and the
  // last ends at 152.
  m.I32(12, 11).I32(16, 12).I32(20, 13).I32(24, 14).U8(28, 9).U8(32 + 10 * 3, 4);
  m.Text(72 + 20 * 2, "opt");
  state_->StoreMsg982(m.data(), m.size());
  for (size_t i = 0; i < 4; ++i) {
    // The unary plus gives the macro a copy of the value instead of a reference to the field.
    EXPECT_EQ(+state_->Pockets().msg982Items[i].itemId, static_cast<int32_t>(11 + i));
    EXPECT_EQ(state_->Pockets().msg982Items[i].HeadValue, 9);
  }
  EXPECT_EQ(state_->Pockets().msg982Items[3].HeadValues[0], 4);
  // The text is read straight from the record's bytes, so this check depends on the layout of
  // ItemData: the text begins 15 bytes in.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&state_->Pockets().msg982Items[2]) + 15),
            "opt");
}

TEST_F(FieldHandlersTest, QuestRewardsFillTheTableOfTheFirstQuestScroll) {
  test::OwnQuestScriptPortFake script;
  EXPECT_EQ(state_->GetQuestRewards(), 0);
  state_->Pockets().pockets[2][1] = test::StateItem(8890155);  // a scroll without its quest
  state_->Pockets().pockets[2][3] = test::StateItem(8890155);
  state_->Pockets().pockets[2][3].ValueA = 42;
  state_->Pockets().pockets[2][5] = test::StateItem(8890155);
  state_->Pockets().pockets[2][5].ValueA = 43;
  // ValueA names the quest. Slot 1 has none and is skipped, slot 3 gives 42, and the scroll in
  // slot 5 is not considered.
  EXPECT_EQ(state_->GetQuestRewards(), 42);
  // The first entry is from the call with empty pockets: the table is filled even then, for quest
  // 0.
  EXPECT_EQ(script.calls,
            (std::vector<std::string>{"FillQuestRewards(0)", "FillQuestRewards(42)"}));
}

TEST_F(FieldHandlersTest, SkillMarkerPointsAtTheMarkedTabOneSkill) {
  state_->Skills().skillTab1[4].id = 3001;
  // Byte 16 selects which of the two markers to set. The marker stores the skill's position in tab
  // one, here 4, not its id.
  state_->OnSkillMarker(StateMessage(694, 20).I32(12, 3001).U8(16, 1).data(), 20);
  EXPECT_EQ(g_StateState.skillMarker[1], 4);
  EXPECT_EQ(g_StateState.skillMarkerSet, 1);
  state_->OnSkillMarker(StateMessage(694, 20).I32(12, -1).U8(16, 0).data(), 20);
  // An id of -1 clears both markers, whichever one byte 16 names; 255 stands for no position.
  EXPECT_EQ(g_StateState.skillMarker, (std::array<uint8_t, 2>{255, 255}));
  EXPECT_EQ(g_StateState.skillMarkerSet, 0);
}

}  // namespace
}  // namespace vaelmoor
