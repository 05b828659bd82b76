// The item-use replies of the message box, the destination request, the dismissal and the
// buttons that raise their questions.
#include "ui/events/item_use_reply_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gui/beauty_shop_ids.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks reply buttons by id in a message box and checks what is sent, which boxes appear and
// whether the box closes. The replies take their cell from the inventory's pending values, from a
// search for the ticket or from the pending move request, so a test sets these before it calls
// Reply. The stage and its local player are there for the busy checks, which soul form 1 triggers.
// Sent messages are consumed when read, so each check covers the replies since the one before.
constexpr int32_t kTicket = 8871712;

class ItemUseReplyCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    g_pMyInfoState->loaded = 1;
    CurrentInventoryPocket = 0;
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
  }
  void TearDown() override {
    // The global goes first, then the stage, then the player the stage points to, so that no
    // pointer outlives its target.
    g_pMyStage = nullptr;
    stage_.reset();
    player_.reset();
    // An empty database replaces the one that may know the ticket; the ticket check relies on
    // starting without it.
    GetItemDatabase() = ItemDatabase{};
    GetInventoryDialogs().InventoryDialog.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  // A test may send the same reply more than once, so an old button with this id is removed before
  // a new one is added, and the box is shown again.
  void Reply(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  static void Put(int32_t pocket, int32_t slot, int32_t item, uint8_t locked = 0) {
    ItemData& d = g_pMyInfoState->Pockets()
                      .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    d = {};
    d.itemId = item;
    d.Count = 1;
    d.Locked = locked;
  }
  // Builds an item file in memory with the ticket as its one record, of type 6, and parses it into
  // the global database.
  static void KnowTicket() {
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(6, kTicket, u"Ticket"), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  static void UseOption(bool checked) {
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    // The tab is added on the first call; later calls just switch its checked state, so a test can
    // go back and forth.
    if (inventory.GetRadioButton(kInventoryPocket3Tab) == nullptr)
      inventory.AddRadioButton(kInventoryPocket3Tab, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    CGUIRadioButton* option = inventory.GetRadioButton(kInventoryPocket3Tab);
    ASSERT_NE(option, nullptr);
    option->checked = checked ? 1 : 0;
  }
  // Drops messages of other types as it reads, so one reply's messages should be read with one
  // call.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  static std::vector<SystemMessageRecord> Boxes() { return RecentSystemMessages(); }

  CGUIDialog box_;
  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  test::StringTableFixture strings_{
      {1020007, 1073119, 1073124, 1074618, 1060085, 1060084, 1060083, 1146374}};
};

TEST_F(ItemUseReplyCaseTest, ThePendingItemIsUsedFromItsPocketAndSlot) {
  Inventory().RightClickPocket = 3;
  Inventory().PendingUseSlot = 6;
  Put(3, 6, 8890310);
  Reply(70835);
  const auto sent = OfType(111);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 6);
  EXPECT_FALSE(box_.visible);

  // -1 means that no slot is pending. The item is still in its cell, so the missing send comes
  // from the slot value.
  Inventory().PendingUseSlot = -1;
  Reply(70835);
  EXPECT_TRUE(OfType(111).empty()) << "no slot was asked about";
}

TEST_F(ItemUseReplyCaseTest, TheQuestionsOfTheInventoryUseTheCellTheyWereAskedAbout) {
  Inventory().RightClickPocket = 3;
  Inventory().PendingUseSlotAlt = 2;
  // Cell 2 is the pending one and cell 8 is not, so the slot byte tells which of the two sources a
  // reply used.
  Put(3, 2, 8863003);
  Put(3, 8, 8890310);
  struct Row {
    uint32_t reply;
    uint8_t slot;
  };
  // 70888 uses the cell only while the bag still shows pocket 3.
  UseOption(false);
  // The tab of pocket 3 is unchecked: nothing is sent, yet the box closes.
  Reply(70888);
  EXPECT_TRUE(OfType(111).empty()) << "another pocket is shown";
  EXPECT_FALSE(box_.visible);
  UseOption(true);
  for (const Row& r : {Row{70888, 2}, Row{71069, 8}}) {
    // The bag's question about cell 8 gives its yes the use of that cell.
    if (r.reply == 71069)
      AnswerMessageBox(71069, [] { SendItemUseRequest(Inventory().RightClickPocket, 8); });
    Reply(r.reply);
    const auto sent = OfType(111);
    ASSERT_EQ(sent.size(), 1u) << r.reply;
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], r.slot) << r.reply;
    EXPECT_FALSE(box_.visible);
  }
  // The league's leave goes with serial 0, as its join does.
  SendSerial = 41;
  Reply(70886);
  SendSerial = 0;
  const auto sent = OfType(1816);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0u);
  EXPECT_FALSE(box_.visible);
}

TEST_F(ItemUseReplyCaseTest, TheTicketCheckAsksOnlyWhenTheTicketIsKnown) {
  // With the ticket unknown to the database the reply stays silent; after KnowTicket the same
  // reply asks its question.
  Reply(70883);
  EXPECT_TRUE(Boxes().empty());
  KnowTicket();
  Reply(70883);
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, 70882);
  EXPECT_EQ(boxes[0].text, u"T1073119");
}

