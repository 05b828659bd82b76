/*
 * Puts known values into the places the script queries read (item slots, skills, character, raid
 * messages, port fakes) and evaluates each query as a Lua expression. Eval gives the result as
 * text, so numbers are compared as strings. Where a query may return nothing at all, select('#',
 * ...) counts its results, which tells no value apart from 0 or nil.
 */
#include "scripting/script_queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "field/event_messages.h"
#include "field/timed_event_messages.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "scripting/script_game_values.h"
#include "scripting_fixture.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "support/kb_quiz_port_fake.h"
#include "support/ox_quiz_port_fake.h"
#include "support/script_stage_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

class ScriptQueriesTest : public test::ScriptingTest {
 protected:
  // The item database is shared between tests, so the records added by SealBoxRecord are cleared
  // here or they would still be found by the next one.
  void TearDown() override {
    GetItemDatabase().Section<7>().Clear();
    test::ScriptingTest::TearDown();
  }
  // Slot `slot` of pocket 1..5 (or the equipment for pocket 0).
  ItemData& Slot(int32_t pocket, size_t slot) {
    // Pockets are numbered from 1 but stored from 0, so pocket 3 is pockets[2].
    return pocket == 0 ? state_->Pockets().equipment[slot]
                       : state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][slot];
  }
  // The gauge is stored as a 16-bit little-endian word at byte 36 of the item; it is the amount
  // the percentage queries read back.
  void Put(int32_t pocket, size_t slot, int32_t id, int16_t count, int16_t gauge = 0) {
    ItemData& item = Slot(pocket, slot);
    item.itemId = id;
    SetItemStackCount(item, count);
    PutLe16(reinterpret_cast<uint8_t*>(&item) + 36, static_cast<uint16_t>(gauge));
  }
  static void SealBoxRecord(int32_t id, uint32_t capacity) {
    ItemRecord<7> record{};
    PutLe32(record.bytes, static_cast<uint32_t>(id));
    // The capacity is the record's fourth field (the word the item file has at byte 68).
    PutLe32(record.bytes + GetItemSectionLayout(7).memoryOffset[3], capacity);
    GetItemDatabase().Section<7>().Append(record);
  }
};

// Pockets 3 and 4 are added, 3 + 4 = 7, but a copy in pocket 5 replaces that sum, and one in
// pocket 2 comes before both. Of the worn items, 7001 in slot 6 counts and 8590002 in slot 4 does
// not.
TEST_F(ScriptQueriesTest, ItemCountsFollowThePocketOrder) {
  Put(3, 0, 501, 3);
  Put(4, 2, 501, 4);
  EXPECT_EQ(Eval("CHECK_ITEM_CNT(501)"), "7");
  Put(5, 1, 501, 2);
  EXPECT_EQ(Eval("CHECK_ITEM_CNT(501)"), "2");  // pocket 5 wins over the sum
  Put(2, 0, 501, 9);
  EXPECT_EQ(Eval("CHECK_ITEM_CNT(501)"), "9");
  Put(0, 4, 8590002, 1);
  Put(0, 6, 7001, 1);
  EXPECT_EQ(Eval("CHECK_ITEM_CNT(8590002)"), "0");
  EXPECT_EQ(Eval("CHECK_ITEM_CNT(7001)"), "1");
  EXPECT_EQ(Eval("CHECK_ITEM_CNT(0)"), "0");
}

TEST_F(ScriptQueriesTest, EmptySlotsCountOnlyTheSlotsInUseOfPocketsOneToFive) {
  for (size_t i = 0; i < 5; ++i) Put(1, i, 100 + static_cast<int32_t>(i), 1);
  // The expected number starts from the slots in use, not from the size of the pocket's array, and
  // loses the five filled ones.
  const int32_t in_use = GetPocketSlotCount(1);
  EXPECT_EQ(Eval("CHECK_INVENTORY_CNT(1)"), std::to_string(in_use - 5));
  EXPECT_EQ(Eval("CHECK_INVENTORY_CNT(6)"), "0");
  EXPECT_EQ(Eval("CHECK_INVENTORY_CNT(0)"), "0");
}

