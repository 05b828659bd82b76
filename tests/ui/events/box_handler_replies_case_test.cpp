// The message box's replies that close the box and call one handler each.
#include "ui/events/box_handler_replies_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "core/code_page_fonts.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_list_control.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/feature_replies_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/messenger_frames.h"
#include "support/ox_quiz_port_fake.h"
#include "support/stage_port_fake.h"
#include "support/stage_restart_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/item_use_answer_handlers.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/events/one_message_requests.h"
#include "ui/events/other_replies.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/quick_slot_banks.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks one reply button at a time in a message box and checks the request it sends, the state it
// changes and that the box closes. A reply finds its item in one of several places: the value kept
// in the box, the cell kept by the inventory, a pending reference, or a search through the
// pockets, so a test fills the right one before it clicks. Put and ResetItems prepare the pockets
// and the item records for the search. A derived fixture adds a loopback messenger server for the
// replies that go out on that link.
class BoxHandlerRepliesCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    g_pMyInfoState->loaded = 1;
    // The port keeps a pointer to a member of this fixture, so TearDown clears it before
    // inventory_ is destroyed.
    SetInventoryPort(&inventory_);
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
  }
  void TearDown() override {
    ClientCodePage = saved_code_page_;
    SetInventoryPort(nullptr);
    // The database is global; an empty one replaces it so that records parsed by one test do not
    // decide a pocket search in the next.
    GetItemDatabase() = ItemDatabase{};
    test::UiCaseTest::TearDown();
  }
  // The reply's button in a shown box that keeps `value`.
  void Reply(uint32_t id, int32_t value = 0) {
    box_.id = kSystemMessageDialogId;
    // An earlier reply has hidden the box, so it is shown again; a hidden box after the click is
    // then the work of this reply.
    box_.visible = 1;
    box_.gameValues[0] = value;
    // Tests reply with the same id more than once, and removing the old button first keeps a
    // single control under that id.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  static void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count = 1) {
    // Pockets count from 1 and slots from 0, so pocket 3, slot 6 is pockets[2][6].
    ItemData& d = g_pMyInfoState->Pockets()
                      .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    // The cell is cleared first so that nothing of an earlier item remains. Put with item 0 is how
    // a test empties a cell again.
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  // Section-6 records of (id, class, subclass).
  static void ResetItems(std::initializer_list<std::array<int32_t, 3>> items) {
    test::ItemFileWriter file;
    // Each triple becomes a record of section 6 with the class in field 4 and the subclass in
    // field 5, the two values that tell the reset items apart.
    for (const auto& i : items)
      file.Add(test::ItemRecordWriter(6, i[0], u"R")
                   .Field(4, static_cast<uint32_t>(i[1]))
                   .Field(5, static_cast<uint32_t>(i[2])),
               6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  // Reading drains the sent messages, so messages of other types are lost to later calls, and a
  // count of one after each click in a loop means one for that click.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  CGUIDialog box_;
  StateInventory inventory_;
  uint32_t saved_code_page_ = 0;
  test::StringTableFixture strings_{{1022076, 1110073, 1031007, 110021, 1010122, 1051041}};
};

TEST_F(BoxHandlerRepliesCaseTest, TheItemUseRepliesTakeTheCellTheBoxKept) {
  Inventory().RightClickPocket = 3;
  Put(3, 6, 8890310);
  for (uint32_t id : {37041u, 37051u, 37558u, 37559u, 37564u, 37968u, 37725u, 37852u}) {
    // Byte 12 of the request takes the pocket from the inventory state and byte 13 the cell from
    // the box, hence 3 and 6.
    Reply(id, 6);
    const auto sent = OfType(111);
    ASSERT_EQ(sent.size(), 1u) << id;
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], 6);
    EXPECT_FALSE(box_.visible) << id;
  }
  for (uint32_t id : {37725u, 37852u}) {
    // A kept value of -1 stops the request but not the closing of the box.
    Reply(id, -1);
    EXPECT_TRUE(OfType(111).empty()) << id << ": no cell was kept";
    EXPECT_FALSE(box_.visible);
  }
}

