/*
 * Sends buff and torch messages to a MyInfoState and compares the stored buff values with the
 * icons on a fake buff bar. Messages reach the state through OnBuffMessage, where the message id
 * picks the rule, or through the two torch handlers. Several rules look up the item's section-6
 * record, so the fixture loads those records first. Times that arrive in the message's or record's
 * own unit are stored multiplied by 40. The fake keeps adds, removes and deletes in separate
 * lists, so a test can tell how an icon went as well as that it went.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gui/gui_state.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_pockets.h"
#include "state/state_message_builder.h"
#include "state/state_test_items.h"
#include "support/buff_bar_port_fake.h"

namespace vaelmoor {
namespace {

using test::ItemRecordWriter;
using test::StateMessage;

// Record fields are written as 32-bit integers, so a float goes in by its bit pattern. memcpy
// copies the bits without breaking the aliasing rules, which a pointer cast would do.
uint32_t Bits(float f) {
  uint32_t b = 0;
  std::memcpy(&b, &f, 4);
  return b;
}

class BuffMessagesTest : public ::testing::Test {
 protected:
  BuffMessagesTest() {
    state_->OnStageEnter();
    test::StateItemFile file;
    // 8890999 must stay out of this list: the tests use it as the item without a record.
    for (int32_t id : {8890001, 8890060, 8890061, 8843211, 8871501, 8890500, 8890502})
      file.Add(6, ItemRecordWriter(6, id));
    // Torches: kind 17 (field 14), grade (field 15), duration (field 4).
    file.Add(6, ItemRecordWriter(6, 8890011).Field(14, 17).Field(15, 2).Field(4, Bits(15.5f)));
    // Same grade as the torch above but kind 16, so it shows that the kind decides whether a torch
    // can be lit.
    file.Add(6, ItemRecordWriter(6, 8890012).Field(14, 16).Field(15, 2).Field(4, Bits(9.0f)));
    file.Load();
  }
  void TearDown() override {
    ResetGameDataState();
    ResetGuiState();
  }
  void Buff(uint32_t id, const StateMessage& m) { state_->OnBuffMessage(id, m.data(), m.size()); }
  // Bytes 24 to 27 stay free; message 87 carries one more value there.
  static StateMessage Slot(uint16_t type, uint16_t value, int32_t time, int32_t item) {
    StateMessage m(type, 28);
    m.U16(12, value).I32(16, time).I32(20, item);
    return m;
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  test::BuffBarPortFake bar_;
};

TEST_F(BuffMessagesTest, ValueTimeRuleShowsAnActiveBuffOnceAndRemovesAnEndedOne) {
  // A value of 0 with 5 left on the time still counts as active. The icon goes when a message
  // brings 0 for both.
  Buff(82, Slot(82, 0, 5, 8890001));
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8890001}));
  EXPECT_EQ(state_->Buffs().hpBonusB.time, 5);
  Buff(82, Slot(82, 3, 5, 8890001));
  EXPECT_EQ(bar_.adds.size(), 1u);  // already on the bar
  Buff(82, Slot(82, 0, 0, 8890001));
  EXPECT_TRUE(bar_.icons.empty());
  EXPECT_EQ(bar_.removes, (std::vector<uint32_t>{8890001}));
  // Without a section-6 record the values are stored and no icon changes.
  Buff(89, Slot(89, 4, 9, 8890999));
  EXPECT_EQ(state_->Buffs().slot89.bonus, 4);
  EXPECT_TRUE(bar_.icons.empty());
}

TEST_F(BuffMessagesTest, SlowMessagesUseTheirFixedIcons) {
  // The item id in the message is not used for the icon: 84 shows 8840031 although 8890001 is
  // sent.
  Buff(84, Slot(84, 2, 40, 8890001));
  Buff(85, Slot(85, 1, 40, 0));
  Buff(86, Slot(86, 1, 40, 0));
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8840031, 8840051, 8840061}));
  Buff(84, Slot(84, 0, 0, 8890001));
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8840051, 8840061}));
}

TEST_F(BuffMessagesTest, AnActiveGroupBuffRemovesTheOthersAndEndsLast) {
  // 8890061 and 8843211 belong to the group and must go; 8890001 does not and keeps its place,
  // with the new icon behind it.
  bar_.icons = {8890061, 8843211, 8890001};
  StateMessage m = Slot(87, 5, 100, 8890060);
  // slot87.value comes from here, so 12 is expected and not the 5 at byte 12.
  m.I32(24, 12);
  Buff(87, m);
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8890001, 8890060}));
  EXPECT_EQ(state_->Buffs().slot87.value, 12);
  // An item without a record adds its raw icon and nothing else changes.
  Buff(87, Slot(87, 5, 100, 8890999));
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8890001, 8890060, 8890999}));
}

TEST_F(BuffMessagesTest, AnActiveBuffOf507MovesToTheEnd) {
  bar_.icons = {8890500, 8890001};
  Buff(507, Slot(507, 1, 80, 8890500));
  EXPECT_EQ(bar_.icons.back(), 8890500u);
  // The move is a delete followed by a new add, recorded under deletes and not under removes.
  EXPECT_EQ(bar_.deletes, (std::vector<uint32_t>{8890500}));
}

TEST_F(BuffMessagesTest, TimesOf777And1007ShareTheirSlot) {
  bar_.icons = {8890502};
  // A negative time is stored as 0 and takes the icon off the bar, as an ended buff would.
  Buff(777, StateMessage(777, 20).I32(12, 8890502).I32(16, -5));
  EXPECT_EQ(state_->Buffs().areaTimes[6], 0);
  EXPECT_TRUE(bar_.icons.empty());
  Buff(1007, StateMessage(1007, 36).I32(24, 30));
  // 30 from byte 24, times 40.
  EXPECT_EQ(state_->Buffs().areaTimes[6], 1200);
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8871501}));
  Buff(1007, StateMessage(1007, 36).I32(24, -1));
  EXPECT_EQ(state_->Buffs().areaTimes[6], 0);
  EXPECT_TRUE(bar_.icons.empty());
}

TEST_F(BuffMessagesTest, Message1842KeepsItsArrayWithinItsIds) {
  Buff(1842, StateMessage(1842, 20).I32(12, 8871727).I32(16, 3));
  // 3 times 40. The id selects entry 2 of the array and entry 302 of the flag table; both go back
  // to 0 with the end message below.
  EXPECT_EQ(state_->Buffs().buffArray[2], 120);
  EXPECT_EQ(state_->Buffs().itemFlagTable[302], 1);
  Buff(1842, StateMessage(1842, 20).I32(12, 8871730).I32(16, 3));  // outside: icon only
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8871727, 8871730}));
  Buff(1842, StateMessage(1842, 20).I32(12, 8871727).I32(16, 0));
  EXPECT_EQ(state_->Buffs().buffArray[2], 0);
  EXPECT_EQ(state_->Buffs().itemFlagTable[302], 0);
}

TEST_F(BuffMessagesTest, TorchStartTakesGradeAndDurationOfAKindSeventeenTorch) {
  state_->Pockets().pockets[2][4] = test::StateItem(8890011);
  state_->Pockets().pockets[2][5] = test::StateItem(8890012);
  // The pocket number is sent counting from one and the slot from zero: 3 and 4 mean
  // pockets[2][4].
  state_->OnTorchStart(StateMessage(113, 28).U8(24, 3).U8(25, 4).data(), 28);
  EXPECT_EQ(state_->Buffs().torch.light, 2);
  // 15.5 from the record, times 40.
  EXPECT_EQ(state_->Buffs().torch.time, 620);
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8890011}));
  // Slot 5 holds the kind 16 item. Had it been accepted, the time would now be 9 times 40, or 360.
  state_->OnTorchStart(StateMessage(113, 28).U8(24, 3).U8(25, 5).data(), 28);  // kind 16
  EXPECT_EQ(state_->Buffs().torch.time, 620);
  // The end message for kind 16 does nothing; for kind 17 it puts the torch out.
  state_->OnTorchEnd(StateMessage(114, 16).U8(12, 16).U8(13, 2).data(), 16);
  EXPECT_EQ(state_->Buffs().torch.time, 620);
  state_->OnTorchEnd(StateMessage(114, 16).U8(12, 17).U8(13, 2).data(), 16);
  EXPECT_EQ(state_->Buffs().torch.time, 0);
  EXPECT_EQ(bar_.deletes, (std::vector<uint32_t>{8890011}));
  // Besides the torch's own icon, the end asks for the removal of 8890021, which was not on the
  // bar.
  EXPECT_EQ(bar_.removes, (std::vector<uint32_t>{8890011, 8890021}));
  EXPECT_EQ(bar_.Count(8890011), 0u);
}

TEST_F(BuffMessagesTest, NothingChangesBeforeTheStageEnterButMessage1841) {
  // This one never had OnStageEnter, so message 82 must leave its bonus at 0, while 1841 is stored
  // all the same: 2 times 40 is 80.
  MyInfoState fresh;
  fresh.OnBuffMessage(82, Slot(82, 3, 5, 8890001).data(), 28);
  EXPECT_EQ(fresh.Buffs().hpBonusB.bonus, 0);
  fresh.OnBuffMessage(1841, StateMessage(1841, 20).I32(12, 8890001).I32(16, 2).data(), 20);
  EXPECT_EQ(fresh.value1841(), 80);
}

}  // namespace
}  // namespace vaelmoor
