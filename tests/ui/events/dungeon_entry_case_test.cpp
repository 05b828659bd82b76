// Dungeon entry codes, ticket questions and their use, the dungeon list, the hell entries, the
// NPC ticket buttons and the shared close buttons.
#include "ui/events/dungeon_entry_case.h"
#include "gui/alliance_battle_ids.h"

#include <gtest/gtest.h>

#include "net/field_msg_header.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/inventory_pocket_queries.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/events/npc_ticket_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Feeds click events straight into OnGUIEvent and checks what each one leaves behind: messages to
// the field, boxes, notices and the shared dungeon entry state. A ticket question writes its
// entry, pocket and slot into PendingItemUse, and the later reply 49121 reads them back, so the
// order of those two clicks matters. SetUp clears that state because it outlives a single test.
class DungeonEntryCaseTest : public test::UiCaseTest {
 protected:
  DungeonEntryCaseTest() {
    // The ticket table maps NPC 4300003 to item 8991013, so this answer decides which ticket the
    // 49119 button looks for.
    EXPECT_EQ(Run("NPC = 4300003\nfunction getNPCid() return NPC end"), "");
  }
  void SetUp() override { GetDungeonEntryState() = {}; }
  // The box is shown before the click, so a test can tell whether the reply hid it.
  void Press(uint32_t id) {
    CGUIControl button(&SystemMessageDialog);
    button.id = id;
    button.dialog = &SystemMessageDialog;
    SystemMessageDialog.SetVisible(1);
    OnGUIEvent(kGuiEventClicked, id, &button);
  }
  // Pockets count from 1 and slots from 0, so Hold(4, 3, item) writes pockets[3][3]. Pocket 0 is
  // not a legal argument, as its index would wrap around.
  void Hold(int32_t pocket, int32_t slot, int32_t item) {
    state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)].itemId =
        item;
  }
  test::StringTableFixture strings_{{1074358, 1064011, 1010160, 1110071, 1064073, 1022076}};
};

TEST_F(DungeonEntryCaseTest, EntryCodeRepliesSend679WithTheirCode) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Press(37867);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 679);
  // 12 header bytes and one 32-bit code at offset 12 make 16.
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 104u);
  EXPECT_FALSE(SystemMessageDialog.visible);
}

TEST_F(DungeonEntryCaseTest, TheTicketReplyAsksAboutTheFirstTicketInSlotOrder) {
  Hold(4, 3, 8991011);
  // The same ticket lies in slots 3 and 6, so a recorded slot of 3 shows that the lowest slot
  // wins.
  Hold(4, 6, 8991011);
  Press(37735);
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1064011"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, 49120);
  const TicketUse& use = GetDungeonEntryState().PendingItemUse;
  EXPECT_EQ(use.entry, 37735);
  EXPECT_EQ(use.pocket, 4);
  EXPECT_EQ(use.slot, 3);
  // Clearing first leaves just the next click's box in BoxTexts.
  ClearRecentSystemMessages();
  Press(37885);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074358"}) << "it needs 8991012";
}

TEST_F(DungeonEntryCaseTest, TheTicketUseRefusesABadSlotAndSendsMinusOneWithoutARecord) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Press(49121);
  EXPECT_TRUE(Sent().empty()) << "before any ticket question";
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1022076");
  EXPECT_EQ(std::get<1>(NewestNotice()), 250);
  EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
  // Slots run from 0 to the count less one, so the count itself is the first value out of range.
  GetDungeonEntryState().PendingItemUse = {38121, 4, GetPocketSlotCount(4)};
  Press(49121);
  EXPECT_TRUE(Sent().empty()) << "a slot at the pocket's count";
  GetDungeonEntryState().PendingItemUse = {38121, 4, 2};
  // With a serial of 77 waiting, a 0 in the message proves that this send ignores it. It goes back
  // to 0 at once because the variable is global.
  SendSerial = 77;
  Press(49121);
  SendSerial = 0;
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 484);
  // Three 32-bit fields follow the 12-byte header: pocket 4, slot 2 and -1, which reads as
  // 0xFFFFFFFF unsigned. The pending entry 38121 is not among them.
  ASSERT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "the ticket's use goes with serial 0";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 0xFFFFFFFFu);
}

