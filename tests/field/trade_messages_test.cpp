/*
 * Sends trade messages through the field server's dispatcher and checks the trade window, the
 * boxes, the trade port and the quick slots. Dispatch() builds a message and feeds it to OnPacket,
 * so the routing by id is tested too. Two tests cover the partner's state lines and the trades
 * that end early. The other two cover a completed trade, which also clears quick slots and reports
 * them to a loopback server that the tests read back.
 */
#include "field/trade_port.h"
#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "support/field_own_player_port_fake.h"
#include "support/quick_slots_port_fake.h"
#include "support/trade_port_fake.h"

namespace vaelmoor::test {
namespace {

// The trade messages with the trade window (dialog 25000, line list 25010) and the money
// the count box in the dialog list, and partner 21 named "Mira".
class TradeMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SetTradePort(&trade_);
    ConnectTo(server_);
    window_dialog_.id = kTradeDialogId;
    window_dialog_.visible = 1;
    ASSERT_TRUE(window_dialog_.AddListBox(kTradeChatList, 0, 0, 200, 100, nullptr, 0, 0, &lines_));
    money_.id = kCountBoxDialogId;
    GUIManager.dialogList.Add(&window_dialog_);
    GUIManager.dialogList.Add(&money_);
    SetPeerSlot(21, "10.0.0.1", "10.0.0.1", u"Mira", u"Mira", 0, 1, 1);
  }
  // The dialog list and the trade port point at members of this fixture, so both are released
  // before those members are destroyed.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    SetTradePort(nullptr);
    FieldTest::TearDown();
  }
  static void Dispatch(uint16_t id, uint16_t size, int32_t first = 0, int32_t second = 0) {
    std::vector<uint8_t> m(size);
    WriteFieldMsgHeader(m.data(), id, size, 0);
    // The size checks keep a 12-byte message a bare header; a word is written only when there is
    // room for it.
    if (size >= 16) PutLe32(m.data() + 12, static_cast<uint32_t>(first));
    if (size >= 20) PutLe32(m.data() + 16, static_cast<uint32_t>(second));
    GetFieldServer().OnPacket(id, m.data(), m.size());
  }

  StringTableFixture texts_{{},
                            {{1042002, "%s is ready"},
                             {1042003, "%s changed the offer"},
                             {1042004, "%s cancelled"},
                             {1042020, "%s ended the trade"},
                             {1042046, "Traded with %s"}}};
  TradePortFake trade_;
  LoopbackServer server_;
  CGUIDialog window_dialog_;
  CGUIDialog money_;
  CGUIListBox* lines_ = nullptr;
};

TEST_F(TradeMessagesTest, LinesNameThePartnerInTheirColours) {
  trade_.partner = 21;
  Dispatch(149, 12);
  EXPECT_EQ(trade_.partner_state, 0);
  Dispatch(148, 12);
  EXPECT_EQ(trade_.partner_state, 2);
  ASSERT_EQ(lines_->GetItemCount(), 2);
  EXPECT_EQ(std::u16string(lines_->GetItem(0)->text), u"Mira changed the offer");
  EXPECT_EQ(lines_->GetItem(0)->colour, 0xFFFF00FFu);
  EXPECT_EQ(std::u16string(lines_->GetItem(1)->text), u"Mira is ready");
  EXPECT_EQ(lines_->GetItem(1)->colour, 0xFF00FFFFu);
  // A partner outside the slots gives no name rather than a read past them.
  trade_.partner = 5000;
  Dispatch(149, 12);
  // The name is empty, so the text begins with the space that follows %s.
  EXPECT_EQ(std::u16string(lines_->GetItem(2)->text), u" changed the offer");
}

