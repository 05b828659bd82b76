// The message-box replies of the whole-stack sale, the item unlock, the divination mode and the
// special map's shop page.
#include "ui/events/message_box_item_replies_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/shop_state.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/own_pockets.h"
#include "support/cash_shop_port_fake.h"
#include "support/event_windows_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses reply buttons on a message box owned by the fixture and checks what follows: messages
// sent over the field connection, shared state that was reset, and calls recorded by the port
// fakes. Reply gives the box the system dialog's id, so its clicks are handled as that dialog's.
// Put fills the pocket cells that the sale and unlock tests rely on. Stage state, number entry and
// sale item are globals that outlive a test, so they are cleared both before and after. A test
// that inspects sent messages has to call ConnectField first.
class MessageBoxItemRepliesTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    GetStageState() = {};
    GetNumberEntryState() = {};
    SaleItem.Clear();
  }
  void TearDown() override {
    GetStageState() = {};
    GetNumberEntryState() = {};
    SaleItem.Clear();
    UiCaseTest::TearDown();
  }
  void Reply(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    // Drops a button left by an earlier reply with the same id, so GetButton returns the one added
    // next.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  static void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count) {
    // Pockets are numbered from 1 but stored from 0, so pocket 4 is index 3; slots already count
    // from 0.
    ItemData& d = g_pMyInfoState->Pockets()
                      .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  CGUIDialog box_;
  test::StringTableFixture strings_{{1016034}};
};

TEST_F(MessageBoxItemRepliesTest, TheWholeStackSaleCountsOnlyPocketsOneTwoAndFive) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Row {
    uint8_t pocket;
    uint16_t count;
  };
  // The same stack of 7 goes out with count 7 from pockets 2 and 5, but with count 0 from pocket
  // 3.
  for (const Row& r : {Row{2, 7}, Row{5, 7}, Row{3, 0}}) {
    Put(r.pocket, 4, 8510012, 7);
    SaleItem.Set(8510012, r.pocket, 4);
    GetShopState().ShopStepMode = 1;
    GetShopState().ShopStepSold = 0;
    Reply(37028);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), 35);
    EXPECT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(GetLe32(sent[0].data() + 12), 8510012u);
    EXPECT_EQ(sent[0][16], r.pocket);
    EXPECT_EQ(sent[0][17], 4);
    EXPECT_EQ(GetLe16(sent[0].data() + 18), r.count) << "pocket " << int(r.pocket);
    EXPECT_EQ(+SaleItem.itemId, 0);
    EXPECT_EQ(SaleItem.container, 0);
    EXPECT_EQ(GetShopState().ShopStepSold, 1);
    EXPECT_FALSE(box_.visible);
  }
}

TEST_F(MessageBoxItemRepliesTest, TheUnlockSendsTheQuestionsItemUnlessTheBoxItemHasNoRoom) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Fills the whole pocket, so the item put in slot 1 replaces another one and still leaves no
  // free slot.
  for (int32_t s = 0; s < GetPocketSlotCount(4); ++s) Put(4, s, 8990000 + s, 1);
  Put(4, 1, 8990116, 1);
  OnItemUnlockReply(4, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1016034"});

  // Item id 0 empties the last slot, and that one free cell is enough for the same call to send.
  Put(4, GetPocketSlotCount(4) - 1, 0, 0);
  OnItemUnlockReply(4, 1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 311);
  EXPECT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe16(sent[0].data() + 8), 0) << "serial 0";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 1u);
}

TEST_F(MessageBoxItemRepliesTest, TheUnlockReplyRunsItsQuestionsAnswerAndCloses) {
  int32_t ran = 0;
  Reply(37030);
  EXPECT_FALSE(box_.visible) << "no question asked: the box still goes";
  AnswerMessageBox(37030, [&ran] { ++ran; });
  Reply(37030);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(box_.visible);
  Reply(37030);
  EXPECT_EQ(ran, 1) << "answered once";
}

TEST_F(MessageBoxItemRepliesTest, TheDivinationAnswersSetItsModeAndClose) {
  test::EventWindowsPortFake events;
  Reply(37022);
  EXPECT_FALSE(box_.visible);
  Reply(37023);
  EXPECT_EQ(events.calls,
            (std::vector<std::string>{"SetDivinationMode(1)", "SetDivinationMode(0)"}));
}

TEST_F(MessageBoxItemRepliesTest, TheShopPageTurnsOnlyInTheSpecialMap) {
  test::CashShopPortFake shop;
  GetStageState().CurrentTheme = 1;
  Reply(37722);
  EXPECT_TRUE(shop.pages.empty());
  EXPECT_FALSE(box_.visible) << "the box closes either way";
  // Both recorded pages come from the single 37723 reply, because 37722 turned none in theme 1.
  GetStageState().CurrentTheme = 77;
  Reply(37723);
  EXPECT_EQ(shop.pages, (std::vector<std::pair<int32_t, int32_t>>{{0, 1105}, {1, 1152}}));
}

}  // namespace
}  // namespace vaelmoor
