// Equipment slot clicks: pick up, the slots' ranges, socket stones and the equip message.
#include "ui/static/equipment_slot_clicks.h"

#include <fstream>

#include "gamedata/keyed_tables.h"
#include "gui/inventory_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Presses the mouse on the inventory window's equipment cells and checks what follows in the held
// item, the send log, the sounds and the message box. A test fills the own pockets or HeldItemRef,
// calls Press, then reads the globals and sent_. In held references container 0 is the equipment
// and container 1 is pockets[0], so the two numberings differ by one. The send log, serial and
// socket table live outside the fixture, so TearDown resets them before the next test; the log
// would otherwise keep pointing at a destroyed sent_.
class EquipmentClickTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // ofstream creates no folders, so sound/Ui_Effect must already exist here.
    for (const char* file :
         {"sound/Ui_Effect/UI_itemselect.wav", "sound/Ui_Effect/UI_itemmove.wav"})
      std::ofstream(file, std::ios::binary) << std::string(64, 'x');
    SetStateSendLog(&sent_);
    BuildSystemMessageDialog(&RecordEvent);
    inventory_ = &Dialog(kInventoryDialogId, 100, 50, 300, 400);
    // A fixed serial makes the message bytes predictable: 0x01020304 appears in them as 04 03 02
    // 01.
    SendSerial = 0x01020304;
  }
  void TearDown() override {
    SetStateSendLog(nullptr);
    SendSerial = kFirstSendSerial;
    SocketTable().clear();
    StaticTest::TearDown();
  }
  bool Press(uint32_t id) {
    CGUIStatic* s = inventory_->GetStatic(id);
    // The cell is built on first use and found again on later presses, so a test can press the
    // same id twice without a duplicate control.
    if (s == nullptr) s = &Static(*inventory_, id, 10, 20, nullptr);
    // 0x201 is WM_LBUTTONDOWN.
    return s->HandleMouse(0x201, 0, 0, 0, 0);
  }
  ItemData& Equipment(int slot) { return Own().Pockets().equipment[static_cast<size_t>(slot)]; }
  bool Held(int32_t id, uint8_t pocket, uint8_t slot) const {
    return HeldItemRef.itemId == id && HeldItemRef.container == pocket && HeldItemRef.cell == slot;
  }
  std::vector<std::vector<uint8_t>> sent_;
  CGUIDialog* inventory_ = nullptr;
  StringTableFixture texts_{{1072016, 1073074, 1074238, 1074404}};
};

TEST_F(EquipmentClickTest, AnEmptyHandPicksTheSlotsItemUpWithTheSelectSound) {
  Equipment(6).itemId = 8610000;
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(Held(8610000, 0, 6));
  const auto sounds = sound_.Started();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back().id, 403);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(EquipmentClickTest, APetFromPocketOneGoesToSlotTenAsMessage108) {
  HeldItemRef = ItemDragRef{9239999, 1, 5};
  Own().Pockets().pockets[0][5].itemId = 9239999;
  EXPECT_FALSE(Press(kInventorySlot10Cell));
  ASSERT_EQ(sent_.size(), 1u);
  // Little-endian: 6C 00 is message 108 and 14 00 is 20, the full byte count. The serial fills
  // bytes 8 to 11, then come source container 1 and cell 5, then target container 0 and slot 10
  // (0A).
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x6C, 0x00, 0x14, 0x00, 0x85,
                                         0x01, 0x04, 0x03, 0x02, 0x01, 0x01, 0x05,
                                         0x00, 0x0A, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(sent_[0], expected);
  EXPECT_EQ(sound_.Started().back().id, 404);
  // Unary plus yields a plain int copy, so the macro, which takes references, never binds to the
  // field itself.
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "the held item is cleared";
}

TEST_F(EquipmentClickTest, SlotFifteenRefusesThatPetAndDropsItFromTheMouse) {
  HeldItemRef = ItemDragRef{9239999, 1, 5};
  EXPECT_FALSE(Press(kInventorySlot15Cell));
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  HeldItemRef = ItemDragRef{9230000, 1, 5};
  // The pocket cell must hold the same id that the hand refers to; the refused pet above needed no
  // such entry.
  Own().Pockets().pockets[0][5].itemId = 9230000;
  Press(kInventorySlot15Cell);
  EXPECT_EQ(sent_.size(), 1u) << "9230000 is slot 15's";
}

