// The quick-slot banks as the field messages and the quick bar's keys use them.
#include <gtest/gtest.h>

#include <vector>

#include "field/character_messages.h"
#include "field/quick_slots_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "ui/quick_slot_banks.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// Checks one quick-slot store through its different views: banks of 24 entries, bar sets of 18
// entries, and the skill references behind the live set. InstallUi makes the banks the port, so a
// write through one view can be read back through another. An empty or refused entry reads as item
// -1. The banks and the port are global and outlive a test, so TearDown empties the first and
// uninstalls the second.
class QuickSlotBanksTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallUi(); }
  void TearDown() override {
    ResetUiState();
    SetQuickSlotsPort(nullptr);
  }
};

TEST_F(QuickSlotBanksTest, BanksKeepTheirEntriesApartAndRefuseIndexesOutside) {
  QuickSlotsPort& port = GetQuickSlotsPort();
  EXPECT_EQ(&port, &GetQuickSlotBanks()) << "installed as the port";
  port.SetEntry(QuickSlotsPort::kLive, 0, {21104, 2, 5});
  port.SetEntry(QuickSlotsPort::kSecondBar, 23, {8010001, 1, 3});
  // EXPECT_EQ takes its arguments by reference; the unary plus hands it a temporary value instead
  // of the field itself.
  EXPECT_EQ(+port.Entry(QuickSlotsPort::kLive, 0).itemId, 21104);
  EXPECT_EQ(port.Entry(QuickSlotsPort::kLive, 0).pocket, 2);
  EXPECT_EQ(port.Entry(QuickSlotsPort::kLive, 0).slot, 5);
  EXPECT_EQ(+port.Entry(QuickSlotsPort::kBackup, 0).itemId, -1) << "the backup is its own bank";
  EXPECT_EQ(+port.Entry(QuickSlotsPort::kSecondBar, 23).itemId, 8010001);
  struct Case {
    int32_t bank, index;
  };
  // One step outside each limit: banks run from 0 to 2 and entries from 0 to 23. A refused write
  // is silent, and a read there gives the empty entry.
  for (const Case& c : {Case{-1, 0}, Case{3, 0}, Case{0, -1}, Case{0, 24}}) {
    port.SetEntry(c.bank, c.index, {7, 7, 7});
    const QuickSlotEntry e = port.Entry(c.bank, c.index);
    EXPECT_EQ(+e.itemId, -1) << c.bank << ", " << c.index;
    EXPECT_EQ(e.pocket, 0xFFFF);
  }
  // A write at index 24 that was clamped to the last entry of the live bank would show up here.
  EXPECT_EQ(+port.Entry(QuickSlotsPort::kLive, 23).itemId, -1) << "nothing spilled";
}

TEST_F(QuickSlotBanksTest, SkillReferencesStartUnusedAndTheResetEmptiesEverything) {
  QuickSlotBanks& banks = GetQuickSlotBanks();
  for (int32_t i = 0; i < QuickSlotsPort::kSkillReferences; ++i)
    EXPECT_EQ(banks.SkillReference(i), (std::pair<int16_t, int16_t>{-1, -1}));
  banks.SetSkillReference(17, 3, 9);
  // 17 is the last reference; setting 18 is ignored and reading it gives the unused pair.
  banks.SetSkillReference(18, 4, 4);
  EXPECT_EQ(banks.SkillReference(17), (std::pair<int16_t, int16_t>{3, 9}));
  EXPECT_EQ(banks.SkillReference(18), (std::pair<int16_t, int16_t>{-1, -1}));
  banks.SetEntry(QuickSlotsPort::kBackup, 4, {1, 0, 0});
  ResetUiState();
  // The reset empties the banks in place, so the reference taken before it still reads the current
  // state.
  EXPECT_EQ(banks.SkillReference(17), (std::pair<int16_t, int16_t>{-1, -1}));
  EXPECT_EQ(+banks.Entry(QuickSlotsPort::kBackup, 4).itemId, -1);
}

