// The beginner teleport, the move out of an instance dungeon, the NPC count exchange, the
// encyclopedia button and the small windows' answers: notice entry, event row, move back and the
// deletion answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charselect/my_char_select.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/system_message_ids.h"
#include "net/char_sel_server.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/stage_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/skill_data.h"
#include "support/loopback_server.h"
#include "support/map_location_port_fake.h"
#include "support/stage_skill_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/text_check_port_fake.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/beginner_warp_case.h"
#include "ui/events/encyclopedia_button_case.h"
#include "ui/events/npc_count_exchange_case.h"
#include "ui/events/npc_travel_reply_case.h"
#include "ui/events/small_window_answers_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// A dialog in the manager's list for the lifetime of the holder.
struct Listed {
  explicit Listed(CGUIDialog& d) : dialog(d) { GUIManager.dialogList.Add(&d); }
  ~Listed() {
    // Walks backwards because a removal shifts the later entries down. Declare the holder after
    // its dialog: locals are destroyed in reverse order, so the dialog then leaves the list before
    // it dies.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &dialog) GUIManager.dialogList.Remove(i);
  }
  CGUIDialog& dialog;
};

class DialogAnswerCasesTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    // The stage state is global and some cases write a return point or an event choice into it, so
    // it is cleared before and after each case.
    GetStageState() = {};
  }
  void TearDown() override {
    GetStageState() = {};
    UiCaseTest::TearDown();
  }
  // Removes an older button with the same id first, so repeated calls leave one and not two. The
  // box is shown again each time, which makes its closing visible to the case. The returned
  // pointer holds until the next call with the same id.
  CGUIControl* BoxButton(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return box_.GetButton(id);
  }
  // Pocket numbers start at 1 and slot numbers at 0. The cell is cleared before the item is
  // written.
  static void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count) {
    ItemData& d = g_pMyInfoState->Pockets()
                      .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  // The map moves sent, as (theme, stage, x, y, argument).
  std::vector<std::array<uint32_t, 5>> Moves() {
    // Each call uses up what Sent holds, so messages of other types that came with the moves are
    // dropped as well. Theme, stage, x and y are 16-bit values from byte 12 on, and the argument
    // is a 32-bit value at byte 24.
    std::vector<std::array<uint32_t, 5>> moves;
    for (const auto& m : Sent())
      if (Type(m) == 133)
        moves.push_back({GetLe16(m.data() + 12), GetLe16(m.data() + 14), GetLe16(m.data() + 16),
                         GetLe16(m.data() + 18), GetLe32(m.data() + 24)});
    return moves;
  }

  CGUIDialog box_;
  // Each listed id reads as T and its number, which is how the cases recognise a message.
  test::StringTableFixture strings_{
      {1011012, 1080101, 1065207, 1010147, 1010057, 1043030, 1016034}};
};

TEST_F(DialogAnswerCasesTest, TheBeginnerTeleportTakesLevelFiveAndRefusesSix) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::StageSkillPortFake skills;
  // Level 5 is the highest that still travels, and 6, tried next, is the first refused.
  g_pMyInfoState->Character().level = 5;
  Click(BoxButton(BeginnerWarpCase::kId));
  EXPECT_EQ(Moves(), (std::vector<std::array<uint32_t, 5>>{{99, 1, 948, 782, 1}}));
  EXPECT_FALSE(box_.visible);
  EXPECT_TRUE(skills.used.empty()) << "skill 1 is not on";

  g_pMyInfoState->Character().level = 6;
  Click(BoxButton(BeginnerWarpCase::kId));
  EXPECT_TRUE(Moves().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1011012"});
  EXPECT_TRUE(box_.visible) << "the refusal's notice stays";

  // A switched-on skill 1 is used first, whatever the level decides.
  g_pMyInfoState->Skills().skillTab3[0].id = 1;
  g_pMyInfoState->Skills().skillTab3[0].on = 1;
  Click(BoxButton(BeginnerWarpCase::kId));
  EXPECT_EQ(skills.used, (std::vector<std::array<int32_t, 3>>{{0, 0, 0}}));
}