// The clicked entry is the stage's pressed-button mark, which the entry list draws pressed.
TEST_F(DungeonEntryCaseTest, AClickedEntryBecomesTheStagesPressedMark) {
  MyStage stage;
  g_pMyStage = &stage;
  OnGUIEvent(kGuiEventClicked, 38105, nullptr);
  EXPECT_EQ(stage.WindowsData().PressedButtonSet, 1);
  EXPECT_EQ(stage.WindowsData().PressedButtonId, 38105);
  // 38124 lies between the entries 38121 and 38130, so the entry ids are not one unbroken range.
  OnGUIEvent(kGuiEventClicked, 38124, nullptr);
  EXPECT_EQ(stage.WindowsData().PressedButtonId, 38105) << "38124 is not an entry";
  // The stage is a local, so the global pointer must be dropped before it is destroyed.
  g_pMyStage = nullptr;
}

TEST_F(DungeonEntryCaseTest, TheListRemembersTheEntryAndTheIndunButtonsAct) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  OnGUIEvent(kGuiEventClicked, 38130, nullptr);
  EXPECT_EQ(GetDungeonEntryState().SelectedDungeonEntry, 38130);
  OnGUIEvent(kGuiEventClicked, 38124, nullptr);
  EXPECT_EQ(GetDungeonEntryState().SelectedDungeonEntry, 38130) << "38124 is not an entry";
  OnGUIEvent(kGuiEventClicked, 49152, nullptr);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The field is -1 although 38130 is still the selected entry.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xFFFFFFFFu);
  OnGUIEvent(kGuiEventClicked, 49122, nullptr);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 49123);
}

TEST_F(DungeonEntryCaseTest, HellEntriesAskOnlyWithTheirItem) {
  OnGUIEvent(kGuiEventClicked, 49173, nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1110071"});
  // Cell 0 of pocket 3 now holds the needed item, which turns the same click from a refusal into a
  // question of kind 37950.
  Hold(3, 0, 8871708);
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, 49173, nullptr);
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1064073"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, 37950);
}

TEST_F(DungeonEntryCaseTest, NpcTicketButtonsSetTheirTicketAndEntry) {
  Hold(4, 1, 8991013);
  OnGUIEvent(kGuiEventClicked, 49167, nullptr);
  EXPECT_EQ(RecentSystemMessages().back().kind, 49120);
  EXPECT_EQ(GetDungeonEntryState().PendingItemUse.entry, 38121);
  EXPECT_EQ(GetDungeonEntryState().PendingItemUse.slot, 1);
  // 49119 takes the NPC's own ticket (4300003: 8991013) with no entry.
  OnGUIEvent(kGuiEventClicked, 49119, nullptr);
  // An entry of -1 marks a ticket use that belongs to no dungeon entry.
  EXPECT_EQ(GetDungeonEntryState().PendingItemUse.entry, -1);
  EXPECT_EQ(RecentSystemMessages().back().kind, 49120);
  // 494222 wants 8991012, which is not held: the place stays, the entry changes.
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, 494222, nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074358"});
  EXPECT_EQ(GetDungeonEntryState().PendingItemUse.entry, 38132);
  EXPECT_EQ(GetDungeonEntryState().PendingItemUse.slot, 1);
}

TEST_F(DungeonEntryCaseTest, TheTicketTableKnowsItsNpcs) {
  // The last row shows the answer for an NPC without a ticket: item 0.
  const std::pair<int32_t, int32_t> rows[] = {{4300003, 8991013}, {4391031, 8991011},
                                              {4391021, 8520021}, {4391114, 8991014},
                                              {4391911, 8991012}, {4391012, 0}};
  for (const auto& [npc, item] : rows) EXPECT_EQ(GetNpcTicketItem(npc), item) << npc;
}

TEST_F(DungeonEntryCaseTest, SharedCloseButtonsHideTheirDialog) {
  // This test does not add the dialog to GUIManager, so the close has to reach it through the
  // clicked button.
  CGUIDialog d;
  d.id = kAllServerBattleRequestDialogId;
  d.visible = 1;
  d.AddButton(kAllServerBattleCloseButton, 0, 0, nullptr, 0, 1, nullptr);
  Click(d.GetButton(kAllServerBattleCloseButton));
  EXPECT_FALSE(d.visible);
  d.visible = 1;
  d.AddButton(37027, 0, 0, nullptr, 0, 1, nullptr);
  Click(d.GetButton(37027));
  EXPECT_FALSE(d.visible);
}

}  // namespace
}  // namespace vaelmoor
