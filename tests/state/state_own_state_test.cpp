// The own state as the toolkit's skill window reads it through the installed port.
#include "state/state_own_state.h"
#include "state/party_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/field_own_state_port.h"
#include "field/field_state.h"
#include "field/own_state_messages.h"
#include "field/party_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gui/notice_lines.h"
#include "gui/own_state_port.h"
#include "net/field_msg_header.h"
#include "net/messenger_own_state_port.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/player_own_state_port.h"
#include "state/emoticon_cheat_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_messenger.h"
#include "state/own_party.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/own_skills.h"
#include "state/rar_oda_table.h"
#include "state/state_state.h"
#include "state/state_wiring.h"
#include "support/dialog_state_port_fake.h"
#include "support/own_quest_script_port_fake.h"
#include "support/party_port_fake.h"
#include "support/string_table_fixture.h"
#include "world/own_state_draw_port.h"

namespace vaelmoor {
namespace {

class StateOwnStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetNetState();
    ResetStateState();
    InstallState();
  }
  void TearDown() override {
    SetOwnStatePort(nullptr);
    SetFieldOwnStatePort(nullptr);
    SetMessengerOwnStatePort(nullptr);
    SetPlayerOwnStatePort(nullptr);
    SetOwnStateDrawPort(nullptr);
    MainNoticeLines = {};
    ResetNetState();
    g_pMyInfoState = nullptr;
    ResetStateState();
  }
};

