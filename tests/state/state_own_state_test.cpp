// The own state as the toolkit's skill window reads it through the installed port.
#include "state/state_own_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "field/field_own_state_port.h"
#include "field/own_state_messages.h"
#include "gui/notice_lines.h"
#include "gui/own_state_port.h"
#include "net/messenger_own_state_port.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "objects/player_own_state_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_skills.h"
#include "state/state_state.h"
#include "state/state_wiring.h"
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

}  // namespace
}  // namespace vaelmoor
