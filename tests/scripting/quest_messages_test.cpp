/*
 * Builds raw quest messages and viewed-quest files byte by byte and checks what the handlers make
 * of them. SetQuest rebuilds the quest records from a full list, asking the quest script for goals
 * and time limits, and UpdateQuest changes one quest that such a list has already made known. The
 * list also sets off side effects, such as guides, map routes and stage events, which fake ports
 * record. Further tests load and save the quests a player has viewed, and count the new ones from
 * the quest table, the character and those views. Most of it works on the fixture's own state,
 * which must be marked as loaded before messages have an effect.
 */
#include "scripting/quest_messages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "platform/log_sink.h"
#include "scripting/npc_script_runner.h"
#include "scripting/quest_table.h"
#include "scripting_fixture.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "state/quest_data.h"
#include "support/field_stage_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/quest_route_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor {
namespace {

// Gives goals to quest 5 only and a time limit to quest 1 only. getmeetNpcID builds its answer
// from both arguments, so 502 can only be the second NPC of quest 5.
constexpr const char* kQuestScript = R"lua(
function getkillMonsterID(id) if id == 5 then return 701 end return 0 end
function getdeliveryNpcID(id) if id == 5 then return 40 end return 0 end
function getdeliveryItemID(id) if id == 5 then return 8000 end return 0 end
function getmeetNpcID(id, n) return 100 * id + n end
function getLimitTime(id) if id == 1 then return 70000 end return 0 end
)lua";

class QuestMessagesTest : public test::ScriptingTest {
 protected:
  QuestMessagesTest() {
    EXPECT_EQ(Run(kQuestScript), "");
    // The handlers ignore messages until this is set, as NotLoadedOrShortMessagesChangeNothing
    // shows.
    state_->loaded = 1;
  }

  // Lays out a list message: 121 in the first two bytes, 16-byte entries from byte 12 on, and the
  // state characters from byte 252 on. More than 15 entries would run into the characters, since
  // 12 + 15 * 16 = 252. Each pair in chars gives an offset among the characters and the character
  // to put there; the rest stay 0.
  static std::vector<uint8_t> QuestList(const std::vector<QuestProgressEntry>& entries,
                                        const std::vector<std::pair<size_t, char>>& chars = {}) {
    std::vector<uint8_t> message(kQuestListMessageBytes, 0);
    PutLe16(message.data(), 121);
    for (size_t i = 0; i < entries.size(); ++i)
      std::memcpy(message.data() + 12 + 16 * i, &entries[i], 16);
    for (const auto& [at, c] : chars) message[252 + at] = static_cast<uint8_t>(c);
    return message;
  }
  // Same layout with 128 at the front and a single entry, which ends at byte 28.
  static std::vector<uint8_t> Progress(const QuestProgressEntry& entry) {
    std::vector<uint8_t> message(kQuestProgressMessageBytes, 0);
    PutLe16(message.data(), 128);
    std::memcpy(message.data() + 12, &entry, 16);
    return message;
  }
};

TEST_F(QuestMessagesTest, StateCharactersCarryTwoQuestsEach) {
  // The character at offset n holds the states of quests n + 1 and n + 2001. So ';' at offset 0
  // gives quest 1 state 1 and quest 2001 state 0, and 'D' at offset 1000 gives quest 1001 state 1
  // and quest 3001 state 2. The 'z' at offset 3 is the bad character, over quest 4.
  SetQuest(*state_, QuestList({}, {{0, ';'}, {1000, 'D'}, {3, 'z'}}));
  EXPECT_EQ(state_->Quests().m_QuestData.at(1).state, 1);
  EXPECT_EQ(state_->Quests().m_QuestData.at(1001).state, 1);
  EXPECT_EQ(state_->Quests().m_QuestData.at(2001).state, 0);
  EXPECT_EQ(state_->Quests().m_QuestData.at(3001).state, 2);
  // Quests 1 to 4000 all get a record with their id and time limit, even under a bad character.
  EXPECT_EQ(state_->Quests().m_QuestData.at(4).idx, 4);
  EXPECT_EQ(state_->Quests().m_QuestData.at(4000).idx, 4000);
  // A limit above 65535 shows that the script's answer is not cut to 16 bits.
  EXPECT_EQ(state_->Quests().m_QuestData.at(1).limitTime, 70000);
}