// Window tabs 1..7 read the lists of tab codes 0, 1, 2, 3, 4, 11 and 12: the current level, the
// learned level and, on the toggle tab, the gauge value. Rows and tabs outside them are empty.
TEST_F(StateOwnStateTest, ASkillRowIsTheRecordOfTheCheckedTabsList) {
  OwnStatePort& own = GetOwnStatePort();
  EXPECT_EQ(own.SkillRow(1, 0).skillId, -1);  // no own state
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->loaded = 1;
  OwnSkills& skills = state->Skills();
  skills.skillTab0[2] = {.id = 101, .level = 7, .level2 = 5};
  skills.skillTab1[19] = {.id = 202, .level = 3, .level2 = 3, .tabOneValue = 640};
  skills.skillTab3[0] = {.id = 303, .level = 12, .level2 = 10};
  skills.skillTab11[4] = {.id = 404, .level = 1, .level2 = 1};
  skills.skillTab12[9] = {.id = 505, .level = 20, .level2 = 18};
  const struct {
    int32_t tab, row, id;
    uint8_t level, base;
    int32_t gauge;
  } cases[] = {
      {1, 2, 101, 7, 5, 0},   {2, 19, 202, 3, 3, 640}, {4, 0, 303, 12, 10, 0}, {6, 4, 404, 1, 1, 0},
      {7, 9, 505, 20, 18, 0}, {3, 0, 0, 0, 0, 0},      {0, 2, -1, 0, 0, 0},    {8, 0, -1, 0, 0, 0},
      {1, 10, -1, 0, 0, 0},   {2, 20, -1, 0, 0, 0},    {1, -1, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const OwnSkillRow row = own.SkillRow(c.tab, c.row);
    EXPECT_EQ(row.skillId, c.id) << c.tab << "/" << c.row;
    EXPECT_EQ(row.level, c.level) << c.tab << "/" << c.row;
    EXPECT_EQ(row.baseLevel, c.base) << c.tab << "/" << c.row;
    EXPECT_EQ(row.gauge, c.gauge) << c.tab << "/" << c.row;
  }
}

// The job change (2010) plays its sound and its second notice only while the own character has
// taken no growth step: the growth byte reads 255 then.
TEST_F(StateOwnStateTest, TheJobChangesSecondNoticeFollowsTheGrowthByte) {
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  for (const auto& [growth, lines] : {std::pair<uint8_t, int32_t>{255, 2}, {1, 1}}) {
    MainNoticeLines = {};
    state->Character().growthByte = growth;
    EXPECT_EQ(GetFieldOwnStatePort().JobGrowthByte(), growth);
    uint8_t message[12] = {0xDA, 0x07, 0, 0, sizeof(message)};
    OnOwnStateMessage(2010, message, sizeof(message));
    EXPECT_EQ(MainNoticeLines.count, lines) << +growth;
  }
}

// The own guild and the grade in it are the messenger's guild state record: the messenger's
// grade answers store the grade there, and the own character's reports carry the guild id.
TEST_F(StateOwnStateTest, TheOwnGuildAndGradeAreTheMessengersGuildRecord) {
  EXPECT_EQ(GetPlayerOwnStatePort().MyGuildId(), -1);
  MyGuildInfo.guildId = 41;
  EXPECT_EQ(GetPlayerOwnStatePort().MyGuildId(), 41);
  MessengerOwnStatePort& messenger = GetMessengerOwnStatePort();
  messenger.SetGuildGrade(7);
  EXPECT_EQ(MyGuildInfo.grade, 7);
  EXPECT_EQ(messenger.GuildGrade(), 7u);
  MyGuildInfo.grade = 10;
  EXPECT_EQ(messenger.GuildGrade(), 10u);
}

// The pet drawing names the own pet by the summoned pet's item id.
TEST_F(StateOwnStateTest, TheOwnPetIsTheSummonedPet) {
  EXPECT_EQ(GetOwnStateDrawPort().OwnPetId(), 0);
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Pets().pet1State.summonedItemId = 9210011;
  EXPECT_EQ(GetOwnStateDrawPort().OwnPetId(), 9210011);
}

// The field's senders refuse while a window holds the own character: a display mode flag or
// either dialog-state byte makes it busy, and only a loaded state can be.
TEST_F(StateOwnStateTest, TheFieldSeesTheOwnCharacterBusyWhileAWindowHoldsIt) {
  test::DialogStatePortFake dialogs;
  EXPECT_FALSE(GetFieldOwnStatePort().IsBusy());
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Display().displayState.modeFlags[20] = 1;
  EXPECT_FALSE(GetFieldOwnStatePort().IsBusy());
  state->loaded = 1;
  EXPECT_TRUE(GetFieldOwnStatePort().IsBusy());
  state->Display().displayState.modeFlags[20] = 0;
  EXPECT_FALSE(GetFieldOwnStatePort().IsBusy());
  dialogs.bytes[1] = 1;
  EXPECT_TRUE(GetFieldOwnStatePort().IsBusy());
}

// The group window's leader frame asks whether the own character is in a party at all.
TEST_F(StateOwnStateTest, TheGroupAnswerIsThePartyFlag) {
  EXPECT_FALSE(GetOwnStatePort().InGroup());
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  EXPECT_FALSE(GetOwnStatePort().InGroup());
  GetPartyState().inParty = 1;
  EXPECT_TRUE(GetOwnStatePort().InGroup());
}

// The group window's leader frame compares the party table's first member with the own id.
TEST_F(StateOwnStateTest, TheGroupLeaderIsThePartyTablesFirstMember) {
  test::PartyPortFake party;
  SetPartyPort(&party);
  EXPECT_EQ(GetOwnStatePort().GroupLeaderId(), 0);
  auto member = [](int32_t index) {
    PartyMemberEntry entry;
    entry.index = index;
    return entry;
  };
  party.members = {member(17), member(4)};
  EXPECT_EQ(GetOwnStatePort().GroupLeaderId(), 17);
  party.members = {member(-1)};
  EXPECT_EQ(GetOwnStatePort().GroupLeaderId(), 0);
  SetPartyPort(nullptr);
}

// The information window's quest button blinks on the quests not viewed yet; the pet window's
// mode buttons read the summoned pet; the messenger's row buttons read the count of their row.
TEST_F(StateOwnStateTest, TheToolkitReadsTheStatesQuestPetAndMessengerCounts) {
  OwnStatePort& own = GetOwnStatePort();
  EXPECT_EQ(own.UnseenQuestEntries(), 0);
  EXPECT_EQ(own.MessengerRowCount(0), 0);
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Quests().newQuestCount = 3;
  state->Pets().pet1State.summonedItemId = 9210011;
  state->Messenger().relationRowCounts = {2, 0, 5};
  EXPECT_EQ(own.UnseenQuestEntries(), 3);
  EXPECT_EQ(own.PetItemIdInUse(), 9210011);
  const int32_t rows[][2] = {{0, 2}, {1, 0}, {2, 5}, {3, 0}, {-1, 0}, {99, 0}};
  for (const auto& [row, count] : rows) EXPECT_EQ(own.MessengerRowCount(row), count) << row;
}

// The skill window's toggle rows ask the RarOda skill table: whether a row holds the skill, the
// band lookup by key, the key's required level (low byte) and its value as the gauge maximum.
TEST_F(StateOwnStateTest, TheToggleSkillListIsTheRarOdaTable) {
  OwnStatePort& own = GetOwnStatePort();
  EXPECT_FALSE(own.ToggleListContains(13105));
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  std::vector<RarOdaRecord>& rows = state->Skills().rarOdaTable.records;
  rows.push_back({.requiredLevel = 0x10123, .skillId = 13105, .key = 13105, .value = 800});
  rows.push_back({.requiredLevel = 30, .skillId = 2001, .key = 2001, .value = 50});
  rows.push_back({.requiredLevel = 40, .skillId = 14510, .key = 7, .value = 90});
  const struct {
    int32_t id;
    bool contains, lookup;
    uint8_t need;
    int32_t maximum;
  } cases[] = {
      {13105, true, true, 0x23, 800},  // the low 16 bits 0x0123, cut to the byte
      {2001, true, false, 30, 50},     // outside the bands
      {7, false, true, 40, 90},        // found by key, the row's skill id in a band
      {14510, true, false, 0, 0},      // a skill id is no key
      {555, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(own.ToggleListContains(c.id), c.contains) << c.id;
    EXPECT_EQ(own.ToggleListLookup(c.id), c.lookup) << c.id;
    EXPECT_EQ(own.ToggleRequirement(c.id), c.need) << c.id;
    EXPECT_EQ(own.ToggleGaugeMaximum(c.id), c.maximum) << c.id;
  }
}

// The chat room's own information names the job by the class and the three growth steps.
TEST_F(StateOwnStateTest, TheMessengerGetsTheFourJobBytes) {
  uint8_t bytes[4] = {9, 9, 9, 9};
  GetMessengerOwnStatePort().OwnJobBytes(bytes);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), std::vector<uint8_t>(4, 0));
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  OwnCharacter& c = state->Character();
  c.job1 = 5;
  c.job2 = 1;
  c.profileByte3 = 2;
  c.profileByte4 = 3;
  GetMessengerOwnStatePort().OwnJobBytes(bytes);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t>{5, 1, 2, 3}));
}

