// The inventory's equipment views, additional slot, trash button and side strip offers, and the
// character window's stat-reset buttons.
#include "ui/events/inventory_view_buttons.h"
#include "gui/shop_window_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the inventory's and character window's buttons against a connected field and checks three
// outcomes: which controls are shown, which boxes or notices appear, and which messages are sent.
// The real bag dialog is built in SetUp, while Press adds a button that a dialog lacks, so a
// handler can be reached by its id alone. Items sit directly in the own pockets, and their records
// come from a stream that Items writes and the item database parses. The inventory port, item
// database and held item are global and are undone in TearDown.
class InventoryViewButtonsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // A fatal failure inside ConnectField would return from that function alone. The wrapper stops
    // SetUp as well, so nothing goes on without a connection.
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    BuildInventoryDialog();
    Inventory().SetVisible(1);
    state_->loaded = 1;
    SetInventoryPort(&inventory_);
  }
  void TearDown() override {
    // The port points at a member of this fixture, so it is taken out before the member is
    // destroyed.
    SetInventoryPort(nullptr);
    GetItemDatabase() = ItemDatabase{};
    HeldItemRef.Clear();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Inventory() { return GetInventoryDialogs().InventoryDialog; }
  // A control that does not exist counts as not shown, so a false result does not prove that the
  // control is there.
  static bool Shown(uint32_t id) {
    const CGUIControl* c = Inventory().GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
  static void Press(CGUIDialog& dialog, uint32_t id) {
    CGUIControl* c = dialog.GetControlById(id);
    if (c == nullptr) {
      CGUIButton* b = nullptr;
      dialog.AddButton(id, 10, 10, nullptr, 0, 0, &b);
      c = b;
    }
    Click(c);
  }
  // Each triple is the item id followed by the values for record fields 4 and 5. For example,
  // {8800012, 18, 2} writes item 8800012 with 18 in field 4 and 2 in field 5.
  static void Items(std::initializer_list<std::array<int32_t, 3>> items) {
    test::ItemFileWriter file;
    for (const auto& i : items)
      file.Add(test::ItemRecordWriter(6, i[0], u"Reset")
                   .Field(4, static_cast<uint32_t>(i[1]))
                   .Field(5, static_cast<uint32_t>(i[2])),
               6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }

  StateInventory inventory_;
  test::StringTableFixture strings_{{1015244, 1015245, 1075009, 1016066, 1010142, 1131037, 1131032,
                                     1073003, 1131012, 1131008, 4001},
                                    {{111089, "Buy %s for %s?"}}};
};

TEST_F(InventoryViewButtonsTest, TheTwoViewsSwapTheirStaticsAndTheSlotFollowsItsState) {
  Press(Inventory(), kInventoryExtendedSlotsTab);
  EXPECT_FALSE(Shown(kInventorySlot6Cell));
  EXPECT_FALSE(Shown(kInventorySlot20Cell));
  EXPECT_FALSE(Shown(kInventoryPremiumPanel));
  EXPECT_TRUE(Shown(kInventoryFirstExtendedCell));
  EXPECT_TRUE(Shown(kInventoryLastExtendedCell));
  EXPECT_FALSE(Shown(kInventoryPocket15Cell)) << "the slot is not available";
  EXPECT_TRUE(Shown(kInventoryRarodaButton)) << "its button shows unless the slot's kind is 5";

  // State 2 makes the additional slot available, so its cell and gauge join the extended view.
  GetUiState().ExtraSlotState = 2;
  // Message 980 with the last Raroda level (5) takes the button away.
  auto levels = NewUnnumberedFieldMessage<76>(980);
  // The level is written in little-endian order at offset 44 of the 76-byte message, and the same
  // buffer serves again for level 4 below.
  PutLe32(levels.data() + 44, 5u);
  GetFieldServer().OnPacket(980, levels.data(), levels.size());
  // The tab is pressed again after a packet because the checks read what switching the view shows
  // and hides.
  Press(Inventory(), kInventoryExtendedSlotsTab);
  EXPECT_TRUE(Shown(kInventoryPocket15Cell));
  EXPECT_TRUE(Shown(kInventoryRarodaGauge));
  EXPECT_FALSE(Shown(kInventoryRarodaButton));
  PutLe32(levels.data() + 44, 4u);
  GetFieldServer().OnPacket(980, levels.data(), levels.size());
  Press(Inventory(), kInventoryExtendedSlotsTab);
  EXPECT_TRUE(Shown(kInventoryRarodaButton)) << "level 4 has a further slot";

  Press(Inventory(), kInventoryBasicSlotsTab);
  EXPECT_TRUE(Shown(kInventorySlot6Cell));
  EXPECT_TRUE(Shown(kInventorySlot20Cell));
  EXPECT_FALSE(Shown(kInventoryPremiumPanel)) << "the way back leaves it hidden";
  // The casts give the braced list a single element type, without which it could not be deduced.
  for (uint32_t id : {uint32_t{kInventoryFirstExtendedCell}, uint32_t{kInventoryLastExtendedCell},
                      uint32_t{kInventoryPocket15Cell}, uint32_t{kInventoryRarodaButton},
                      uint32_t{kInventoryRarodaGauge}})
    EXPECT_FALSE(Shown(id)) << id;
  // The level received through message 980 lives in the field state, so it is reset here for the
  // tests that follow.
  ResetFieldState();
}

TEST_F(InventoryViewButtonsTest, TheSlotButtonSwitchesSidesUnlessBusyOrBarred) {
  struct Row {
    uint8_t busy;
    int32_t state;
    int32_t mode;
    std::u16string box;  // empty: message 981 with `side`
    uint8_t side;
  };
  // The first row has state 2, which would otherwise send, so being busy is decided first. State 1
  // is refused with the other box. State 2 sends the opposite side, mode 1 giving 2 and mode 2
  // giving 1, and state 0 sends side 0.
  const Row rows[] = {{1, 2, 1, u"T1015244", 0},
                      {0, 1, 1, u"T1015245", 0},
                      {0, 2, 1, u"", 2},
                      {0, 2, 2, u"", 1},
                      {0, 0, 0, u"", 0}};
  for (const Row& r : rows) {
    ClearRecentSystemMessages();
    UiState& ui = GetUiState();
    ui.ExtraSlotBusy = r.busy;
    ui.ExtraSlotState = r.state;
    ui.ExtraSlotMode = r.mode;
    OnInventoryExtraSlotButton();
    const auto sent = Sent();
    // A refusal must send nothing and leave exactly its one box; the remaining checks are for rows
    // that send.
    if (!r.box.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{r.box});
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << r.mode;
    EXPECT_EQ(Type(sent[0]), 981);
    EXPECT_EQ(sent[0].size(), 16u);
    // Byte 12 stays 0 and the requested side travels in byte 13 of the 16-byte message.
    EXPECT_EQ(sent[0][12], 0);
    EXPECT_EQ(sent[0][13], r.side) << r.mode;
  }
}

TEST_F(InventoryViewButtonsTest, TheTrashButtonRefusesALockedItemAndReportsTheDropsRefusals) {
  state_->Pockets().pockets[0][3].itemId = 8800001;
  state_->Pockets().pockets[0][3].Locked = 1;
  // The held reference counts pockets from one: pocket 1, cell 3 is pockets[0][3], the cell locked
  // just above.
  HeldItemRef.Set(8800001, 1, 3);
  Press(Inventory(), kInventoryGarbageButton);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1075009"});
  // The lock is refused with a box alone. A notice line here would mean that the drop had been
  // tried as well.
  EXPECT_EQ(MainNoticeLines.count, 0);

  // Pocket 0 cannot be dropped from.
  ClearRecentSystemMessages();
  HeldItemRef.Set(8800001, 0, 3);
  Press(Inventory(), kInventoryGarbageButton);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1016066"), 233, 0, 0, 1600));
}

TEST_F(InventoryViewButtonsTest, AnOfferIsAskedAboutWithItsNameAndPriceAndBoughtByItsId) {
  // The entry keeps the offer's id at offset 0, its price at 12 and the string id of its name at
  // 16, so 4001 becomes the name T4001.
  auto& entry = GetUiState().ConvenientFunctionPage[2].bytes;
  PutLe32(entry.data(), 77);
  PutLe32(entry.data() + 12, 1234567);
  PutLe32(entry.data() + 16, 4001);
  // An answer without a question before it must send nothing, since no offer has been chosen.
  Press(Inventory(), kInventoryConvenienceBuyAnswer);
  EXPECT_TRUE(Sent().empty()) << "nothing was asked about yet";

  // The offer's distance from the first one picks the page entry, so + 2 reads the entry filled
  // above.
  OnSideStripEntry(kInventoryConvenienceFirstOffer + 2);
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"Buy T4001 for 1,234,567?");
  EXPECT_EQ(boxes[0].kind, 11068);
  // The question stores the offer's id, 77, and the answer takes it from there, because the answer
  // button itself does not tell which offer was meant.
  EXPECT_EQ(GetUiState().SideStripChoice, 77u);

  Press(SystemMessageDialog, kInventoryConvenienceBuyAnswer);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 742);
  // The purchase names the offer by its id at offset 12; the price shown in the question is not
  // checked in the message.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 77u);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
}

