#include "field/trade_port.h"
#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "support/trade_port_fake.h"

namespace vaelmoor::test {
namespace {

// The trade messages with the trade window (dialog 25000, line list 25010) and the money
// dialog 33000 in the dialog list, and partner 21 named "Mira".
class TradeMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SetTradePort(&trade_);
    ConnectTo(server_);
    window_dialog_.id = 25000;
    window_dialog_.visible = 1;
    ASSERT_TRUE(window_dialog_.AddListBox(25010, 0, 0, 200, 100, nullptr, 0, 0, &lines_));
    money_.id = 33000;
    GUIManager.dialogList.Add(&window_dialog_);
    GUIManager.dialogList.Add(&money_);
    SetPeerSlot(21, "10.0.0.1", "10.0.0.1", u"Mira", u"Mira", 0, 1, 1);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    SetTradePort(nullptr);
    FieldTest::TearDown();
  }
  static void Dispatch(uint16_t id, uint16_t size, int32_t first = 0, int32_t second = 0) {
    std::vector<uint8_t> m(size);
    WriteFieldMsgHeader(m.data(), id, size, 0);
    if (size >= 16) PutLe32(m.data() + 12, static_cast<uint32_t>(first));
    if (size >= 20) PutLe32(m.data() + 16, static_cast<uint32_t>(second));
    GetFieldServer().OnPacket(id, m.data(), m.size());
  }

  StringTableFixture texts_{{},
                            {{1042002, "%s is ready"},
                             {1042003, "%s changed the offer"},
                             {1042004, "%s cancelled"},
                             {1042020, "%s ended the trade"}}};
  TradePortFake trade_;
  LoopbackServer server_;
  CGUIDialog window_dialog_;
  CGUIDialog money_;
  CGUIListBox* lines_ = nullptr;
};

TEST_F(TradeMessagesTest, ARequestNeedsAPeerIndexAndNoBlockingWindow) {
  Dispatch(146, 16, -1);
  Dispatch(146, 16, 2000);
  EXPECT_TRUE(trade_.requests.empty());
  for (const uint32_t blocking : {37780u, 37792u, 37801u, 15302u}) {
    SCOPED_TRACE(blocking);
    CGUIDialog open;
    open.id = blocking;
    open.visible = 1;
    GUIManager.dialogList.Add(&open);
    Dispatch(146, 16, 21);
    EXPECT_TRUE(trade_.requests.empty());
    GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
  }
  Dispatch(146, 16, 21);
  ASSERT_EQ(trade_.requests.size(), 1u);
  EXPECT_EQ(GetLe32(trade_.requests[0].data() + 12), 21u);
  Dispatch(146, 14, 21);  // too short to hold the index
  EXPECT_EQ(trade_.requests.size(), 1u);
}

TEST_F(TradeMessagesTest, TheWindowOpensOnlyWithAPartnerAndTheItemsAreHandedOn) {
  Dispatch(147, 20, 1, 21);
  EXPECT_TRUE(trade_.opens.empty());
  trade_.partner = 21;
  Dispatch(147, 20, 1, 21);
  ASSERT_EQ(trade_.opens.size(), 1u);
  EXPECT_EQ(GetLe32(trade_.opens[0].data() + 16), 21u);
  Dispatch(154, 2000);  // shorter than its record: refused
  EXPECT_TRUE(trade_.items.empty());
  Dispatch(154, 2812, 7, 21);
  ASSERT_EQ(trade_.items.size(), 1u);
  EXPECT_EQ(GetLe32(trade_.items[0].data() + 16), 21u);
}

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
    ResetSystemMessageState();
    trade_.partner = 21;
    trade_.selection = 5;
    window_dialog_.visible = 1;
    money_.visible = 1;
    lines_->AddItem(u"line", 0, 0);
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
    EXPECT_EQ(Boxes()[0].text, c.box);
    EXPECT_EQ(Boxes()[0].kind, 31102);
  }
}

}  // namespace
}  // namespace vaelmoor::test
