/*
 * Checks how MyInfoState turns equipment, job and ammunition into a motion code and a weapon
 * class. GetEquipMotionCode works from the look item in slot 20, or from a preview or try-on item
 * in its place, and from the job. The weapon class starts from the id band of the weapon, which a
 * motion code or ammunition can replace. Taking ammunition lowers its stack and sends message 111,
 * so asking for the class can change the state, and the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "state/equip_motion_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "state/state_test_items.h"
#include "support/cash_shop_port_fake.h"
#include "support/equip_look_port_fake.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

class WeaponClassTest : public ::testing::Test {
 protected:
  WeaponClassTest() {
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
  }
  void TearDown() override {
    SetStateSendLog(nullptr);
    ResetGuiState();
  }

  static ItemData Item(int32_t id, int16_t count = 1) { return test::StateItem(id, count); }
  int32_t MotionFor(int32_t look, uint8_t job) {
    // Look and job stay set after the call, so later lines of a test work with the last pair.
    state_->Pockets().equipment[20] = Item(look);
    state_->Character().job1 = job;
    return state_->GetEquipMotionCode();
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
};

TEST_F(WeaponClassTest, LookItemsGiveEachJobGroupItsCode) {
  struct Case {
    int32_t look;
    uint8_t job;
    int32_t code;
  };
  // Jobs fall into groups that differ from item to item: 7410061 gives jobs 2 and 6 the code 10016
  // and jobs 0 and 5 the code 10017. A code of 0 means the look has none for that job.
  for (Case c : {Case{7410011, 5, 1172},
                 Case{7410011, 1, 0},
                 Case{7410011, 3, 1171},
                 Case{7410061, 2, 10016},
                 Case{7410061, 6, 10016},
                 Case{7410061, 5, 10017},
                 Case{7410061, 0, 10017},
                 Case{7410005, 3, 1164},
                 Case{7410005, 4, 1161},
                 Case{7410001, 2, 1167},
                 Case{7410001, 5, 1166},
                 Case{7410002, 5, 1168},
                 Case{7410002, 2, 0},
                 Case{7410009, 6, 1169},
                 Case{7410009, 5, 0},
                 Case{7410067, 2, 10028},
                 Case{7410184, 5, 10201},
                 Case{7419184, 3, 10352},
                 Case{7410046, 5, 1198},
                 Case{7410060, 1, 1161},
                 Case{7410004, 2, 0},
                 Case{7410275, 2, 0},
                 Case{0, 2, 0}}) {
    // The job is cast because a uint8_t would be printed as a character.
    EXPECT_EQ(MotionFor(c.look, c.job), c.code) << c.look << " job " << int(c.job);
  }
}

TEST_F(WeaponClassTest, OptionPreviewAndTheShopsTryOnChooseTheLookItem) {
  test::EquipLookPortFake look;
  look.previews[6] = 7410002;
  // The preview wins over the equipped item: 7410002 gives job 5 its 1168, where 7410011 would
  // give 1172.
  EXPECT_EQ(MotionFor(7410011, 5), 1168);
  look.motion_option = 1;
  // The option switches the code off even while a preview is set.
  EXPECT_EQ(MotionFor(7410011, 5), 0);
  look.motion_option = 0;
  look.previews.clear();
  test::CashShopPortFake shop;
  shop.open = true;
  shop.try_on = 7410046;
  // Try-on has codes of its own: 7410046 gives job 5 1197 here but 1198 when equipped.
  EXPECT_EQ(MotionFor(7410011, 5), 1197);
  shop.try_on = 7410051;
  EXPECT_EQ(MotionFor(0, 2), 0);
  shop.try_on = 7410241;
  EXPECT_EQ(MotionFor(0, 2), 10080);
  EXPECT_EQ(MotionFor(0, 5), 10081);
  // Which job gets the higher code depends on the item: job 2 has the lower one for 7410241, job 6
  // the higher one for 7410071.
  shop.try_on = 7410071;
  EXPECT_EQ(MotionFor(0, 6), 10037);
  EXPECT_EQ(MotionFor(0, 3), 10036);
  shop.try_on = 0;
  // While the shop is open without a try-on item, the equipped look is not used instead; outside
  // the shop this pair gives 1172.
  EXPECT_EQ(MotionFor(7410011, 5), 0);
}

TEST_F(WeaponClassTest, WeaponBandsGiveTheClassOfSlotsZeroAndTwentyOne) {
  MyInfoState& s = *state_;
  struct Case {
    int32_t weapon;
    int32_t weapon_class;
  };
  // Ids ten million apart can share a class: 8040000 and 18049999 both give 1101.
  for (Case c : {Case{7935000, 1121}, Case{7930010, 0}, Case{8040000, 1101}, Case{17940000, 1151},
                 Case{7940011, 1151}, Case{18049999, 1101}, Case{5, 0}}) {
    s.Pockets().equipment[21] = Item(c.weapon);
    s.Pockets().equipment[0] = Item(c.weapon);
    EXPECT_EQ(s.GetWeaponClass(0), c.weapon_class) << c.weapon;
    EXPECT_EQ(s.GetWeaponClassFor(1, 0), c.weapon_class) << c.weapon;
  }
  // The motion code stands in for a band class, and the option switches it off.
  test::EquipLookPortFake look;
  look.motion_option = 1;
  s.Pockets().equipment[20] = Item(7410011);
  s.Character().job1 = 5;
  // Slot 21 still holds item 5 from the loop, which has no class, so the 1121 below can come only
  // from slot 0.
  s.Pockets().equipment[0] = Item(7935000);
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1121);
  look.motion_option = 0;
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1172);
  EXPECT_TRUE(sent_.empty());
  MyInfoState fresh;
  fresh.Pockets().equipment[21] = Item(8040000);
  // This state never entered a stage, so it answers 0 where a loaded one gives 1101 for the same
  // weapon.
  EXPECT_EQ(fresh.GetWeaponClass(0), 0);
}

TEST_F(WeaponClassTest, SelectedAmmunitionGivesItsClassAndIsUsedUp) {
  MyInfoState& s = *state_;
  s.Pockets().equipment[0] = Item(8040000);
  // The pocket number counts from 1 and the slot from 0: pocket 3, slot 4 is pockets[2][4].
  s.Pockets().ammoPocket = 3;
  s.Pockets().ammoSlot = 4;
  s.Pockets().pockets[2][4] = Item(8880111, 2);
  // The ammunition's class 1113 replaces the weapon's 1101, and the call itself takes one item
  // from the stack.
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1113);
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[2][4]), 1);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 111);
  EXPECT_EQ(sent_[0].size(), 16u);
  // Bytes 12 and 13 carry the pocket, counted from 1, and the slot, so the message names the place
  // and not the item.
  EXPECT_EQ(sent_[0][12], 3);
  EXPECT_EQ(sent_[0][13], 4);
  // The last one leaves 0 and keeps the selection; the next use finds none and sends nothing.
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1113);
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[2][4]), 0);
  EXPECT_EQ(s.Pockets().ammoSlot, 4);
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1101);
  EXPECT_EQ(sent_.size(), 2u);
  // The kept selection makes a refilled slot work at once, without choosing it again.
  s.Pockets().pockets[2][4] = Item(8880211, 5);
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1111);
  s.Pockets().pockets[2][4] = Item(8880112, 5);  // not on the table's steps
  // Unsuitable ammunition gives 0 and not the weapon's class, takes nothing and posts a notice. An
  // empty stack, in contrast, falls back to 1101.
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 0);
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[2][4]), 5);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(MainNoticeLines.count - 1)),
            std::u16string(StringText(1016024)));
  EXPECT_EQ(s.GetWeaponClassFor(1, 2), 0);  // modes of 2 and more use nothing
}

TEST_F(WeaponClassTest, ASelectedSlotOutsideItsPocketIsNeverRead) {
  MyInfoState& s = *state_;
  s.Pockets().equipment[0] = Item(8040000);
  // Slots 72 and 127 lie past the end of pocket 3, and there is no pocket 9 or 255. Such a
  // selection counts as none, which leaves the band class.
  for (auto [pocket, slot] : {std::pair<uint8_t, int8_t>{3, 72}, {3, 127}, {9, 0}, {255, 1}}) {
    s.Pockets().ammoPocket = pocket;
    s.Pockets().ammoSlot = slot;
    EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1101) << int(pocket) << "," << int(slot);
  }
  EXPECT_TRUE(sent_.empty());
}

TEST_F(WeaponClassTest, WithoutASelectionTheMapFlagLetsPocketThreeBeSearched) {
  MyInfoState& s = *state_;
  s.Pockets().equipment[0] = Item(8040000);
  s.Pockets().pockets[2][1] = Item(8880182, 9);
  s.Pockets().pockets[2][6] = Item(8880021, 9);
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1101);  // flag 0: the band class, nothing used
  EXPECT_TRUE(sent_.empty());
  s.Pockets().mapAmmunitionFlag = 1;
  // The search passes over 8880182 in slot 1 and takes 8880021 in slot 6, so a filled slot alone
  // is not enough.
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1102);
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[2][6]), 8);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0][13], 6);
}

TEST_F(WeaponClassTest, InTheOpenCashShopTheCountIsRestoredAndNothingIsSent) {
  MyInfoState& s = *state_;
  test::CashShopPortFake shop;
  shop.open = true;
  s.Pockets().equipment[0] = Item(8040000);
  s.Pockets().ammoSlot = 0;
  s.Pockets().pockets[2][0] = Item(8880011, 3);
  // The weapon's band gives 1101 too, so it is the stack still at 3 and the empty send log that
  // show the difference.
  EXPECT_EQ(s.GetWeaponClassFor(1, 0), 1101);
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[2][0]), 3);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(WeaponClassTest, SpecialAmmunitionIsUsedFromTheUsableSlotsOfPocketThree) {
  MyInfoState& s = *state_;
  s.Pockets().pockets[2][30] = Item(8880231, 1);  // beyond the 24 usable slots
  // No weapon is put on in this test: 1101 is what mode 1 answers when it finds no special
  // ammunition.
  EXPECT_EQ(s.GetWeaponClass(1), 1101);
  EXPECT_TRUE(sent_.empty());
  // Slot 23 is the last of the 24 that are searched.
  s.Pockets().pockets[2][23] = Item(8880201, 1);
  EXPECT_EQ(s.GetWeaponClassFor(1, 1), 50);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0][12], 3);
  EXPECT_EQ(sent_[0][13], 23);
  s.Pockets().pockets[2][23] = Item(0);
  s.Pockets().equipment[20] = Item(7410011);
  s.Character().job1 = 3;
  // With slot 23 emptied, the motion code of the look takes the place of the 1101 seen above. The
  // item in slot 30 is still passed over.
  EXPECT_EQ(s.GetWeaponClass(1), 1171);
}

}  // namespace
}  // namespace vaelmoor