TEST_F(DialogAnswerCasesTest, TheDungeonExitGoesByTheNpcAndCarriesItsId) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Row {
    int32_t npc;
    std::array<uint32_t, 5> move;
  };
  // The NPC's id alone picks the destination, and the same id travels as the move's last value.
  const Row rows[] = {{4391912, {10, 29, 500, 500, 4391912}},
                      {4391109, {57, 2, 3450, 490, 4391109}},
                      {4391119, {52, 60, 1200, 2850, 4391119}},
                      {4391110, {199, 1, 800, 840, 4391110}}};
  CGUIDialog npc;
  npc.id = kNpcDialogId;
  npc.visible = 1;
  // The click lands on box_, not on this dialog, so the dialog is put in the manager's list, where
  // it can be found by its id.
  Listed listed(npc);
  for (const Row& r : rows) {
    // Redefines the script function for each row, so the reply sees a different NPC; an empty
    // result means the script ran without an error.
    ASSERT_EQ(Run("function getNPCid() return " + std::to_string(r.npc) + " end"), "");
    // The previous row's reply hid the dialog, so it is shown again before the click.
    npc.visible = 1;
    Click(BoxButton(NpcTravelReplyCase::kId));
    EXPECT_EQ(Moves(), (std::vector<std::array<uint32_t, 5>>{r.move})) << r.npc;
    EXPECT_FALSE(npc.visible);
    EXPECT_FALSE(box_.visible);
  }
}

TEST_F(DialogAnswerCasesTest, TheCountExchangeSumsThePocketAndNamesTheFirstCell) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog npc;
  npc.id = kNpcDialogId;
  npc.AddButton(30121, 0, 0, nullptr, 0, 0, nullptr);
  npc.AddButton(30122, 0, 0, nullptr, 0, 0, nullptr);
  // Two stacks of 4 and 5 make 9, one short of the ten that button 30121 asks for.
  Put(4, 2, 8990136, 4);
  Put(4, 5, 8990136, 5);
  Click(npc.GetButton(30121));
  EXPECT_TRUE(Sent().empty()) << "nine of ten";
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1080101"});

  // The tenth item sits in a third cell. The message then carries the total of 10 but names just
  // one cell, slot 2, the lowest of the three.
  Put(4, 7, 8990136, 1);
  Click(npc.GetButton(30121));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 216);
  EXPECT_EQ(sent[0].size(), 44u);
  EXPECT_EQ(GetLe16(sent[0].data() + 8), 0) << "serial 0";
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 32);
  // Byte 14 is the pocket, byte 19 the first cell with the item and the 32-bit value at byte 24
  // the count.
  EXPECT_EQ(sent[0][14], 4);
  EXPECT_EQ(sent[0][19], 2);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 10u);

  // Forgets the first refusal, so the same text can be expected once more. The pocket still holds
  // ten, too few for the fifteen of button 30122.
  ClearRecentSystemMessages();
  Click(npc.GetButton(30122));
  EXPECT_TRUE(Sent().empty()) << "fifteen asked";
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1080101"});
}

TEST_F(DialogAnswerCasesTest, TheEncyclopediaButtonRefusesOnlyOnTheCrossServerWarMaps) {
  test::MapLocationPortFake map;
  CGUIDialog info;
  info.AddButton(EncyclopediaButtonCase::kId, 0, 0, nullptr, 0, 0, nullptr);
  map.theme = 305;
  for (int32_t stage : {0, 2}) {
    map.stage = stage;
    Click(info.GetButton(EncyclopediaButtonCase::kId));
  }
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1065207", u"T1065207"}));
  // The mode is still 0 after both clicks, so the refusal came before any request for the
  // encyclopedia was stored.
  EXPECT_EQ(g_pMyInfoState->Character().requestedInterfaceMode, 0);
  // The stage is still 2 from the loop, so here it is the theme that makes the difference between
  // refusal and opening.
  map.theme = 1;
  Click(info.GetButton(EncyclopediaButtonCase::kId));
  EXPECT_EQ(g_pMyInfoState->Character().requestedInterfaceMode, 4);
}