TEST_F(ScriptQueriesTest, CharacterValuesSkillsAndFlags) {
  state_->Skills().skillTab0[0] = {101, 3};
  state_->Skills().skillTab0[1] = {102, 1};
  state_->Skills().skillTab0[2] = {0, 9};  // empty record
  state_->Character().job1 = 0xFF;
  state_->Character().sex = 2;
  // The 9 of the record with id 0 has no part in this 2.
  EXPECT_EQ(Eval("GET_PLAYER_USESKILLPOINT_C()"), "2");
  // The byte 0xFF comes back as a signed value.
  EXPECT_EQ(Eval("GET_PLAYER_JOB1()"), "-1");
  // Despite its name, this query returns the stored sex.
  EXPECT_EQ(Eval("SET_PLAYER_SEX()"), "2");
  EXPECT_EQ(Eval("GET_PLAYER_EQUIPSEANCELEVEL()"), "1");
  EXPECT_EQ(Eval("CHECK_SKILL(424242)"), "false");
  EXPECT_EQ(Eval("IS_QRN_SERVER(1)"), "false");
  Put(2, 0, 6001, 1, 30);
  Put(2, 1, 6001, 1, 70);
  // With copies at 30 and 70 the answer is 70, neither the first copy's value nor the sum.
  EXPECT_EQ(Eval("SET_ITEM_PERCENT(6001)"), "70");
  g_pMyInfoState = nullptr;
  EXPECT_EQ(Eval("GET_PLAYER_LEVEL()"), "0");
}

TEST_F(ScriptQueriesTest, SealBoxesGiveTheirFillPercentage) {
  SealBoxRecord(8520001, 200);
  SealBoxRecord(8520002, 0);
  Put(2, 0, 8520001, 1, 50);
  // 50 out of a capacity of 200 is 25 percent.
  EXPECT_EQ(Eval("GET_SEAL_BOX_SOUL_PERSENT(8520001)"), "25");
  EXPECT_EQ(Eval("GET_SEAL_BOX_SOUL_INVENTORY_PERSENT(8520001)"), "25");
  EXPECT_EQ(Eval("GET_SEAL_BOX_SOUL_EQUIP5_PERSENT(8520001)"), "0");
  Put(2, 3, 8520001, 1, 100);
  Put(0, 5, 8520001, 1, 150);
  EXPECT_EQ(Eval("GET_SEAL_BOX_SOUL_PERSENT(8520001)"), "50");  // 100 ends the search
  // 150 of 200. The worn box counts for this query but not for the one before, which stayed at 50.
  EXPECT_EQ(Eval("GET_SEAL_BOX_SOUL_EQUIP5_PERSENT(8520001)"), "75");
  // A capacity of 0 gives 0; no item record gives no value at all.
  Put(2, 5, 8520002, 1, 40);
  EXPECT_EQ(Eval("GET_SEAL_BOX_SOUL_PERSENT(8520002)"), "0");
  EXPECT_EQ(Eval("select('#', GET_SEAL_BOX_SOUL_PERSENT(8520003))"), "0");
}