TEST_F(QuestMessagesTest, ListEntriesRecordTheirGoalsFromTheScript) {
  state_->Quests().m_QuestData[77].state = 1;  // gone after the list
  // In order, the values used here are 6 kills, text step 3, quest 5, state 1 and 2 NPCs met; the
  // second value plays no part in this test.
  QuestProgressEntry entry{6, 0, 3, 5, 1, 2};
  // The other thirteen entries name quest 0, closed.
  std::vector<QuestProgressEntry> entries(kQuestListEntriesInMessage, {0, 0, 0, 0, 2, 0});
  entries[0] = entry;
  SetQuest(*state_, QuestList(entries));
  const QUESTDATA& q = state_->Quests().m_QuestData.at(5);
  EXPECT_EQ(q.idx, 5);
  EXPECT_EQ(q.info, 3);
  // The message carries only the count 6; the monster's id 701 comes from the script, as do the
  // delivery pair and the NPC ids.
  EXPECT_EQ(q.killMonster, (std::map<int32_t, int32_t>{{701, 6}}));
  EXPECT_EQ(q.delivery, (std::map<int32_t, int32_t>{{40, 8000}}));
  // Two NPCs met means that the script is asked for numbers 1 and 2: 100 * 5 + 1 and 100 * 5 + 2.
  EXPECT_EQ(q.meetNpc, (std::vector<int32_t>{501, 502}));
  // The list replaced the old record: the state characters made it again, not taken.
  EXPECT_EQ(state_->Quests().m_QuestData.at(77).state, 0);
  // Quest id 0 still makes its record, with the entry's state.
  EXPECT_EQ(state_->Quests().m_QuestData.at(0).state, 2);
  EXPECT_EQ(GetScriptingState().lastQuestStateMark, -1);
}

// The beginner's quests reported as just started (state 1) show their help in list order: the
// guide of 1112 anywhere; on a map the goal-item routes of 1113 (mode 1) and 1340 (mode 2) and
// the guides of 1114 and 1344; 1518 opens the inventory. Other states and quests show none.
TEST_F(QuestMessagesTest, StartedBeginnerQuestsShowTheirHelp) {
  // The fixture's texts are the letter T and the string id, so a recorded guide tells which string
  // was shown.
  test::StringTableFixture texts{{1015190, 1180015, 1015191}};
  test::QuestRoutePortFake route;
  test::WorldMapPortFake world;
  test::MapLocationPortFake map;
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  // The manager keeps a pointer to this local dialog, so the test has to take it out again before
  // it ends.
  GUIManager.dialogList.Add(&inventory);
  std::vector<QuestProgressEntry> entries(kQuestListEntriesInMessage, {0, 0, 0, 0, 2, 0});
  // The entries are out of numeric order on purpose, to show that help follows the list: 1344,
  // 1112 and 1114 give the three guides, 1340 and 1113 the two routes. Entry 3 repeats 1112 in
  // state 2 and entry 7 is a quest without help, and neither adds anything.
  entries[0] = {0, 0, 0, 1344, 1, 0};
  entries[1] = {0, 0, 0, 1112, 1, 0};
  entries[2] = {0, 0, 0, 1114, 1, 0};
  entries[3] = {0, 0, 0, 1112, 2, 0};
  entries[4] = {0, 0, 0, 1340, 1, 0};
  entries[5] = {0, 0, 0, 1113, 1, 0};
  entries[6] = {0, 0, 0, 1518, 1, 0};
  entries[7] = {0, 0, 0, 1111, 1, 0};
  map.theme = 1;
  map.stage = 1;
  SetQuest(*state_, QuestList(entries));
  EXPECT_EQ(route.guides, (std::vector<std::u16string>{u"T1015191", u"T1015190", u"T1180015"}));
  EXPECT_EQ(world.routes, (std::vector<std::pair<int32_t, int32_t>>{{2, 1340}, {1, 1113}}));
  EXPECT_EQ(inventory.visible, 1);
  route.guides.clear();
  world.routes.clear();
  inventory.visible = 0;
  // With no theme there is no map, so only the guide of 1112 remains. Entry 6 also moves to state
  // 2, which by itself keeps the inventory closed.
  map.theme = -1;
  entries[6].state = 2;
  SetQuest(*state_, QuestList(entries));
  EXPECT_EQ(route.guides, (std::vector<std::u16string>{u"T1015190"})) << "no map set";
  EXPECT_TRUE(world.routes.empty());
  EXPECT_EQ(inventory.visible, 0);
  GUIManager.dialogList.RemoveAll();
}