TEST_F(BoxHandlerRepliesCaseTest, TheInventoryKeptCellsAreUsedAndAMissingCellSendsNothing) {
  Inventory().RightClickPocket = 3;
  // 0x105 keeps 5 in its low byte. The box itself holds 0 for both replies, so a 5 in the request
  // can come from this kept cell alone.
  Inventory().BagDialogCell = 0x105;
  Reply(37070);
  Reply(37706);
  auto sent = OfType(111);
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& m : sent) EXPECT_EQ(m[13], 5) << "the low byte of the kept cell";

  OnItemUseReplyWithRoom(-1);
  EXPECT_TRUE(OfType(111).empty());
  OnItemUseReplyWithRoom(9);
  sent = OfType(111);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][13], 9);
  // Cell 9 was accepted just before, so filling pocket 1 is the one change that can refuse it now.
  // The loop asks for the slot count and so fills the pocket whatever its size.
  for (int32_t slot = 0; slot < GetPocketSlotCount(1); ++slot) Put(1, slot, 8010001);
  OnItemUseReplyWithRoom(9);
  EXPECT_TRUE(OfType(111).empty()) << "a full pocket";
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T110021"});
  ClearRecentSystemMessages();
  for (int32_t slot = 0; slot < GetPocketSlotCount(1); ++slot) Put(1, slot, 0);

  // Pockets start at 1, so 0 names none: the reply shows a message instead of sending.
  Inventory().RightClickPocket = 0;
  OnItemEffectUseReply(2);
  EXPECT_TRUE(OfType(111).empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1110073"});
}

TEST_F(BoxHandlerRepliesCaseTest, TheStatResetPrefersItsOwnStatAndTheSkillResetTakesTheLast) {
  // Class 18 resets stats, with subclass 5 for any stat and 3 for stat 2; class 19 resets skills
  // and is chosen by subclass 1 or 2.
  ResetItems({{8841001, 18, 5}, {8841002, 18, 3}, {8841003, 19, 1}, {8841004, 19, 2}});
  Put(3, 1, 8841001);
  Put(3, 4, 8841002);
  Put(3, 6, 8841003);
  Put(3, 8, 8841003);
  Put(3, 9, 8841004);
  // The generic item in slot 1 comes first in the pocket, yet slot 4 is sent because its item is
  // made for stat 2. Stat 0 has no such item here and falls back to slot 1.
  Reply(37039);  // stat 2, subclass 3
  auto sent = OfType(248);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 4u);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 2u);
  Reply(37037);  // stat 0: only the generic item
  sent = OfType(248);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 0u);

  // Slots 6 and 8 hold the same item and the later one is used, so this search must not stop at
  // its first match.
  OnSkillResetConfirm(37052, 7);
  sent = OfType(249);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 8u) << "the last of the two";
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 7u);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1u);
  OnSkillResetConfirm(37054, 7);
  sent = OfType(249);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 9u);
  // The number at offset 16 goes with the reply and not with the item: 37054 sends 3 although the
  // item it uses has subclass 2.
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 3u);
}

TEST_F(BoxHandlerRepliesCaseTest, TheHellTicketEntersItsHellAndIsNeeded) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  // Shown beforehand to prove that the reply closes the dialog even when the ticket is missing and
  // no request goes out.
  npc.visible = 1;
  Reply(37949);
  EXPECT_TRUE(OfType(484).empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1022076");
  EXPECT_EQ(npc.visible, 0);
  EXPECT_FALSE(box_.visible);

  Put(3, 2, 8871708);
  Reply(37951);
  const auto sent = OfType(484);
  ASSERT_EQ(sent.size(), 1u);
  // Three 32-bit values after the first 12 bytes make 24: the pocket, the slot of the ticket and
  // the number that belongs to the reply, 16 for 37951.
  EXPECT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 3u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 16u);
}

TEST_F(BoxHandlerRepliesCaseTest, TheHeldPocketThreeItemLeavesItsQuickSlotsBeforeTheRequest) {
  Put(3, 5, 8890310);
  // Entries 2 and 13 point to the item in pocket 3, cell 5, and must both be cleared. Entry 14
  // holds another item from another cell and has to survive.
  GetQuickSlotBanks().SetEntry(0, 2, {8890310, 3, 5});
  GetQuickSlotBanks().SetEntry(0, 13, {8890310, 3, 5});
  GetQuickSlotBanks().SetEntry(0, 14, {8890311, 3, 6});
  FieldMsg244& request = Inventory().RegisterRequest;
  // The waiting request names the pocket at offset 12 and the cell at offset 14; these are the
  // values that the quick slot entries above match.
  request.SetU16(12, 3);
  request.SetU16(14, 5);
  Reply(37573);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Type(sent[0]), 168);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 0u);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 2u);
  EXPECT_EQ(Type(sent[1]), 168);
  // The position is sent as a group and a place within it, six to a group: entry 13 is 2 * 6 + 1,
  // so 2 and 1, and entry 2 is 0 and 2. Both clearing messages go out ahead of the 244.
  EXPECT_EQ(GetLe16(sent[1].data() + 12), 2u);
  EXPECT_EQ(GetLe16(sent[1].data() + 14), 1u);
  EXPECT_EQ(Type(sent[2]), 244);
  // The unary plus yields a copy, so EXPECT_EQ does not bind a reference to the member itself. An
  // emptied entry has item id -1.
  EXPECT_EQ(+GetQuickSlotBanks().Entry(0, 2).itemId, -1);
  EXPECT_EQ(+GetQuickSlotBanks().Entry(0, 14).itemId, 8890311);
}

