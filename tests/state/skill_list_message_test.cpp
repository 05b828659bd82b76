/*
 * Builds a 708-byte skill list message by hand, hands it to OnSkillList and checks the skill tabs,
 * the skill value map, the selected skill id and the ordered calls on the skill window port. The
 * buffer is zero until a test writes a field, so untouched entries arrive as id 0. Each test
 * starts on a state that has entered its stage, without which the handler does nothing. The last
 * three tests cover a table file instead: it is read during stage entry, so they change or omit it
 * first and then enter the stage again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_test_files.h"
#include "gamedata/startup_data.h"
#include "net/wire_bytes.h"
#include "platform/message_box.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "state/rar_oda_table.h"
#include "support/player_form_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_window_port_fake.h"

namespace vaelmoor {
namespace {

class SkillListMessageTest : public test::ScratchDirTest {
 protected:
  // Stage entry runs here before any test body has written the table file, which is why the table
  // tests call OnStageEnter a second time.
  SkillListMessageTest() {
    state_->OnStageEnter();
    msg_.resize(708);
    PutLe16(msg_.data() + 2, 115);
    PutLe16(msg_.data() + 4, 708);
  }
  // The fixture owns the state, so the global pointer is dropped before state_ is destroyed and
  // cannot reach into the next test.
  void TearDown() override { g_pMyInfoState = nullptr; }

  // Writes element i of a 16-bit array starting at byte at: Id16(12, 9, 1009) lands on 12 + 2 * 9
  // = 30. The cast keeps the bit pattern, so -5 goes out as 0xFFFB.
  void Id16(size_t at, int32_t i, int16_t id) {
    PutLe16(msg_.data() + at + 2 * static_cast<size_t>(i), static_cast<uint16_t>(id));
  }
  // The 32-bit arrays step by 4: Id32(172, 19, id) lands on 248, the last slot before the level
  // bytes at 252.
  void Id32(size_t at, int32_t i, int32_t id) {
    PutLe32(msg_.data() + at + 4 * static_cast<size_t>(i), static_cast<uint32_t>(id));
  }

  static void WriteRarOdaTable() {
    test::EtbWriter table(3, 1);
    table.IntColumn(u"A").IntColumn(u"B").TextColumn(u"C").IntColumn(u"D").TextColumn(u"E");
    table.IntColumn(u"F");
    // Level 0x10078 does not fit in 16 bits, which lets a test see the lookup cut it. Keys 7 and 9
    // belong to skills the band check accepts, key 8 to one it rejects.
    const struct {
      int32_t level, skill, key, value;
    } rows[] = {{0x10078, 13205, 7, 41}, {30, 12000, 8, 42}, {50, 14511, 9, 43}};
    for (int32_t r = 0; r < 3; ++r) {
      table.Set(r, 0, u"A", rows[r].level).Set(r, 0, u"B", rows[r].skill);
      table.Set(r, 0, u"C", u"Name").Set(r, 0, u"D", rows[r].key).Set(r, 0, u"E", u"Text");
      table.Set(r, 0, u"F", rows[r].value);
    }
    std::filesystem::create_directories("zKorea/table");
    table.Save("zKorea/table/rarodaskill.etb");
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<uint8_t> msg_;
};

// Mostly the first or last element of a block is set, so an offset or an element count that is off
// by one moves a value into a neighbouring block and fails here.
TEST_F(SkillListMessageTest, FillsEveryCarriedTabFromItsOffsets) {
  MyInfoState& s = *state_;
  test::SkillWindowPortFake windows;
  Id16(12, 9, 1009);
  msg_[32 + 9] = 0xFE;  // level -2
  msg_[42 + 9] = 7;
  Id16(52, 19, -5);
  // These 4-byte values run from 456; the last one, at 532, ends at 536, exactly where the ids of
  // tab 8 begin.
  PutLe32(msg_.data() + 456 + 4 * 19, 0xABCD);
  Id16(132, 0, 1200);
  Id32(172, 19, 300019);
  msg_[252 + 19] = 19;
  msg_[272 + 19] = 20;
  Id32(292, 0, 400000);
  Id32(352, 9, 500009);
  msg_[392 + 9] = 5;
  Id32(404, 0, 600000);
  Id32(536, 9, 800009);
  msg_[576 + 9] = 8;
  Id32(588, 0, 110000);
  msg_[638] = 3;
  Id32(648, 9, 120009);
  msg_[688 + 9] = 4;
  // 698 + 9 = 707 is the last byte of the message, so a handler reading this block needs the full
  // 708 bytes.
  msg_[698 + 9] = 6;
  // What a record keeps: its timers and the tabs the message does not carry.
  s.Skills().skillTab0[9].timerA = 33;
  s.Skills().skillTab7[0].id = 7000;
  s.Skills().skillTab10[0].id = 10000;
  s.OnSkillList(msg_.data(), msg_.size());
  EXPECT_EQ(s.Skills().skillTab0[9].id, 1009);
  EXPECT_EQ(s.Skills().skillTab0[9].level, -2);
  EXPECT_EQ(s.Skills().skillTab0[9].level2, 7);
  EXPECT_EQ(s.Skills().skillTab0[9].timerA, 33);
  // The 16-bit ids are widened with their sign: 0xFFFB must come back as -5, not 65531.
  EXPECT_EQ(s.Skills().skillTab1[19].id, -5);
  EXPECT_EQ(s.Skills().skillTab1[19].tabOneValue, 0xABCD);
  EXPECT_EQ(s.Skills().skillTab2[0].id, 1200);
  EXPECT_EQ(s.Skills().skillTab3[19].id, 300019);
  EXPECT_EQ(s.Skills().skillTab3[19].level, 19);
  EXPECT_EQ(s.Skills().skillTab3[19].level2, 20);
  EXPECT_EQ(s.Skills().skillTab4[0].id, 400000);
  EXPECT_EQ(s.Skills().skillTab5[9].id, 500009);
  EXPECT_EQ(s.Skills().skillTab5[9].level, 5);
  EXPECT_EQ(s.Skills().skillTab6[0].id, 600000);
  EXPECT_EQ(s.Skills().skillTab8[9].level, 8);
  EXPECT_EQ(s.Skills().skillTab11[0].level2, 3);
  EXPECT_EQ(s.Skills().skillTab12[9].level, 4);
  EXPECT_EQ(s.Skills().skillTab12[9].level2, 6);
  EXPECT_EQ(s.Skills().skillTab7[0].id, 7000);
  EXPECT_EQ(s.Skills().skillTab10[0].id, 10000);
  // Every id of the message is in the skill value map with 0, also 0.
  for (int32_t id : {1009, -5, 300019, 800009, 120009, 0}) EXPECT_EQ(s.GetSkillMapValue(id), 0);
  // An id the map does not hold reads as -1, which keeps it distinct from a stored 0. Setting it
  // adds the entry.
  EXPECT_EQ(s.GetSkillMapValue(7000), -1);
  EXPECT_TRUE(s.SetSkillMapValue(7000, 4));
  EXPECT_EQ(s.GetSkillMapValue(7000), 4);
}

// The vectors are compared with their order: clearing comes before the first button, and the radio
// call names the button that was made switched on. The buttons stand 56 apart: 43, 99, 155, 211.
TEST_F(SkillListMessageTest, TabButtonsAreMadeForNonEmptyTabsAtTheirFixedPlaces) {
  test::SkillWindowPortFake windows;
  Id16(12, 0, 101);
  Id16(132, 0, 301);
  Id32(292, 0, 401);
  Id32(648, 0, 1201);
  Id32(172, 0, 0);  // tab 3 all 0: no 12004
  state_->OnSkillList(msg_.data(), msg_.size());
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"switch off", "clear", "button 1 12001 16,43 on",
                                      "button 1 12003 16,99", "button 1 12014 16,155",
                                      "button 1 12018 16,211", "radio 12001", "refresh"}));
}

// Only tab 0 is filled, yet the alternate form replaces the first window's tab buttons with this
// pair, 37 apart in y.
TEST_F(SkillListMessageTest, AlternateFormGetsTheSecondWindowsTwoButtons) {
  test::SkillWindowPortFake windows;
  test::PlayerFormPortFake form;
  form.alternate = true;
  Id16(12, 0, 101);
  state_->OnSkillList(msg_.data(), msg_.size());
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"switch off", "clear", "button 2 12015 590,49 on",
                                      "button 2 12016 590,86", "radio 12015", "refresh"}));
}

// Three messages go to one state, so each step also shows that the selection is worked out afresh
// from the newest list.
TEST_F(SkillListMessageTest, SelectedSkillComesFromTabZeroOrTabSix) {
  MyInfoState& s = *state_;
  test::SkillWindowPortFake windows;
  Id32(404, 2, 10);  // tab 6: 10 counts only with the other layout
  s.OnSkillList(msg_.data(), msg_.size());
  EXPECT_EQ(s.selectedSkillId(), 0);
  s.Skills().altSkillLayout = 1;
  s.OnSkillList(msg_.data(), msg_.size());
  EXPECT_EQ(s.selectedSkillId(), 10);
  Id16(12, 4, 9);
  // Tab 6 is emptied so that tab 0 is the only source left. The layout is still 1, so tab 0 counts
  // in that layout too.
  Id32(404, 2, 0);
  s.OnSkillList(msg_.data(), msg_.size());
  EXPECT_EQ(s.selectedSkillId(), 9);
  EXPECT_NE(std::find(windows.calls.begin(), windows.calls.end(), "hud 9"), windows.calls.end());
}

TEST_F(SkillListMessageTest, ShortMessagesAndAnUnloadedStateAreIgnored) {
  test::SkillWindowPortFake windows;
  Id16(12, 0, 101);
  // The header still says 708; the size argument alone is one byte short, and that is enough to
  // refuse the message before a record or a window is touched.
  state_->OnSkillList(msg_.data(), 707);
  EXPECT_EQ(state_->Skills().skillTab0[0].id, 0);
  EXPECT_TRUE(windows.calls.empty());
  // This state never entered its stage, so even a complete message leaves it unchanged.
  MyInfoState fresh;
  fresh.OnSkillList(msg_.data(), msg_.size());
  EXPECT_EQ(fresh.Skills().skillTab0[0].id, 0);
}

TEST_F(SkillListMessageTest, RarOdaTableLoadsAtStageEntryAndAnswersItsLookups) {
  WriteRarOdaTable();
  // The free lookup functions take no state argument, so the global has to point at the state that
  // loads the table.
  g_pMyInfoState = state_.get();
  RecordedMessageBoxes boxes;
  state_->OnStageEnter();
  EXPECT_TRUE(boxes.boxes().empty());
  ASSERT_EQ(state_->Skills().rarOdaTable.records.size(), 3u);
  EXPECT_EQ(std::u16string(state_->Skills().rarOdaTable.records[0].name), u"Name");
  // This lookup goes by the skill column, while the ones below go by the key column: 12000 is the
  // skill of the row with key 8.
  EXPECT_TRUE(IdRecordListContains(12000));
  EXPECT_FALSE(IdRecordListContains(12001));
  EXPECT_EQ(RecordListFindByte(7), 0x78);  // the low 16 bits
  EXPECT_EQ(RecordListFindByte(99), 0);
  EXPECT_EQ(RecordListFindLast(9), 43);
  EXPECT_EQ(RecordListFindLast(99), 0);
  // The key is first resolved to its skill: 7 gives 13205 and 9 gives 14511, both accepted, and 8
  // gives 12000, refused. A first argument of 0 or an unknown key is refused as well.
  EXPECT_TRUE(IsRarOdaBandSkill(1, 7));
  EXPECT_TRUE(IsRarOdaBandSkill(1, 9));
  EXPECT_FALSE(IsRarOdaBandSkill(0, 7));
  EXPECT_FALSE(IsRarOdaBandSkill(1, 8));
  EXPECT_FALSE(IsRarOdaBandSkill(1, 99));
  EXPECT_NE(GetRarOdaStateText(2), nullptr);
  EXPECT_EQ(std::u16string(GetRarOdaStateText(3)), u"");
}

// A row count that promises more rows than the file holds is refused as a whole.
TEST_F(SkillListMessageTest, RarOdaTableCuttingItsRowsShortIsRefused) {
  WriteRarOdaTable();
  auto bytes = test::ReadBytes("zKorea/table/rarodaskill.etb");
  // The size is unsigned, so subtracting 30 from a shorter file would wrap round to a huge length;
  // the assertion stops the test before that.
  ASSERT_GT(bytes.size(), 40u);
  bytes.resize(bytes.size() - 30);
  test::WriteBytes("zKorea/table/rarodaskill.etb", bytes);
  RecordedMessageBoxes boxes;
  state_->OnStageEnter();
  EXPECT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(state_->Skills().rarOdaTable.records.empty());
}

TEST_F(SkillListMessageTest, MissingRarOdaTableShowsItsBoxAndLeavesTheTableEmpty) {
  g_pMyInfoState = state_.get();
  // The recorder starts after the constructor's own stage entry, so only the box of the second
  // entry is counted.
  RecordedMessageBoxes boxes;
  state_->OnStageEnter();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"RarOdaTable Loading Fail");
  EXPECT_EQ(boxes.boxes()[0].caption, u"ERROR");
  EXPECT_TRUE(state_->Skills().rarOdaTable.records.empty());
  EXPECT_EQ(RecordListFindByte(7), 0);
  // Id 0 must not match on an empty table.
  EXPECT_FALSE(IdRecordListContains(0));
}

}  // namespace
}  // namespace vaelmoor