TEST_F(EquipmentClickTest, RangesAreChecked) {
  // The cases sit on the edges of the ranges: slot 6 takes 8689998 but not 8689999, which belongs
  // to the first extended cell, while 7419998 fits slot 20 and not the last extended cell.
  struct Case {
    uint32_t control;
    int32_t item;
    bool sent;
  } cases[] = {{kInventorySlot6Cell, 8689999, false},
               {kInventoryFirstExtendedCell, 8689999, true},
               {kInventorySlot6Cell, 8689998, true},
               {kInventorySlot20Cell, 7419998, true},
               {kInventoryLastExtendedCell, 7419998, false}};
  for (const Case& c : cases) {
    // The log grows across presses, so without this the count of 1 would fail from the second
    // accepted case on.
    sent_.clear();
    HeldItemRef = ItemDragRef{c.item, 1, 0};
    Own().Pockets().pockets[0][0].itemId = c.item;
    Press(c.control);
    EXPECT_EQ(sent_.size(), c.sent ? 1u : 0u) << c.control << " " << c.item;
    if (c.sent && c.control == kInventoryFirstExtendedCell) {
      // Extended cells are addressed as their own container, 13, counted from cell 0, not as a
      // further slot of container 0.
      EXPECT_EQ(sent_[0][14], 13);
      EXPECT_EQ(sent_[0][15], 0);
    }
  }
}

TEST_F(EquipmentClickTest, AnItemFromAnotherPocketIsDroppedAndNothingSent) {
  HeldItemRef = ItemDragRef{8610000, 4, 2};
  EXPECT_FALSE(Press(kInventorySlot6Cell));
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(EquipmentClickTest, AnEmblemOnAnEmptySlotSixteenAsksFirst) {
  HeldItemRef = ItemDragRef{8100000, 1, 3};
  Own().Pockets().pockets[0][3].itemId = 8100000;
  EXPECT_FALSE(Press(kInventorySlot16Cell));
  EXPECT_TRUE(sent_.empty()) << "nothing sent before the answer";
  EXPECT_EQ(SystemMessageDialog.visible, 1);
  EXPECT_EQ(CurrentMessageBoxKind, 38059);
  const CGUIStatic* text = SystemMessageDialog.GetStatic(kSystemMessageText);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text->text), u"T1072016");
  // The move is parked here with source and target while the box is open, because the hand is
  // already empty and could no longer supply them.
  const PendingEquipMove& pending = Ui().PendingEmblemEquip;
  EXPECT_EQ(pending.sourcePocket, 1);
  EXPECT_EQ(pending.sourceSlot, 3);
  EXPECT_EQ(pending.targetPocket, 0);
  EXPECT_EQ(pending.targetSlot, 16);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(EquipmentClickTest, StonesStayHeldOverSlotsWithoutASocketColumn) {
  SocketRecord fits;
  fits.a = 1230000;
  // With every flag set the record itself rules out no column, so a stone that stays held is due
  // to the slot having none.
  for (bool& f : fits.flags) f = true;
  SocketTable().push_back(fits);
  for (uint32_t control :
       {kInventorySlot17Cell, kInventorySlot19Cell, kInventorySlot20Cell, kInventorySlot22Cell}) {
    HeldItemRef = ItemDragRef{1230000, 3, 7};
    EXPECT_FALSE(Press(control)) << control;
    EXPECT_TRUE(Held(1230000, 3, 7)) << control;
  }
  for (int32_t slot : {19, 20, 22, 5, 10, 15}) EXPECT_EQ(SocketColumnOfSlot(slot), -1) << slot;
  EXPECT_EQ(SocketColumnOfSlot(21), 11);
  // A slot with a column and an item that holds a stone already: the box, then the stone drops.
  Equipment(4).itemId = 8410000;
  const int32_t stone = 1210000;
  // The stone's id is written straight into the item's bytes at offset 128, so a change to the
  // layout of ItemData must be followed here. memcpy avoids an unaligned or wrongly typed store.
  std::memcpy(reinterpret_cast<uint8_t*>(&Equipment(4)) + 128, &stone, 4);
  HeldItemRef = ItemDragRef{1230000, 3, 7};
  Press(kInventorySlot4Cell);
  ASSERT_NE(SystemMessageDialog.GetStatic(kSystemMessageText), nullptr);
  EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text), u"T1074404");
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(EquipmentClickTest, TheSecondWeaponSlotNeedsTheSecondGrowthOrClassEleven) {
  Own().Character().job1 = 3;
  // This byte stays 0 for both presses, so the change of job1 from 3 to 11 is what unlocks the
  // slot. The refused press returns true, the pick-up false.
  Own().Character().profileByte3 = 0;
  Equipment(21).itemId = 8010001;
  EXPECT_TRUE(Press(kInventorySlot21Cell));
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "nothing picked up";
  Own().Character().job1 = 11;
  EXPECT_FALSE(Press(kInventorySlot21Cell));
  EXPECT_TRUE(Held(8010001, 0, 21));
}

}  // namespace
}  // namespace vaelmoor::test