// Adds a notice entry window with its text box and two buttons to the answer cases. The window
// carries a value that must come back in the sent message, and a word filter stands ready for the
// text check.
class NoticeEntryTest : public DialogAnswerCasesTest {
 protected:
  void SetUp() override {
    DialogAnswerCasesTest::SetUp();
    notice_.id = kNoticeEntryDialogId;
    notice_.visible = 1;
    // The value returns in the last two bytes of the message, at byte 42; both its bytes differ,
    // so a swapped order would show.
    notice_.gameValues[0] = 0x1234;
    notice_.AddIMEEditBox(kNoticeEntryText, u"", 64, 0, 0, 0, 160, 80, 1, nullptr);
    notice_.AddButton(kNoticeEntryApplyButton, 0, 0, nullptr, 0, 1, nullptr);
    notice_.AddButton(kNoticeEntryCancelButton, 0, 0, nullptr, 0, 1, nullptr);
    // Held by pointer rather than as a plain member, so TearDown can take the window off the list
    // before the base teardown.
    listed_ = std::make_unique<Listed>(notice_);
  }
  void TearDown() override {
    listed_.reset();
    DialogAnswerCasesTest::TearDown();
  }
  void Enter(const std::u16string& text) {
    notice_.GetIMEEditBox(kNoticeEntryText)
        ->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  CGUIDialog notice_;
  std::unique_ptr<Listed> listed_;
  test::TextCheckPortFake words_;
};

TEST_F(NoticeEntryTest, ThirtyOneCharactersGoThirtyTwoAreRefused) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The limit is tested from both sides: 32 characters is the shortest refused length and 31 the
  // longest accepted.
  Enter(std::u16string(32, u'a'));
  Click(notice_.GetButton(kNoticeEntryApplyButton));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1010147");
  EXPECT_EQ(std::get<1>(NewestNotice()), 250);
  EXPECT_TRUE(notice_.visible) << "the dialog stays after a refusal";