// The own player's skill use lands in the skill-use map the hit reports read the serial from.
TEST_F(StateOwnStateTest, ASkillUseIsRecordedInTheSkillUseMap) {
  GetPlayerOwnStatePort().RecordSkillUse(31101, 7);  // no state: nothing to record into
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  EXPECT_EQ(state->GetSkillMapValue(31101), -1);
  GetPlayerOwnStatePort().RecordSkillUse(31101, 7);
  GetPlayerOwnStatePort().RecordSkillUse(31101, 8);
  GetPlayerOwnStatePort().RecordSkillUse(2, 1000);
  EXPECT_EQ(state->GetSkillMapValue(31101), 8);
  EXPECT_EQ(state->GetSkillMapValue(2), 1000);
}

// The character message refills the available-quest list.
TEST_F(StateOwnStateTest, TheFieldsQuestRefillReachesItsOwner) {
  test::OwnQuestScriptPortFake quests;
  GetFieldOwnStatePort().RefreshAvailableQuests();
  EXPECT_EQ(quests.calls, std::vector<std::string>{"FillQuestProgressList"});
}

// A summoning item that comes to the own character (message 725) is named in a yellow notice
// line for 1.6 s; any other item, a summoning id without its usable-item record or another
// character's item shows nothing.
TEST_F(StateOwnStateTest, AReceivedSummoningItemIsNamedInANoticeLine) {
  test::StringTableFixture strings{{}, {{1074022, "%s came to you"}}};
  ResetGameDataState();
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0)
      .Add(test::ItemRecordWriter(6, 8899105, u"War Drum"), 6)
      .Add(test::ItemRecordWriter(0, 8899106, u"Odd Drum"), 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  MyCharacterId = 500;
  struct Case {
    const char* why;
    int32_t character, item;
    const char16_t* notice;
  };
  const Case cases[] = {{"a summoning item", 500, 8899105, u"War Drum came to you"},
                        {"an item outside the band", 500, 8010001, nullptr},
                        {"a band id that is no usable item", 500, 8899106, nullptr},
                        {"another character's", 501, 8899105, nullptr}};
  for (const Case& c : cases) {
    MainNoticeLines = {};
    std::vector<uint8_t> m(32, 0);
    WriteFieldMsgHeader(m.data(), 725, 32, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(c.character));
    PutLe32(m.data() + 20, static_cast<uint32_t>(c.item));
    OnOwnStateMessage(725, m.data(), m.size());
    if (c.notice == nullptr) {
      EXPECT_EQ(MainNoticeLines.count, 0) << c.why;
      continue;
    }
    ASSERT_EQ(MainNoticeLines.count, 1) << c.why;
    EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), c.notice);
    EXPECT_EQ(MainNoticeLines.GetLineColour(0) & 0xFFFFFFu, 0xFFFF32u);
    EXPECT_EQ(MainNoticeLines.GetLineLife(0), 1600);
  }
  MyCharacterId = 0;
  ResetGameDataState();
}