// A copy at 10 wins even from a slot before the last, as slot 3 shows. Below 10 the last slot in
// use decides: 7 in slot 1 gives 0, while 4 in the last slot gives 4.
TEST_F(ScriptQueriesTest, ToyExpCheckFindsAPocketFiveCopyAtStageTen) {
  const size_t last = static_cast<size_t>(GetPocketSlotCount(5)) - 1;
  EXPECT_EQ(Eval("GET_TOY_EXP_CHECK(9232111)"), "0");
  Put(5, 1, 9232111, 1);
  Slot(5, 1).ByteB = 7;
  EXPECT_EQ(Eval("GET_TOY_EXP_CHECK(9232111)"), "0") << "only the last slot in use counts";
  Put(5, last, 9232111, 1);
  Slot(5, last).ByteB = 4;
  EXPECT_EQ(Eval("GET_TOY_EXP_CHECK(9232111)"), "4");
  Put(5, 3, 9232111, 1);
  Slot(5, 3).ByteB = 10;
  EXPECT_EQ(Eval("GET_TOY_EXP_CHECK(9232111)"), "10");
  EXPECT_EQ(Eval("GET_TOY_EXP_CHECK(9232112)"), "0");
  // A copy at stage 10 past the slots in use is not looked at.
  Put(5, last + 1, 9232112, 1);
  Slot(5, last + 1).ByteB = 10;
  EXPECT_EQ(Eval("GET_TOY_EXP_CHECK(9232112)"), "0");
  g_pMyInfoState = nullptr;
  // Without the player state the query still returns one value, unlike the guild query without a
  // player, which returns none.
  EXPECT_EQ(Eval("select('#', GET_TOY_EXP_CHECK(9232111))"), "1");
}

TEST_F(ScriptQueriesTest, GameWideValuesComeFromTheirKeepers) {
  test::ScriptStagePortFake stage;
  test::OxQuizPortFake ox_quiz;
  test::KbQuizPortFake kb_quiz;
  // Without a local player the guild and alliance queries give no value.
  EXPECT_EQ(Eval("select('#', CHECK_GUILD_MYUSER())"), "0");
  EXPECT_EQ(Eval("select('#', CHECK_ALLI_USER())"), "0");
  // Each keeper gets a different number, so a query that read the wrong one would show.
  stage.has_player = true;
  stage.guild = 12;
  stage.alliance = 3;
  stage.pc_room = 2;
  ox_quiz.state = 4;
  kb_quiz.state = 5;
  EXPECT_EQ(Eval("CHECK_GUILD_MYUSER()"), "12");
  EXPECT_EQ(Eval("CHECK_ALLI_USER()"), "3");
  EXPECT_EQ(Eval("CHECK_PCROOM_USER()"), "2");
  EXPECT_EQ(Eval("EVENT_OX_STATE()"), "4");
  EXPECT_EQ(Eval("EVENT_KEYBOARD_BATTLE_STATE()"), "5");
  uint8_t m374[16] = {};
  WriteFieldMsgHeader(m374, 374, 16, 0);
  // The two raid messages carry their value at different offsets, 12 here and 16 in the other, yet
  // both set the number CHECK_BLOOD_ROOM returns: first 7, then 9.
  PutLe32(m374 + 12, 7);
  OnRaidTime374(m374, sizeof(m374));
  EXPECT_EQ(Eval("CHECK_BLOOD_ROOM()"), "7");
  uint8_t m455[20] = {};
  WriteFieldMsgHeader(m455, 455, 20, 0);
  PutLe32(m455 + 16, 9);
  OnRaidTime455(m455, 19);  // too short: left
  EXPECT_EQ(Eval("CHECK_BLOOD_ROOM()"), "7");
  OnRaidTime455(m455, sizeof(m455));
  EXPECT_EQ(Eval("CHECK_BLOOD_ROOM()"), "9");
  SetFactionOnOffValue(1);
  EXPECT_EQ(Eval("FACTION_ON_OFF()"), "1");
}

TEST_F(ScriptQueriesTest, TheSpiritIdIsMinusOneWithoutASpirit) {
  EXPECT_EQ(Eval("GET_PLAYER_EQUIPSEANCEID()"), "-1");
  jProject world;
  g_pProject = &world;
  EXPECT_EQ(Eval("GET_PLAYER_EQUIPSEANCEID()"), "-1");  // spirit slot 0's id is 0
  world.seances[0].typeId = 6000123;
  EXPECT_EQ(Eval("GET_PLAYER_EQUIPSEANCEID()"), "6000123");
  // The global points to a local object, so it has to be cleared before the test returns.
  g_pProject = nullptr;
}

}  // namespace
}  // namespace vaelmoor