// Every entry of the list asks the stage for its quest event of that quest and state (mode 0),
// in list order, the empty entries too.
TEST_F(QuestMessagesTest, EachEntryAsksForTheStagesQuestEventOfItsState) {
  test::FieldStagePortFake stage;
  SetFieldStagePort(&stage);
  std::vector<QuestProgressEntry> entries(kQuestListEntriesInMessage, {0, 0, 0, 0, 2, 0});
  entries[0] = {0, 0, 0, 1112, 1, 0};
  entries[1] = {0, 0, 0, 77, 3, 0};
  SetQuest(*state_, QuestList(entries));
  // The port is taken back before the ASSERT below, which may leave the test early while the fake
  // is a local object.
  SetFieldStagePort(nullptr);
  ASSERT_EQ(stage.pairs.size(), kQuestListEntriesInMessage);
  EXPECT_EQ(stage.pairs[0], (std::array<int32_t, 3>{1112, 1, 0}));
  EXPECT_EQ(stage.pairs[1], (std::array<int32_t, 3>{77, 3, 0}));
  // An empty entry is still passed on, as quest 0 with state 2.
  EXPECT_EQ(stage.pairs[2], (std::array<int32_t, 3>{0, 2, 0}));
}

TEST_F(QuestMessagesTest, ProgressAppendsOnlyTheNextMetNpcAndOnlyForListedQuests) {
  // The list must come first: it makes quest 5 known with two NPCs met, which gives 501 and 502.
  SetQuest(*state_, QuestList({{0, 0, 0, 5, 1, 2}}));
  // The count of 3 is one more than the two NPCs held, so the third is asked from the script and
  // appended: 100 * 5 + 3 = 503.
  UpdateQuest(*state_, Progress({9, 0, 4, 5, 1, 3}));
  EXPECT_EQ(state_->Quests().m_QuestData.at(5).meetNpc, (std::vector<int32_t>{501, 502, 503}));
  EXPECT_EQ(state_->Quests().m_QuestData.at(5).killMonster.at(701), 9);
  EXPECT_EQ(state_->Quests().m_QuestData.at(5).info, 4);
  // The same message again finds three NPCs already recorded and must not add 503 twice.
  UpdateQuest(*state_, Progress({9, 0, 4, 5, 1, 3}));
  EXPECT_EQ(state_->Quests().m_QuestData.at(5).meetNpc.size(), 3u);
  // Quest 4100 was not in the list: nothing changes, an empty record is left behind.
  UpdateQuest(*state_, Progress({1, 0, 1, 4100, 1, 1}));
  EXPECT_EQ(state_->Quests().m_QuestData.at(4100).state, 0);
  EXPECT_EQ(state_->Quests().m_QuestData.at(4100).idx, 0);
}

TEST_F(QuestMessagesTest, NotLoadedOrShortMessagesChangeNothing) {
  // Both messages are too short: 100 bytes do not even reach the state characters, and 27 are one
  // less than the end of a progress entry.
  SetQuest(*state_, std::vector<uint8_t>(100, 0));
  UpdateQuest(*state_, std::vector<uint8_t>(27, 0));
  EXPECT_TRUE(state_->Quests().m_QuestData.empty());
  state_->loaded = 0;
  // These have their full length, so it is the cleared loaded flag alone that stops them.
  SetQuest(*state_, QuestList({}, {{0, '1'}}));
  UpdateQuest(*state_, Progress({1, 0, 1, 1, 1, 0}));
  EXPECT_TRUE(state_->Quests().m_QuestData.empty());
}