// The emoticon editor's shortcut-text check: a text a list already holds (case ignored) or the
// empty text is taken; any other is free.
TEST_F(StateOwnStateTest, TheShortcutTextCheckFindsTheStoredTexts) {
  EmoticonCheatTable& table = GetEmoticonCheatTable();
  table.ClearAll();
  table.Add(2, EmoticonCheat(31, u"hi"));
  OwnStatePort& own = GetOwnStatePort();
  const std::pair<std::u16string, bool> cases[] = {
      {u"hi", true}, {u"HI", true}, {u"", true}, {u"bye", false}, {u"hi!", false}};
  for (const auto& [text, taken] : cases)
    EXPECT_EQ(own.IsEmoticonText(text), taken) << std::string(text.begin(), text.end());
  table.ClearAll();
}

// Message 91 carries both worn pets' growth values: a pet whose slot holds an item gets the
// gain or loss against the value its state kept, in green or red, and keeps the new value; an
// empty slot or a zero value changes nothing.
TEST_F(StateOwnStateTest, TheExperienceMessageComparesEachWornPetsGrowthValue) {
  test::StringTableFixture texts({1113023, 1113024, 1113128, 1113129});
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->loaded = 1;
  auto send = [](uint32_t first, uint32_t second) {
    uint8_t m[40] = {};
    WriteFieldMsgHeader(m, 91, sizeof m, 0);
    PutLe32(m + 24, first);
    PutLe32(m + 28, second);
    MainNoticeLines = {};
    OnOwnStateMessage(91, m, sizeof m);
  };

  // No pet worn: the values are not the state's.
  state->Pets().pet1State.value = 100;
  send(150, 150);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(state->Pets().pet1State.value, 100);

  state->Pockets().equipment[10].itemId = 9210011;
  state->Pockets().equipment[15].itemId = 9210021;
  state->Pets().pet2State.value = 500;
  send(150, 480);
  ASSERT_EQ(MainNoticeLines.count, 2);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"T1113023");
  EXPECT_EQ(MainNoticeLines.green[0], 255);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(1)), u"T1113129");
  EXPECT_EQ(MainNoticeLines.red[1], 255);
  EXPECT_EQ(state->Pets().pet1State.value, 150);
  EXPECT_EQ(state->Pets().pet2State.value, 480);

  // A zero value is no report; an unchanged one gives no line but is kept.
  send(0, 480);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(state->Pets().pet1State.value, 150);
  EXPECT_EQ(GetFieldOwnStatePort().PreviousPetValue(1), 480u);
  EXPECT_FALSE(GetFieldOwnStatePort().HasPet(2));
}

}  // namespace
}  // namespace vaelmoor