TEST_F(ItemUseReplyCaseTest, TheTicketUseTakesTheFirstUnlockedTicketOfPocketThree) {
  Inventory().RightClickPocket = 3;
  // The ticket in cell 1 is locked and skipped. Of the free ones in cells 4 and 9 the lower cell
  // is used.
  Put(3, 1, kTicket, 1);
  Put(3, 4, kTicket);
  Put(3, 9, kTicket);
  Reply(70884);
  const auto sent = OfType(111);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 4);
  EXPECT_FALSE(box_.visible);
}

TEST_F(ItemUseReplyCaseTest, TheTicketUseSendsNothingWithoutAFreeTicketOrWhileBusy) {
  // A locked ticket alone counts as none: nothing is sent and no box explains it.
  Put(3, 2, kTicket, 1);
  Reply(70884);
  EXPECT_TRUE(OfType(111).empty());
  EXPECT_FALSE(box_.visible);
  EXPECT_TRUE(Boxes().empty());

  Put(3, 2, kTicket);
  // Now a free ticket is there, so the busy player is the sole reason for the refusal, and this
  // one is told.
  player_->m_soulForm = 1;
  Reply(70884);
  EXPECT_TRUE(OfType(111).empty());
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"T1020007");
}

TEST_F(ItemUseReplyCaseTest, TheUseOptionRepliesSendOnlyWhileTheOptionIsChecked) {
  Inventory().RightClickPocket = 4;
  Inventory().PendingUseSlotAlt = 11;
  struct Row {
    uint32_t reply;
    bool checked, busy;
    bool sends;
    bool refused;
  };
  // 70900 looks at the option alone and sends even while the player is busy. 70904 looks at the
  // option first, so unchecked and busy stays silent; checked and busy raises a box, and checked
  // and idle sends.
  for (const Row& r : {Row{70900, false, false, false, false}, Row{70900, true, true, true, false},
                       Row{70904, false, true, false, false}, Row{70904, true, true, false, true},
                       Row{70904, true, false, true, false}}) {
    ClearRecentSystemMessages();
    UseOption(r.checked);
    player_->m_soulForm = r.busy ? 1 : 0;
    Reply(r.reply);
    const auto sent = OfType(111);
    ASSERT_EQ(sent.size(), r.sends ? 1u : 0u) << r.reply << " checked " << r.checked;
    if (r.sends) {
      EXPECT_EQ(sent[0][12], 4);
      EXPECT_EQ(sent[0][13], 11);
    }
    EXPECT_EQ(!Boxes().empty(), r.refused) << r.reply;
    EXPECT_FALSE(box_.visible);
  }
}

TEST_F(ItemUseReplyCaseTest, TheBarredDestinationsKeepTheRequestAndOthersSendIt) {
  struct Row {
    int32_t a, b;
    bool barred;
  };
  // A destination is barred by the pair of values: 23 with 17 is barred but 23 with 16 is not, and
  // 35 is barred with 2 and 3 but not with 4.
  for (const Row& r : {Row{23, 17, true}, Row{35, 3, true}, Row{35, 2, true}, Row{35, 4, false},
                       Row{23, 16, false}}) {
    ClearRecentSystemMessages();
    GetPendingMoveRequest().words = {7, r.a, r.b};
    box_.gameValues[0] = 70905;
    Reply(70906);
    const auto sent = OfType(919);
    EXPECT_FALSE(box_.visible);
    if (r.barred) {
      EXPECT_TRUE(sent.empty());
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, u"T1073124");
      // The refusal leaves the request as it was, so the destination is not lost.
      EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{7, r.a, r.b}));
    } else {
      ASSERT_EQ(sent.size(), 1u) << r.a << "," << r.b;
      EXPECT_EQ(sent[0].size(), 20u);
      // The second and third words go out at bytes 12 and 16; the leading 7 is not among them.
      EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(r.a));
      EXPECT_EQ(GetLe32(sent[0].data() + 16), static_cast<uint32_t>(r.b));
      // A sent request is used up: its words become -1 and the box's mode value goes from 70905 to
      // 0.
      EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{-1, -1, -1}));
      EXPECT_EQ(box_.gameValues[0], 0);
      EXPECT_TRUE(Boxes().empty());
    }
  }
}

TEST_F(ItemUseReplyCaseTest, TheDismissalClearsTheModeAndTheOtherRepliesOnlyClose) {
  // The mode value is set so that the dismissal has something to clear.
  box_.gameValues[0] = 71239;
  Reply(71240);
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(box_.gameValues[0], 0);
  for (uint32_t id : {70832u, 70833u}) {
    Reply(id);
    EXPECT_FALSE(box_.visible) << id;
  }
  // The box was shown again by Reply and stays open here. The empty send and box lists below cover
  // the earlier replies of this test too.
  Reply(70829);
  EXPECT_TRUE(box_.visible) << "70829 does nothing";
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ItemUseReplyCaseTest, TheWindowButtonsAskTheirQuestions) {
  struct Row {
    uint32_t button;
    int32_t kind;
    std::u16string text;
  };
  for (const Row& r : {Row{kBeautyShopChangeButton, kBeautyShopBuyQuestion, u"T1074618"},
                       Row{kEventTagOpenButton, kEventTagOpenQuestion, u"T1146374"}}) {
    ClearRecentSystemMessages();
    // Reply places these window buttons in the message box, so their questions depend on the
    // button's id and not on the window that holds it.
    Reply(r.button);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << r.button;
    EXPECT_EQ(boxes[0].kind, r.kind) << r.button;
    EXPECT_EQ(boxes[0].text, r.text) << r.button;
  }
}

}  // namespace
}  // namespace vaelmoor