  Enter(std::u16string(31, u'b'));
  Click(notice_.GetButton(kNoticeEntryApplyButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 543);
  // The 44 bytes are 12 before the text, 28 of text, and two 16-bit values at 40 and 42.
  EXPECT_EQ(sent[0].size(), 44u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "serial 0, as the message's layout gives";
  // The accepted 31 characters do not fit the text field, which spans bytes 12 to 39: 27 of them
  // are kept and byte 39 is the closing NUL.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), std::string(27, 'b'))
      << "at most 27 bytes and a NUL";
  EXPECT_EQ(sent[0][39], 0);
  EXPECT_EQ(GetLe16(sent[0].data() + 40), 0);
  EXPECT_EQ(GetLe16(sent[0].data() + 42), 0x1234);
  EXPECT_FALSE(notice_.visible);
}

TEST_F(NoticeEntryTest, EmptyAndFilteredTextsAreRefusedAndDeclineSendsEmpty) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The box was created empty and nothing has been entered, so this click tests the empty text.
  // Its refusal comes as a message box, while the filtered word below is answered with a notice.
  Click(notice_.GetButton(kNoticeEntryApplyButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010057"});
  words_.filteredWord = u"bad";
  // The filtered word is only part of the entered text, so the check has to look inside it.
  Enter(u"so bad");
  Click(notice_.GetButton(kNoticeEntryApplyButton));
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1043030");
  EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(notice_.visible);

  // The edit box still holds the refused text, yet declining sends the same message type with an
  // empty text and closes the window.
  Click(notice_.GetButton(kNoticeEntryCancelButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 543);
  EXPECT_EQ(sent[0][12], 0) << "an empty text";
  EXPECT_FALSE(notice_.visible);
}

TEST_F(DialogAnswerCasesTest, TheEventWindowKeepsTheFirstSelectedRowAndNoneChangesNothing) {
  CGUIDialog event;
  event.id = kEvent2DialogId;
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(event.AddListControl(kEvent2ChoiceList, 0, 0, 200, 100, 1, nullptr, 0, 0, &list));
  for (int i = 0; i < 4; ++i) list->AddRow(u"row", 0xffffffff, 0, 1);
  event.AddButton(kEvent2OkButton, 0, 0, nullptr, 0, 1, nullptr);
  Listed listed(event);
  // The two targets start at different values, 3 and -1, so a write to either without a selection
  // would show.
  g_pMyInfoState->Character().event2Choice = 3;
  GetStageState().EventShotChoice = -1;
  Click(event.GetButton(kEvent2OkButton));
  EXPECT_EQ(g_pMyInfoState->Character().event2Choice, 3) << "no row selected";
  EXPECT_EQ(GetStageState().EventShotChoice, -1);
  // Rows count from 0, so this is the third of four; the index itself is stored in both places.
  list->SelectRow(2);
  Click(event.GetButton(kEvent2OkButton));
  EXPECT_EQ(g_pMyInfoState->Character().event2Choice, 2);
  EXPECT_EQ(GetStageState().EventShotChoice, 2) << "the screenshot's choice";
}

TEST_F(DialogAnswerCasesTest, TheMoveBackGoesToTheReturnPointAndEndsThePendingReturn) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The first four values are the destination. The fifth, 7, does not go out: the move's argument
  // is 1, and the pending return is -1 afterwards.
  GetStageState().MoveBackPoint = {12, 3, 640, 480, 7};
  Click(BoxButton(kSystemMessageMoveBackButton));
  EXPECT_EQ(Moves(), (std::vector<std::array<uint32_t, 5>>{{12, 3, 640, 480, 1}}));
  EXPECT_EQ(GetStageState().MoveBackPoint.PendingReturn, -1);
  EXPECT_FALSE(box_.visible);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(DialogAnswerCasesTest, TheDeletionAnswersSendMessage14WithTheirFlag) {
  // The deletion answers go over the character selection connection, not the field link, so this
  // case brings a server of its own.
  test::LoopbackServer select_server;
  ASSERT_TRUE(select_server.ok());
  ASSERT_EQ(GetCharSelServer().Connect(0, 100, "127.0.0.1", select_server.port_text()), 1);
  ASSERT_TRUE(select_server.WaitAccepted(1));
  // The order of the two clicks fixes the order of the messages: the deletion comes first with
  // flag 0, then its cancelling with flag 1.
  Click(BoxButton(kSystemMessageDeleteYesButton));
  EXPECT_FALSE(box_.visible);
  Click(BoxButton(kSystemMessageCancelDeletionYesButton));
  // TCP delivers a plain byte stream, so the case waits for both 20-byte messages together before
  // it reads them.
  ASSERT_TRUE(select_server.WaitReceived(40));
  const std::vector<uint8_t> bytes = select_server.received();
  ASSERT_EQ(bytes.size(), 40u);
  // The messages start at bytes 0 and 20. Within each, the type is at 2, the length at 4, the slot
  // at 12 and the flag at 16, which puts the second flag at 20 + 16 = 36.
  for (size_t at : {size_t{0}, size_t{20}}) {
    EXPECT_EQ(GetLe16(bytes.data() + at + 2), 14);
    EXPECT_EQ(GetLe16(bytes.data() + at + 4), 20);
    EXPECT_EQ(GetLe32(bytes.data() + at + 12),
              static_cast<uint32_t>(GetMyCharSelect().pending_delete_slot()));
  }
  EXPECT_EQ(GetLe32(bytes.data() + 16), 0u);
  EXPECT_EQ(GetLe32(bytes.data() + 36), 1u);
  // The connection is global but the server is a local, so the link is closed before the server
  // goes.
  GetCharSelServer().Disconnect();
}

}  // namespace
}  // namespace vaelmoor