TEST_F(QuestMessagesTest, TheViewedQuestFileReadsWholeNumbersAndWritesOnlyViewedOnes) {
  std::filesystem::create_directories("Data");
  const std::string file = ViewedQuestFileName(0, state_->Character().characterName);
  {
    std::ofstream out(file, std::ios::binary);
    // Two 32-bit numbers with the low byte first: 7, and 0x012C, which is 300.
    const uint8_t bytes[8] = {7, 0, 0, 0, 0x2C, 0x01, 0, 0};
    out.write(reinterpret_cast<const char*>(bytes), 8);
  }
  LoadViewedQuests(*state_);
  EXPECT_EQ(state_->Quests().viewedQuests, (std::map<int32_t, uint8_t>{{7, 1}, {300, 1}}));
  EXPECT_EQ(state_->Quests().viewedQuestsLoaded, 1);
  state_->Quests().viewedQuests[9] = 0;  // made by a count's lookup
  ASSERT_TRUE(SaveViewedQuests(*state_));
  // Only 7 and 300 are written, at four bytes each. The entry for 9 holds 0, so it was looked up
  // but not viewed, and saving it would turn it into a viewed quest on the next load.
  EXPECT_EQ(std::filesystem::file_size(file), 8u);
  // Written whole through a temporary file: nothing is left beside it.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("Data")) ++files;
  EXPECT_EQ(files, 1u);
}

TEST_F(QuestMessagesTest, AViewedQuestFileIgnoresItsShortTail) {
  std::filesystem::create_directories("Data");
  const std::string file = ViewedQuestFileName(0, state_->Character().characterName);
  struct Case {
    size_t bytes;
    // Nine bytes hold two whole numbers and one byte over; three bytes hold no whole number, so
    // the result is empty.
    std::map<int32_t, uint8_t> viewed;
  } const cases[] = {{9, {{7, 1}, {300, 1}}}, {3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    {
      const uint8_t bytes[9] = {7, 0, 0, 0, 0x2C, 0x01, 0, 0, 5};
      // The stream lives in its own block so that it is closed, and its bytes are in the file,
      // before the load reads it.
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(c.bytes));
    }
    // Quest 5 is in neither file, so it shows that a load replaces the map and does not merge into
    // it.
    state_->Quests().viewedQuests[5] = 1;
    LoadViewedQuests(*state_);
    EXPECT_EQ(state_->Quests().viewedQuests, c.viewed);
    EXPECT_EQ(state_->Quests().viewedQuestsLoaded, 1);
  }
}

// A damaged file (longer than any quest list, not a file) is refused with
// a logged reason: no quest counts as viewed, as on a first start, and the next save mends it.
TEST_F(QuestMessagesTest, ADamagedViewedQuestFileIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    size_t bytes;  // 0: a folder in the file's place
  };
  const Case cases[] = {{"oversized", static_cast<size_t>(kViewedQuestFileMaxBytes) + 4},
                        {"a folder", 0}};
  std::vector<std::string> logged;
  // The sink holds a reference to the local vector and so has to be removed before the vector goes
  // away.
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  std::filesystem::create_directories("Data");
  const std::string file = ViewedQuestFileName(0, state_->Character().characterName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears whatever the case before left, since a folder cannot be created where the oversized
    // file still lies.
    std::filesystem::remove_all(file);
    if (c.bytes == 0) {
      std::filesystem::create_directories(file);
    } else {
      // The temporary stream closes at the end of this statement, so the file is complete when it
      // is loaded.
      std::ofstream(file, std::ios::binary) << std::string(c.bytes, '\x07');
    }
    logged.clear();
    state_->Quests().viewedQuests[5] = 1;
    LoadViewedQuests(*state_);
    EXPECT_TRUE(state_->Quests().viewedQuests.empty());
    // A refused file still counts as loaded, just with nothing in it.
    EXPECT_EQ(state_->Quests().viewedQuestsLoaded, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("refused"), std::string::npos) << logged[0];
  }
  SetPlatformLogSink(nullptr);
  std::filesystem::remove_all(file);
  // A missing file is a first start: nothing viewed, nothing logged.
  logged.clear();
  LoadViewedQuests(*state_);
  EXPECT_TRUE(state_->Quests().viewedQuests.empty());
  EXPECT_TRUE(logged.empty());
}

TEST_F(QuestMessagesTest, TheFileNameKeepsSafeCharactersInsideData) {
  const char16_t plain[20] = u"Hero_1";
  const char16_t hostile[20] = u"../..\\a:b.c";
  EXPECT_EQ(ViewedQuestFileName(3, plain), "Data/3_Hero_1.oqd");
  // Dots, slashes, the backslash and the colon each become an underscore. The six characters
  // before the a give six of them, and the seventh is the one that follows the number 11.
  EXPECT_EQ(ViewedQuestFileName(11, hostile), "Data/11_______a_b_c.oqd");
  char16_t full[20];
  // With all 20 characters in use there is no terminator to stop at, so the name must end at the
  // array's length.
  std::fill(std::begin(full), std::end(full), u'x');  // no terminator
  EXPECT_EQ(ViewedQuestFileName(0, full), "Data/0_" + std::string(20, 'x') + ".oqd");
}