TEST_F(BoxHandlerRepliesCaseTest, ThePreparedMessagesGoOutAndTheOxQuizClosesTheNpcDialog) {
  MessageBoxReplyState& st = GetMessageBoxReplyState();
  // The reply sends a message that was built earlier, so the test has to write a full header with
  // type and size before it clicks.
  WriteFieldMsgHeader(st.PreparedMessage16A.data(), 600, 16, 0);
  st.ConfirmItemListA = {8010001};
  st.ConfirmItemIndexA = 0;
  Reply(37571);
  EXPECT_EQ(OfType(600).size(), 1u) << "an item outside both ranges needs no room test";
  WriteFieldMsgHeader(st.PreparedMessage16B.data(), 601, 16, 0);
  Reply(37704);
  EXPECT_EQ(OfType(601).size(), 1u);

  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.visible = 1;
  // The fake has to be alive when the reply is clicked, since the join is counted in it.
  test::OxQuizPortFake quiz;
  Reply(37720);
  const auto sent = OfType(498);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(quiz.joins, 1) << "the OX quiz's join sets its joined flag";
}

TEST_F(BoxHandlerRepliesCaseTest, TheKeyConfigRepliesApplyOrDiscardThenClose) {
  test::KeyConfigPortFake keys;
  Reply(37546);
  Reply(37549);
  Reply(37548);
  // The eight calls split into three, two and three: 37546 and 37548 apply, refresh and close,
  // while 37549 reloads and closes without applying.
  EXPECT_EQ(keys.calls, (std::vector<std::string>{"apply", "refresh", "close", "reload", "close",
                                                  "apply", "refresh", "close"}));
  EXPECT_FALSE(box_.visible);
}

TEST_F(BoxHandlerRepliesCaseTest, TheRestartReplyAsksTheShellOnceAndClosesTheBox) {
  test::StageRestartPortFake shell;
  Reply(37012);
  EXPECT_EQ(shell.restarts, 1);
  EXPECT_FALSE(box_.visible);
  Reply(37013);  // the question's no only closes
  EXPECT_EQ(shell.restarts, 1);
}

TEST_F(BoxHandlerRepliesCaseTest, TheCardAlbumAndDictionaryRepliesReachTheirObjects) {
  test::FeatureRepliesPortFake features;
  Inventory().RightClickPocket = 3;
  Inventory().BagDialogCell = 11;
  Reply(37759);
  Reply(37761);
  EXPECT_EQ(features.calls, "mcr");
  const auto sent = OfType(574);
  // Two replies were clicked but one 574 went out. It carries the pocket and the cell as 32-bit
  // values, whereas the 111 below has them as single bytes.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 3u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 11u);

  Put(3, 4, 1100042);
  // The inventory still keeps cell 11, so the 4 in the request shows that this reply reads the
  // pending reference.
  PendingItemRef.Set(1100042, 3, 4);
  Reply(37622);
  const auto used = OfType(111);
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0][13], 4);
  EXPECT_FALSE(box_.visible);
}

