// The item upgrade window: the upgrade button's refusals in their order (empty slot, no record,
// money, materials, pocket 2), the start of the upgrade effect, and the reset buttons.
#include "ui/events/item_upgrade_button.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "field/server_text_messages.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "gui/system_message_ids.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the buttons of the shared item upgrade window and reads the outcome from the message
// boxes, the window's controls and the upgrade animation's state. SetUp rebuilds the controls and
// writes a small upgrade table; a test then puts an item in the slot and money and materials in
// the pockets. A start press either raises one box naming the first unmet condition or sets the
// animation's start flag and zeroes its frame. The last test empties the window through a field
// message instead of a button.
class ItemUpgradeButtonTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    CGUIDialog& w = Window();
    w.RemoveAllControls();
    w.id = kUpgradeItemDialogId;
    w.visible = 1;
    for (uint32_t id : std::initializer_list<uint32_t>{
             kUpgradeItemCell, kUpgradeItemFirstMaterial, kUpgradeItemFirstMaterial + 1,
             kUpgradeItemFirstMaterial + 2, kUpgradeItemLastMaterial})
      ASSERT_TRUE(w.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
    for (uint32_t id : {kUpgradeItemName, kUpgradeItemCost})
      w.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    // The cancel and close buttons lie in this id range as well as the start button, so the later
    // tests can click them.
    for (uint32_t id = kUpgradeItemStartButton; id <= 75053; ++id)
      w.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    // Upgrades 8010001 for 5000 money, two of 8990001 and one of 8990002; the middle pairs are
    // empty but for a count that must be ignored.
    WriteUpgrades({{1, 8010001, 0, 5000, 0, 0, 8990001, 2, 0, 99, 8990002, 1, 0, 0},
                   {2, 8010001, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  }
  void TearDown() override {
    // The table is a global, so it is dropped here to keep these records out of other tests.
    g_pEquipGrowupTbl.reset();
    Window().RemoveAllControls();
    Window().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Window() { return GetItemWorkDialogs().UpgradeItemDialog; }
  static ServiceAnimation& Upgrade() { return g_pMyInfoState->Display().service.request732B; }
  // Writes each record as 14 unsigned 32-bit columns. The file has to exist before the table
  // object is made, because nothing else hands the records to it.
  static void WriteUpgrades(const std::vector<std::array<uint32_t, 14>>& records) {
    TblFileWriter table;
    for (int i = 0; i < 14; ++i) table.Column(5, i == 0 ? "nID" : "f" + std::to_string(i));
    for (const auto& r : records) {
      table.Record();
      for (uint32_t v : r) table.U32(v);
    }
    table.WriteChart("tb_UpgradeItem.tbl");
    g_pEquipGrowupTbl = std::make_unique<EquipGrowupTbl>();
  }
  // The pocket counts from 1 and the cell from 0. Clearing the cell first keeps options of an
  // earlier item from staying behind.
  static void Put(int32_t pocket, size_t cell, int32_t item, int16_t count) {
    ItemData& d = g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)][cell];
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  // The slot names pocket 2, cell 3, though the tests put no such item there. What the button
  // looks up is the slot's item id.
  static void PutInSlot(int32_t item) {
    Window().GetSlot(kUpgradeItemCell)->SetContent(item, 2, 3);
  }
  // Every upgrade condition met: the money, both materials and room in pocket 2.
  static void Enough() {
    g_pMyInfoState->Pockets().money = 5000;
    Put(1, 0, 8990001, 2);
    Put(1, 1, 8990002, 1);
  }
  // Older boxes are cleared first, so OnlyBox judges this press alone.
  static void Press(uint32_t id = kUpgradeItemStartButton) {
    ClearRecentSystemMessages();
    Click(Window().GetButton(id));
  }
  // Gives the text of the single box. With another number of boxes it gives the count in brackets,
  // such as (0), so that a failed comparison shows what happened; this reads properly up to 9.
  static std::u16string OnlyBox() {
    const auto boxes = RecentSystemMessages();
    if (boxes.size() != 1) return u"(" + std::u16string(1, char16_t(u'0' + boxes.size())) + u")";
    EXPECT_EQ(boxes[0].kind, kPlainNoticeKind);
    return boxes[0].text;
  }

  test::StringTableFixture strings_{{1080113, 1074145, 1071016, 1080101, 1016034}};
};

TEST_F(ItemUpgradeButtonTest, OnlyTheEmptySlotForgetsAWaitingUpgrade) {
  // A start flag left at 1 stands for a waiting upgrade. The empty slot resets it to 0, while the
  // missing record below leaves it at 1.
  Upgrade().start = 1;
  Press();
  EXPECT_EQ(OnlyBox(), u"T1080113");
  EXPECT_EQ(Upgrade().start, 0);

  Upgrade().start = 1;
  PutInSlot(8020002);
  Press();
  EXPECT_EQ(OnlyBox(), u"T1074145") << "no record for the item";
  EXPECT_EQ(Upgrade().start, 1);
  // With no table loaded the answer is the same as for an item without a record.
  g_pEquipGrowupTbl.reset();
  PutInSlot(8010001);
  Press();
  EXPECT_EQ(OnlyBox(), u"T1074145") << "no table at all";
}

TEST_F(ItemUpgradeButtonTest, TheFirstRecordsCostsAreCheckedInOrderAtExactlyTheirAmounts) {
  PutInSlot(8010001);
  Enough();
  // One short of the first record's 5000. The materials are already there, so money is the
  // condition that fails.
  g_pMyInfoState->Pockets().money = 4999;
  Press();
  EXPECT_EQ(OnlyBox(), u"T1071016") << "the first record costs 5000, not the second's 1";
  g_pMyInfoState->Pockets().money = 5000;
  // Money now suffices exactly, but one 8990001 is there where two are needed.
  Put(1, 0, 8990001, 1);
  Press();
  EXPECT_EQ(OnlyBox(), u"T1080101");
  Put(1, 0, 8990001, 2);
  // pockets[1] is pocket 2. With every cell taken, the room check fails although money and
  // materials are met.
  for (size_t cell = 0; cell < g_pMyInfoState->Pockets().pockets[1].size(); ++cell)
    Put(2, cell, 7000001, 1);
  Press();
  EXPECT_EQ(OnlyBox(), u"T1016034");
  EXPECT_EQ(Upgrade().start, 0);

  // A single free cell is enough room. The frame is set to 7 first, so that finding 0 proves the
  // press reset it.
  g_pMyInfoState->Pockets().pockets[1][0] = ItemData{};
  Upgrade().frame = 7;
  Press();
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(Upgrade().start, 1);
  EXPECT_EQ(Upgrade().frame, 0);
  Upgrade().frame = 12;
  Press();
  EXPECT_EQ(Upgrade().frame, 0) << "a second press restarts the effect's count";
}

TEST_F(ItemUpgradeButtonTest, TheCancelEmptiesTheWindowAndTheClosesAlsoHideIt) {
  for (uint32_t id :
       std::initializer_list<uint32_t>{kUpgradeItemCancelButton, kUpgradeItemCloseButton, 75053u}) {
    SCOPED_TRACE(id);
    // The close buttons hide the window, so it is shown again for each round.
    Window().visible = 1;
    Window().GetStatic(kUpgradeItemName)->SetTextNoResize(u"Sword");
    Window().GetStatic(kUpgradeItemCost)->SetTextNoResize(u"5000");
    PutInSlot(8010001);
    Window().GetSlot(kUpgradeItemFirstMaterial + 1)->SetContentEx(8990001, 4, 2, 2);
    Press(id);
    EXPECT_EQ(std::u16string(Window().GetStatic(kUpgradeItemName)->text), u"");
    EXPECT_EQ(std::u16string(Window().GetStatic(kUpgradeItemCost)->text), u"");
    const CGUISlot* item = Window().GetSlot(kUpgradeItemCell);
    EXPECT_EQ(item->ContentId, -1);
    EXPECT_EQ(item->SourceList, -1);
    EXPECT_EQ(item->SourceIndex, -1);
    const CGUISlot* material = Window().GetSlot(kUpgradeItemFirstMaterial + 1);
    EXPECT_EQ(material->ContentId, -1) << "the material is no longer drawn";
    EXPECT_EQ(material->Amount, -1);
    // Cancel empties the window and leaves it open; the other two buttons hide it as well.
    EXPECT_EQ(Window().visible, id == kUpgradeItemCancelButton ? 1 : 0);
  }
}

TEST_F(ItemUpgradeButtonTest, TheCommunityPanelAnswerEmptiesTheWindowThroughTheInstalledUi) {
  Window().GetStatic(kUpgradeItemName)->SetTextNoResize(u"Sword");
  PutInSlot(8010001);
  Window().GetSlot(kUpgradeItemFirstMaterial + 1)->SetContentEx(8990001, 4, 2, 2);
  uint8_t message[16] = {};
  // The message carries its own length of 16, matching the size passed along, and its content
  // begins at byte 12 behind the header.
  message[4] = sizeof message;  // the header's length
  message[12] = 1;
  OnFieldMsg984(message, sizeof message);
  EXPECT_EQ(std::u16string(Window().GetStatic(kUpgradeItemName)->text), u"");
  EXPECT_EQ(Window().GetSlot(kUpgradeItemCell)->ContentId, -1);
  EXPECT_EQ(Window().GetSlot(kUpgradeItemFirstMaterial + 1)->ContentId, -1);
  EXPECT_EQ(Window().GetSlot(kUpgradeItemFirstMaterial + 1)->Amount, -1);
  EXPECT_EQ(Window().visible, 1) << "the window stays where it is";
}

}  // namespace
}  // namespace vaelmoor