// The soul form's sets are the banks' first 18 entries: the live bar is what the quick bar
// shows, the normal form's save is the backup, the soul form's the second bar, which the
// quick-slot list fills.
TEST_F(QuickSlotBanksTest, TheSoulFormsSetsAreTheBanksTheQuickBarShows) {
  QuickSlotsPort& port = GetQuickSlotsPort();
  // 208 bytes are a 12-byte header, 24 entries of 8 bytes (12 + 8 * 24 = 204) and 4 bytes that
  // begin with the bar number.
  std::vector<uint8_t> list(208, 0);
  WriteFieldMsgHeader(list.data(), 169, 208, 0);
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) PutLe32(list.data() + 12 + 8 * i, 0);
  // An entry is a 32-bit id followed by a 16-bit pocket and a 16-bit slot, so entry 0 takes
  // offsets 12, 16 and 18.
  PutLe32(list.data() + 12, 31104);  // a soul skill at tab 1, index 1
  PutLe16(list.data() + 16, 1);
  PutLe16(list.data() + 18, 1);
  list[204] = 1;  // the second bar
  OnCharacterMessage(169, list.data(), list.size());
  const QuickSlotEntry soul = port.BarEntry(QuickSlotsPort::kBarSoulSave, 0);
  EXPECT_EQ(+soul.itemId, 31104) << "the soul form loads the set the server listed";
  EXPECT_EQ(soul.pocket, 1);
  EXPECT_EQ(soul.slot, 1);

  // One write lands in two places: the entry in the live bank, and its pocket and slot as skill
  // reference 4.
  port.SetBarEntry(QuickSlotsPort::kBarLive, 4, {21104, 2, 5});
  EXPECT_EQ(+port.Entry(QuickSlotsPort::kLive, 4).itemId, 21104) << "what the quick bar shows";
  EXPECT_EQ(port.SkillReference(4), (std::pair<int16_t, int16_t>{2, 5}));
  port.SetEntry(QuickSlotsPort::kBackup, 17, {8010001, 1, 3});
  EXPECT_EQ(+port.BarEntry(QuickSlotsPort::kBarNormalSave, 17).itemId, 8010001);
  // Entry 18 is valid in a bank of 24 but lies past the end of a bar set, so the set reads it as
  // empty.
  port.SetEntry(QuickSlotsPort::kBackup, 18, {8010002, 1, 3});
  EXPECT_EQ(+port.BarEntry(QuickSlotsPort::kBarNormalSave, 18).itemId, -1)
      << "the sets hold 18 entries";
}

// The live skill bar is the references with their ids; the soul form's two saves stand apart.
TEST_F(QuickSlotBanksTest, TheSkillBarsLiveSetIsTheReferencesAndItsSavesStandApart) {
  QuickSlotsPort& port = GetQuickSlotsPort();
  port.SetBarEntry(QuickSlotsPort::kBarLive, 2, {21104, 2, 5});
  EXPECT_EQ(port.SkillReference(2), (std::pair<int16_t, int16_t>{2, 5}));
  // Setting only the reference is enough to change the pocket and slot that the live set reports.
  GetQuickSlotBanks().SetSkillReference(3, 1, 4);
  EXPECT_EQ(port.BarEntry(QuickSlotsPort::kBarLive, 3).pocket, 1);
  EXPECT_EQ(port.BarEntry(QuickSlotsPort::kBarLive, 3).slot, 4);
  port.SetBarEntry(QuickSlotsPort::kBarSoulSave, 2, {31104, 1, 1});
  // Entry 2 now differs in all three sets, which shows that the write to the soul form's save
  // reached neither the live set nor the normal form's save.
  EXPECT_EQ(+port.BarEntry(QuickSlotsPort::kBarLive, 2).itemId, 21104);
  EXPECT_EQ(+port.BarEntry(QuickSlotsPort::kBarNormalSave, 2).itemId, -1);
  EXPECT_EQ(+port.BarEntry(QuickSlotsPort::kBarSoulSave, 2).itemId, 31104);
  struct Case {
    int32_t set, index;
  };
  // Index 18 is refused here, while the banks themselves accept indexes up to 23.
  for (const Case& c : {Case{-1, 0}, Case{3, 0}, Case{0, -1}, Case{0, 18}}) {
    port.SetBarEntry(c.set, c.index, {7, 7, 7});
    EXPECT_EQ(+port.BarEntry(c.set, c.index).itemId, -1) << c.set << ", " << c.index;
  }
  ResetUiState();
  EXPECT_EQ(+port.BarEntry(QuickSlotsPort::kBarSoulSave, 2).itemId, -1);
}

}  // namespace
}  // namespace vaelmoor