TEST_F(QuestMessagesTest, NewQuestsCountByLevelJobSexFactionStateAndViews) {
  QuestTableBlock& table = GetQuestTable();
  // The cases below are measured against this character: level 10, job 2, sex 1, faction 3.
  state_->Character().level = 10;
  state_->Character().job1 = 2;
  state_->Character().sex = 1;
  state_->Character().faction = 3;
  state_->Quests().viewedQuestsLoaded = 1;  // no file
  // A job or sex requirement of 0 and a faction requirement of -1 ask for nothing. Counted are the
  // rows for the own sex, for any job (4), for the own job and faction, and the last one with job
  // 5 and sex -1. The others each fail on one point: job 1, sex 2, faction 4, minimum level 11,
  // state 1, state 2, or already viewed.
  struct Case {
    uint8_t job1Req;
    int8_t sexReq;
    int8_t factionReq;
    uint8_t minLevel;
    uint8_t state;
    bool viewed;
    bool counted;
  } const cases[] = {
      {0, 1, -1, 1, 0, false, true},   {4, 0, -1, 1, 0, false, true},
      {2, 0, 3, 1, 0, false, true},    {1, 0, -1, 1, 0, false, false},
      {0, 2, -1, 1, 0, false, false},  {0, 0, 4, 1, 0, false, false},
      {0, 0, -1, 11, 0, false, false}, {0, 0, -1, 1, 1, false, false},
      {0, 0, -1, 1, 2, false, false},  {0, 0, -1, 1, 0, true, false},
      {5, -1, -1, 1, 0, false, true},
  };
  for (const Case& c : cases) {
    ClearQuestTable();
    state_->Quests().m_QuestData.clear();
    state_->Quests().viewedQuests.clear();
    QuestRecord& r = table.records[0];
    table.count = 1;
    r.listed = 1;
    r.questNumber = 41;
    r.minLevel = c.minLevel;
    r.maxLevel = 20;
    r.job1Req = c.job1Req;
    r.sexReq = c.sexReq;
    r.factionReq = c.factionReq;
    // The record's key is one above the table's questNumber, so 41 in the table is quest 42 here,
    // while the viewed map below uses the table's 41. Mixing up the two would make the state or
    // the view miss its quest.
    state_->Quests().m_QuestData[42].state = c.state;
    if (c.viewed) state_->Quests().viewedQuests[41] = 1;
    CountNewQuests(*state_);
    EXPECT_EQ(state_->Quests().newQuestCount, c.counted ? 1 : 0)
        << int(c.job1Req) << " " << int(c.sexReq) << " " << int(c.factionReq) << " "
        << int(c.minLevel) << " " << int(c.state) << " " << c.viewed;
  }
  // Job requirement 4 needs some job.
  state_->Character().job1 = 0;
  ClearQuestTable();
  table.count = 1;
  table.records[0].listed = 1;
  table.records[0].maxLevel = 20;
  table.records[0].job1Req = 4;
  state_->Quests().m_QuestData.clear();
  CountNewQuests(*state_);
  EXPECT_EQ(state_->Quests().newQuestCount, 0);
}

TEST_F(QuestMessagesTest, TheOwnStatesRecountReachesTheQuestTable) {
  QuestTableBlock& table = GetQuestTable();
  ClearQuestTable();
  table.count = 1;
  QuestRecord& r = table.records[0];
  r.listed = 1;
  r.questNumber = 41;
  r.minLevel = 1;
  r.maxLevel = 20;
  r.job1Req = 0;
  r.sexReq = 0;
  r.factionReq = -1;
  state_->Character().level = 5;
  state_->Quests().viewedQuestsLoaded = 1;
  // A wrong count to begin with, so that the 1 at the end proves a fresh count and not a value
  // left over or added to.
  state_->Quests().newQuestCount = 7;
  NpcScriptRunner runner;
  // Called through the port the runner implements, the way the own quest state reaches it, and not
  // as the free function the test above uses.
  static_cast<OwnQuestScriptPort&>(runner).CountNewQuests();
  EXPECT_EQ(state_->Quests().newQuestCount, 1);
}

}  // namespace
}  // namespace vaelmoor