TEST_F(InventoryViewButtonsTest, AStatResetPrefersTheStatsOwnItemOverTheGenericOne) {
  // Field 4 has to be 18 for a stat reset. Field 5 then tells the stat, 2 being the second one, or
  // 5 for the generic item. The third item carries 19 in field 4 and so must not count, although
  // its field 5 is 1.
  Items({{8800011, 18, 5}, {8800012, 18, 2}, {8800013, 19, 1}});
  auto& pocket = state_->Pockets().pockets[2];
  pocket[0].itemId = 8800011;
  pocket[1].itemId = 8800012;
  pocket[2].itemId = 8800013;
  struct Row {
    uint32_t button;
    std::u16string text;
    int32_t kind;
  };
  // The box kind is 37528 plus the stat's index: index 1 gives 37529 and index 3 gives 37531, so
  // the answer knows which stat to reset.
  const Row rows[] = {
      {kCharacterFirstStatDownButton + 1, u"T1131032", 37529},  // subclass 2: its own item
      {kCharacterFirstStatDownButton, u"T1131008", 37528},      // the generic item only
      {kCharacterFirstStatDownButton + 3, u"T1131008", 37531}};
  CGUIDialog window;
  // The handler goes by the dialog's id, so an empty window with the character's id is enough, and
  // Press adds the buttons to it.
  window.id = kCharacterDialogId;
  for (const Row& r : rows) {
    ClearRecentSystemMessages();
    Press(window, r.button);
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u) << r.button;
    EXPECT_EQ(boxes[0].text, r.text) << r.button;
    EXPECT_EQ(boxes[0].kind, r.kind) << r.button;
  }
  ClearRecentSystemMessages();
  // Without the generic item the first stat has nothing left: one remaining item belongs to the
  // second stat and the other is no reset item.
  pocket[0] = {};
  Press(window, kCharacterFirstStatDownButton);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "no item, no question";
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The side strip's button starts the strip's slide: a shut strip slides open, an open one puts
// its entries away and slides shut; not while another window holds the bag or an item is held.
TEST_F(InventoryViewButtonsTest, TheSideStripButtonSlidesTheStripOpenAndShut) {
  MyStage stage;
  g_pMyStage = &stage;
  MyStageInvenPanelData& panel = stage.InvenPanelData();
  HeldItemRef.Set(8010001, 1, 0);
  Press(Inventory(), kInventoryConvenienceShowButton);
  EXPECT_EQ(panel.InvenPanelSliding, 0) << "an item is held";
  HeldItemRef.Clear();
  CGUIDialog blocker;
  blocker.id = kNpcShopDialogId;
  blocker.visible = 1;
  GUIManager.dialogList.Add(&blocker);
  Press(Inventory(), kInventoryConvenienceShowButton);
  EXPECT_EQ(panel.InvenPanelSliding, 0) << "the shop holds the bag";
  // The blocker was added last, so the last index is its own. The list holds a pointer to a local,
  // which must leave before the next press and before the local ends.
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);

  Press(Inventory(), kInventoryConvenienceShowButton);
  EXPECT_EQ(panel.InvenPanelSliding, 1) << "a shut strip slides open";
  // The press starts the slide and leaves the open flag at 0, so a strip in motion still counts as
  // shut.
  EXPECT_EQ(panel.InvenPanelOpen, 0);

  // Plays the slide's end by hand: no longer sliding, now open, and moved on to page 2.
  panel.InvenPanelSliding = 0;
  panel.InvenPanelOpen = 1;
  panel.InvenPanelPage = 2;
  // Entries that the built dialog lacks are skipped here, and Shown reports them as hidden below.
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    if (CGUIControl* c = Inventory().GetControlById(id)) c->visible = 1;
  Press(Inventory(), kInventoryConvenienceShowButton);
  EXPECT_EQ(panel.InvenPanelSliding, 1) << "an open strip slides shut";
  EXPECT_EQ(panel.InvenPanelOpen, 1) << "the slide's end turns it";
  EXPECT_EQ(panel.InvenPanelPage, 0);
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_FALSE(Shown(id)) << id;
}

}  // namespace
}  // namespace vaelmoor