TEST_F(TradeMessagesTest, AnEndedTradeClosesTheWindowAndForgetsThePartner) {
  struct Case {
    uint16_t id;
    const char16_t* box;
    int32_t selection_after;
  };
  const Case cases[] = {{150, u"Mira cancelled", -1}, {151, u"Mira ended the trade", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The case before left its box behind, closed both dialogs and forgot the partner, so the
    // state is set up again for each one.
    ResetSystemMessageState();
    trade_.partner = 21;
    trade_.selection = 5;
    window_dialog_.visible = 1;
    money_.visible = 1;
    lines_->AddItem(u"line", 0, 0);
    // The fake's counters run on across both cases, so their growth is compared instead of their
    // totals.
    const int32_t resets = trade_.exchange_resets;
    const int32_t releases = trade_.sprite_releases;
    Dispatch(c.id, 12);
    EXPECT_EQ(window_dialog_.visible, 0);
    EXPECT_EQ(money_.visible, 0);
    EXPECT_EQ(trade_.sprite_releases, releases + 1);
    EXPECT_EQ(trade_.exchange_resets, resets + 1);
    EXPECT_EQ(trade_.partner, -1);
    EXPECT_EQ(trade_.selection, c.selection_after);
    EXPECT_EQ(lines_->GetItemCount(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    // The box still names Mira although the partner is -1 by now, so the name has to be read
    // before the partner is forgotten.
    EXPECT_EQ(Boxes()[0].text, c.box);
    EXPECT_EQ(Boxes()[0].kind, kPlainNoticeKind);
  }
}

// A quick slot is cleared when its pair matches a traded one and its item id lies in an accepted
// range. The pair (3, 4) is placed in all three banks. As soulForm is not set here, the live bank
// and the second bar are cleared and the backup bank keeps its item.
TEST_F(TradeMessagesTest, ACompletedTradeTakesTheTradedItemsOffTheirQuickSlots) {
  QuickSlotsPortFake slots;
  FieldOwnPlayerPortFake player;
  SendSerial = 5;
  trade_.partner = 21;
  trade_.traded[0] = {3, 4};
  trade_.traded[1] = {3, 9};
  // (3, 4) sits on two live slots; (3, 9) holds an id outside the three ranges.
  slots.banks[QuickSlotsPort::kLive][1] = {8800001, 3, 4};
  slots.banks[QuickSlotsPort::kLive][13] = {8800001, 3, 4};
  slots.banks[QuickSlotsPort::kLive][2] = {8000001, 3, 9};
  slots.banks[QuickSlotsPort::kLive][3] = {1100005, 3, 5};        // not traded
  slots.banks[QuickSlotsPort::kBackup][7] = {7810000, 3, 4};      // only with the second bar
  slots.banks[QuickSlotsPort::kSecondBar][23] = {7909999, 3, 4};  // only without it
  Dispatch(152, 12);
  const auto sent = SentBeforeMarker(server_);
  ASSERT_EQ(sent.size(), 3u);
  // Rows have six columns: index 13 is 2 * 6 + 1, so row 2, column 1, and index 23 is 3 * 6 + 5,
  // so row 3, column 5. Flag 1 marks the second bar here.
  const std::array<std::array<uint32_t, 3>, 3> expected = {
      {{0, 1, 0}, {2, 1, 0}, {3, 5, 1}}};  // row, column, bank flag
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(sent[i].size(), 28u);
    EXPECT_EQ(GetLe16(sent[i].data() + 2), 168);
    EXPECT_EQ(GetLe16(sent[i].data() + 12), expected[i][0]);
    EXPECT_EQ(GetLe16(sent[i].data() + 14), expected[i][1]);
    // An item id with all bits set is -1, the same value the cleared local slots hold below.
    EXPECT_EQ(GetLe32(sent[i].data() + 16), 0xFFFFFFFFu);
    EXPECT_EQ(GetLe16(sent[i].data() + 20), 0xFFFF);
    EXPECT_EQ(sent[i][24], expected[i][2]);
  }
  EXPECT_EQ(slots.banks[QuickSlotsPort::kLive][1].itemId, -1);
  EXPECT_EQ(slots.banks[QuickSlotsPort::kLive][13].itemId, -1);
  EXPECT_EQ(slots.banks[QuickSlotsPort::kLive][2].itemId, 8000001);
  EXPECT_EQ(slots.banks[QuickSlotsPort::kLive][3].itemId, 1100005);
  EXPECT_EQ(slots.banks[QuickSlotsPort::kBackup][7].itemId, 7810000);
  EXPECT_EQ(slots.banks[QuickSlotsPort::kSecondBar][23].itemId, -1);
  EXPECT_EQ(trade_.screenshots, 1);
  EXPECT_EQ(trade_.sprite_releases, 1);
  EXPECT_EQ(window_dialog_.visible, 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Traded with Mira");
  EXPECT_EQ(trade_.partner, -1);
  EXPECT_EQ(trade_.exchange_resets, 1);
}

TEST_F(TradeMessagesTest, WithTheSecondBarShownTheBackupBankIsClearedInstead) {
  QuickSlotsPortFake slots;
  FieldOwnPlayerPortFake player;
  FieldOwnPlayer own;
  // This is what brings up the second bar; the test above leaves it unset and sees the other bank
  // cleared.
  own.soulForm = 1;
  player.player = own;
  SendSerial = 5;
  // Using entry 5 rather than 0 shows that the entries before it do not end the search.
  trade_.traded[5] = {4, 0};
  slots.banks[QuickSlotsPort::kLive][0] = {8800002, 4, 0};
  slots.banks[QuickSlotsPort::kBackup][6] = {8800002, 4, 0};
  slots.banks[QuickSlotsPort::kSecondBar][6] = {8800002, 4, 0};
  Dispatch(152, 12);
  const auto sent = SentBeforeMarker(server_);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][24], 1);  // the live bank's flag follows the second bar
  // Index 6 is 1 * 6 + 0, so row 1.
  EXPECT_EQ(GetLe16(sent[1].data() + 12), 1u);
  EXPECT_EQ(sent[1][24], 0);
  EXPECT_EQ(slots.banks[QuickSlotsPort::kBackup][6].itemId, -1);
  EXPECT_EQ(slots.banks[QuickSlotsPort::kSecondBar][6].itemId, 8800002);
}

}  // namespace
}  // namespace vaelmoor::test
