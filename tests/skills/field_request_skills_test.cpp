/*
 * Runs PerformGroupFourSkill on two families of skills. Requests send a message to the field
 * server and leave the player waiting in act state 2, while strikes work out damage, effect kinds
 * and target tests at once. The return value says only that the id belongs to the group;
 * c.performed and c.quietEnd tell how the use ended. A loopback server collects the messages, and
 * the notice lines show the refusals.
 */
#include "skills/field_request_skills.h"

#include <gtest/gtest.h>

#include "../field/field_test_support.h"
#include "field/field_server.h"
#include "skill_case_fixture.h"
#include "state/own_stats.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class FieldRequestSkillsTest : public SkillCaseTest {
 protected:
  // The connection belongs to a shared field server object, so it is closed here before the base
  // fixture is taken down; otherwise it would last into the next test.
  void TearDown() override {
    GetFieldServer().Disconnect();
    SkillCaseTest::TearDown();
  }
  // The texts of the three refusal notices; each reads as T followed by its id, which lets a test
  // tell the refusals apart.
  StringTableFixture strings_{{1090066, 1090069, 1081008}};
};

TEST_F(FieldRequestSkillsTest, RequestSendsMessage98AndWaitsWithoutBeingPerformed) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;
  for (int32_t id : {113, 41102}) {
    // The first request leaves act state 2, which would refuse the second id.
    SkillActState(*own_) = 0;
    own_->m_effectKind = 5;
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformGroupFourSkill(c));
    EXPECT_FALSE(c.performed);
    EXPECT_TRUE(c.quietEnd);
    EXPECT_EQ(SkillActState(*own_), 2);
    EXPECT_EQ(own_->m_effectKind, 0);
    EXPECT_EQ(own_->m_nUseSkillId, 0);
    EXPECT_EQ(own_->m_cUseSkillLevel, 1);
  }
  const auto sent = SentBeforeMarker(server);
  ASSERT_EQ(sent.size(), 2u);
  // The words are little-endian. The one at offset 4 is the message's own length, 16, and the four
  // bytes from offset 8 are not compared.
  for (const auto& message : sent) {
    ASSERT_EQ(message.size(), 16u);
    EXPECT_EQ(GetLe16(message.data()), 0x0105);
    EXPECT_EQ(GetLe16(message.data() + 2), 98);
    EXPECT_EQ(GetLe16(message.data() + 4), 16);
    EXPECT_EQ(GetLe16(message.data() + 6), 0x0177);
    EXPECT_EQ(GetLe32(message.data() + 12), 0u);
  }
  // The waiting action refuses the next request.
  SkillCase again = Case(41202);
  ASSERT_TRUE(PerformGroupFourSkill(again));
  size_t requests = 0;
  for (const auto& message : SentBeforeMarker(server))
    requests += GetLe16(message.data() + 2) == 98 ? 1 : 0;
  // The count takes in the two requests of the loop, so a third one sent by the refused use would
  // make it 3.
  EXPECT_EQ(requests, 2u);
}

TEST_F(FieldRequestSkillsTest, RidingAndToggleRefuseAtOnceTheStatTestAtTheCommonEnd) {
  own_->m_riding = 1;
  info_->Stats().auxMax = 5;  // the stat test would fail too
  SkillCase riding = Case(42302);
  ASSERT_TRUE(PerformGroupFourSkill(riding));
  EXPECT_TRUE(riding.quietEnd);
  // Exactly one notice: riding ends the use before the stat test can add its own.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1090066"}));
  EXPECT_EQ(NoticeRecords()[0].life, 1600);

  own_->m_riding = 0;
  own_->m_byToggleState = 1;
  SkillCase toggle = Case(42302);
  ASSERT_TRUE(PerformGroupFourSkill(toggle));
  EXPECT_TRUE(toggle.quietEnd);
  EXPECT_EQ(NoticeTexts().back(), u"T1090069");

  own_->m_byToggleState = 0;
  SkillCase stat = Case(42302);
  ASSERT_TRUE(PerformGroupFourSkill(stat));
  // The stat refusal is not a quiet end, and its notice stays longer, 1800 against 1600.
  EXPECT_FALSE(stat.quietEnd);
  EXPECT_EQ(NoticeTexts().back(), u"T1081008");
  EXPECT_EQ(NoticeRecords().back().g, 50);
  EXPECT_EQ(NoticeRecords().back().life, 1800);
  EXPECT_EQ(SkillActState(*own_), 0);
}

// The job and its grade are signed bytes: a request waits for a job above 0 and a grade of 0 or
// more, quietly.
TEST_F(FieldRequestSkillsTest, RequestWaitsForAJobAboveZeroAndAGradeOfZeroOrMore) {
  // Read as signed bytes, 0xFF is -1 and 0x80 is -128; an unsigned comparison would let both
  // through as large jobs or grades.
  const struct {
    uint8_t job;
    uint8_t grade;
    int32_t actState;
  } cases[] = {{2, 0, 2}, {0, 0, 0}, {0xFF, 0, 0}, {0x80, 0, 0}, {2, 0xFF, 0}};
  for (const auto& k : cases) {
    // The braces turn the bytes into int, since a uint8_t would be printed as a character.
    SCOPED_TRACE(testing::Message() << int{k.job} << "/" << int{k.grade});
    SkillActState(*own_) = 0;
    info_->Character().job1 = k.job;
    info_->Character().profileByte3 = k.grade;
    SkillCase c = Case(41102);
    ASSERT_TRUE(PerformGroupFourSkill(c));
    EXPECT_TRUE(c.quietEnd);
    EXPECT_EQ(SkillActState(*own_), k.actState);
  }
}

TEST_F(FieldRequestSkillsTest, StrikeTakesTheLargerRollAndItsKindsByLine) {
  SetValue(1, 10.0f);
  SetValue(2, 50.0f);
  // 258 does not fit a byte: the action step becomes 2 (258 - 256), while the range uses the whole
  // value, 258 x 50 = 12900.
  SetValue(3, 258.0f);
  SkillCase c = Case(42403);
  ASSERT_TRUE(PerformGroupFourSkill(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(damage_, 10);
  EXPECT_EQ(GetActionStep(*own_), 2);
  EXPECT_EQ(own_->m_effectKind, 1322);
  EXPECT_EQ(own_->m_effectKind2, 1323);
  EXPECT_EQ(SkillActState(*own_), 2);
  EXPECT_EQ(SkillRelayKind(*own_), 0);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 12900, 3, 50, -70, -1, 2},
                                             {"HitTestPlayers", 12900, 3, 50, -70, -1, 2}}));

  SkillActState(*own_) = 0;
  rollA_ = rollB_ = 100;
  SkillCase line3 = Case(43503);
  ASSERT_TRUE(PerformGroupFourSkill(line3));
  EXPECT_EQ(damage_, 50);
  EXPECT_EQ(own_->m_effectKind, 1769);
  EXPECT_EQ(own_->m_effectKind2, 1770);
}

TEST_F(FieldRequestSkillsTest, StrikeRefusedInMotions25And26AndIdsOutsideTheGroup) {
  own_->m_ownMotion = 26;
  SkillCase c = Case(41103);
  // True although nothing is performed: the id has a case, and the motion refuses it. The ids
  // below have no case at all and return false.
  ASSERT_TRUE(PerformGroupFourSkill(c));
  EXPECT_FALSE(c.performed);
  for (int32_t id : {43603, 43602, 41104, 44102, 40001}) {
    SkillCase other = Case(id);
    EXPECT_FALSE(PerformGroupFourSkill(other)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