// With the messenger link up: the answers to the messenger's questions.
class BoxMessengerRepliesTest : public BoxHandlerRepliesCaseTest {
 protected:
  void TearDown() override {
    // The link is dropped and the net state reset before the base fixture is taken down, so names
    // that a test left in g_NetState do not reach the next one.
    GetMessengerServer().Disconnect();
    ResetNetState();
    BoxHandlerRepliesCaseTest::TearDown();
  }
  void ConnectMessenger() {
    SetUpLinkCiphers();
    // A failed ASSERT returns from this helper alone, so tests call it through
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  std::vector<std::vector<uint8_t>> MessengerSent(size_t at_least) {
    // Frames arrive over a socket some time after the click, so this waits for the given number;
    // tests then check the exact count.
    return test::WaitMessengerFrames(messenger_, at_least);
  }
  static std::string NameAt(const std::vector<uint8_t>& m, size_t at) {
    // Reads up to the first zero byte, so the name field in the frame must hold its terminator.
    return std::string(reinterpret_cast<const char*>(m.data() + at));
  }
  test::LoopbackServer messenger_;
};

TEST_F(BoxMessengerRepliesTest, TheAnswersCarryTheirNamesAndOnlyTheFirstInvitationForgetsIt) {
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  MessengerQuestionNames& q = g_NetState.messengerQuestions;
  // The names live in two places: the invitation and the request in the net state, the second
  // inviter in the messenger server. Each reply must take the one that belongs to it.
  q.inviteName = u"Walker";
  GetMessengerServer().pendingInviterName = u"Rival";
  q.requestName = u"Guide";
  q.requestValue = 77;
  Reply(37009);
  Reply(37010);
  Reply(37598);
  const auto frames = MessengerSent(3);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(GetLe16(frames[0].data()), 3604);
  EXPECT_EQ(GetLe32(frames[0].data() + 4), 1u);
  EXPECT_EQ(NameAt(frames[0], 8), "Walker");
  EXPECT_EQ(GetLe16(frames[1].data()), 3207);
  EXPECT_EQ(GetLe32(frames[1].data() + 4), 0u);
  EXPECT_EQ(NameAt(frames[1], 8), "Rival");
  EXPECT_EQ(GetLe16(frames[2].data()), 3159);
  EXPECT_EQ(NameAt(frames[2], 8), "Guide");
  // The name starts at 8 and the value at 28, which leaves a field of 20 bytes: 19 for the name
  // and one for the zero.
  EXPECT_EQ(GetLe32(frames[2].data() + 28), 77u);
  EXPECT_TRUE(q.inviteName.empty());
  EXPECT_EQ(GetMessengerServer().pendingInviterName, u"Rival");
  EXPECT_FALSE(box_.visible);
}

TEST_F(BoxMessengerRepliesTest, ALongNameIsCutToNineteenBytes) {
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  // Of the 26 letters the first 19, A to S, are sent.
  g_NetState.messengerQuestions.guildName = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  Reply(37055);
  const auto frames = MessengerSent(1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(GetLe16(frames[0].data()), 3100);
  EXPECT_EQ(NameAt(frames[0], 2), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_TRUE(g_NetState.messengerQuestions.guildName.empty());
  EXPECT_EQ(g_NetState.messengerQuestions.guildNamePending, 1);
}

// The guild name's yes sends only with the box it answers: a reply whose box is gone (no
// control, or a control outside any dialog) sends nothing and keeps the name.
TEST_F(BoxMessengerRepliesTest, TheGuildNameGoesOnlyWithItsBox) {
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  g_NetState.messengerQuestions.guildName = u"Moorwatch";
  OnGUIEvent(kGuiEventClicked, 37055, nullptr);
  CGUIButton loose(nullptr);
  loose.id = 37055;
  OnGUIEvent(kGuiEventClicked, 37055, &loose);
  // Neither click may send or use up the name; the reply with a real box below then sends that
  // same name.
  EXPECT_TRUE(MessengerSent(0).empty());
  EXPECT_EQ(g_NetState.messengerQuestions.guildName, u"Moorwatch");
  EXPECT_EQ(g_NetState.messengerQuestions.guildNamePending, 0);
  Reply(37055);
  const auto frames = MessengerSent(1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(NameAt(frames[0], 2), "Moorwatch");
  EXPECT_FALSE(box_.visible);
}

TEST_F(BoxMessengerRepliesTest, TheLevelAndGuildMasterRepliesCheckBeforeTheyAsk) {
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  g_pMyInfoState->Character().level = 79;
  Reply(37661);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010122"});
  ClearRecentSystemMessages();
  // 79 is refused and 80 accepted, which pins the limit. The accepted reply sends the 3504 that is
  // the first frame below.
  g_pMyInfoState->Character().level = 80;
  Reply(37661);
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(box_.gameValues[0], 0) << "dismissed";

  CGUIDialog guild;
  guild.id = kGuildMessengerDialogId;
  GUIManager.dialogList.Add(&guild);
  CGUIListControl* members = nullptr;
  ASSERT_TRUE(
      guild.AddListControl(kGuildMessengerMemberList, 0, 0, 200, 100, 3, nullptr, 0, 0, &members));
  members->AddRow(u"", 0xFFFFFFFF, 0, 0);
  // The member's name is read from column 2, the last of the three, so it is put there and not in
  // the first cell.
  members->SetCellText(0, 2, u"Walker");
  // -1 means that no row is selected: the reply shows a message but still asks for the guild data,
  // which accounts for the second frame.
  members->selected = -1;
  Reply(37555);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1051041"});
  members->selected = 0;
  Reply(37555);
  const auto frames = MessengerSent(4);
  // The list holds a pointer to a local dialog, so it is removed before the ASSERT below can
  // return early. Removing the last entry relies on nothing having been added after it.
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(GetLe16(frames[0].data()), 3504);
  // Without a selected member the guild data is still asked for again.
  EXPECT_EQ(GetLe16(frames[1].data()), 3102);
  EXPECT_EQ(GetLe16(frames[2].data()), 3156);
  EXPECT_EQ(NameAt(frames[2], 2), "Walker");
  EXPECT_EQ(GetLe16(frames[3].data()), 3102);
}

}  // namespace
}  // namespace vaelmoor
